// The clipboard on X11: a copy lives only as long as the program that made
// it; the kept copy in the runtime folder outlives it.
#include "channellist/KeptClipboardCopy.h"

#include <wx/clipbrd.h>

bool ClipboardLostWithItsOwner()
{
    // Every owner of the clipboard offers the list of its formats; with
    // none, the editor that copied last has quit and left nothing behind.
    return !wxTheClipboard->IsSupported(wxDataFormat("TARGETS"));
}

void KeepClipboardAfterExit()
{
    // The kept copy serves, whether a clipboard manager runs or not.
}
