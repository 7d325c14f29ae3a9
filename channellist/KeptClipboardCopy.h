// The last channels copied, kept in a file of the user's runtime folder: on
// X11 a copy lives only as long as the editor that made it, and nothing
// else keeps a format of the program's own.
#pragma once

#include <wx/string.h>

#include <cstdint>
#include <vector>

// "$XDG_RUNTIME_DIR/quellorin9750-clipboard", or a file of this user in the
// temporary folder when the session names no runtime folder.
wxString KeptClipboardCopyPath();
// Replaces the kept copy (readable by the user only); false when it cannot
// be written.
bool KeepClipboardCopy(const std::vector<uint8_t>& block);
// The kept copy, or false when there is none.
bool ReadKeptClipboardCopy(std::vector<uint8_t>& block);

// The platform's side:
// Whether the clipboard has lost what an editor put on it because that
// editor quit (X11: no program owns it any more). Windows keeps it.
bool ClipboardLostWithItsOwner();
// Asks the system to keep the clipboard's content after the program ends,
// where it does so itself (Windows).
void KeepClipboardAfterExit();
