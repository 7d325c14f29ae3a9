// The clipboard on Windows: what a program put on it stays after the
// program ends once it was flushed, so no kept copy is needed.
#include "channellist/KeptClipboardCopy.h"

#include <wx/clipbrd.h>

bool ClipboardLostWithItsOwner()
{
    return false;
}

void KeepClipboardAfterExit()
{
    wxTheClipboard->Flush();
}
