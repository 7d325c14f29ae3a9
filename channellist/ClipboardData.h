// The channels' byte block on the system clipboard, under the program's own
// format, so that a second running editor can paste it too.
#pragma once

#include <wx/dataobj.h>

#include <cstdint>
#include <vector>

// The block as a clipboard data object of the format "QuellorinClipDerariCDB".
class CClipboardData : public wxCustomDataObject
{
public:
    CClipboardData();
    explicit CClipboardData(const std::vector<uint8_t>& block);
};

// Replaces the clipboard's contents by the block; false when the clipboard
// cannot be opened.
bool PutChannelsOnClipboard(const std::vector<uint8_t>& block);
// Whether the clipboard offers channels. Asking the clipboard's owner takes
// a round trip to it, so the answer is kept for a moment: the commands'
// enabled states are asked for many times a second.
bool ClipboardOffersChannels();
// The block the clipboard offers under the format, as it came, or false
// when it offers none.
bool TakeChannelsFromClipboard(std::vector<uint8_t>& block);
