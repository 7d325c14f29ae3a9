// The channels' byte block on the system clipboard.
#include "channellist/ClipboardData.h"

#include "channellist/KeptClipboardCopy.h"

#include <wx/clipbrd.h>
#include <wx/time.h>

namespace
{
constexpr long kOfferKeptMs = 300;

struct COffer
{
    bool offered = false;
    wxLongLong askedAt = -kOfferKeptMs - 1;
};

COffer& Offer()
{
    static COffer offer;
    return offer;
}

// The editor's own clipboard format, registered by its name.
const wxDataFormat& ChannelsFormat()
{
    static const wxDataFormat format("QuellorinClipDerariCDB");
    return format;
}

void Remember(bool offered)
{
    Offer().offered = offered;
    Offer().askedAt = wxGetLocalTimeMillis();
}

// The copy kept when the clipboard has no owner, the one a closed editor made.
bool KeptCopyOffered(std::vector<uint8_t>* block)
{
    if (!ClipboardLostWithItsOwner())
        return false;
    std::vector<uint8_t> kept;
    if (!ReadKeptClipboardCopy(block ? *block : kept))
        return false;
    return true;
}
} // namespace

CClipboardData::CClipboardData() : wxCustomDataObject(ChannelsFormat()) {}

CClipboardData::CClipboardData(const std::vector<uint8_t>& block) : CClipboardData()
{
    SetData(block.size(), block.data());
}

bool PutChannelsOnClipboard(const std::vector<uint8_t>& block)
{
    wxClipboardLocker locker;
    if (!locker)
        return false;
    const bool placed = wxTheClipboard->SetData(new CClipboardData(block));
    Remember(placed);
    if (placed)
    {
        KeepClipboardCopy(block);
        KeepClipboardAfterExit();
    }
    return placed;
}

bool ClipboardOffersChannels()
{
    if (wxGetLocalTimeMillis() - Offer().askedAt <= kOfferKeptMs)
        return Offer().offered;
    wxClipboardLocker locker;
    Remember(!!locker && (wxTheClipboard->IsSupported(ChannelsFormat()) ||
                          KeptCopyOffered(nullptr)));
    return Offer().offered;
}

bool TakeChannelsFromClipboard(std::vector<uint8_t>& block)
{
    block.clear();
    wxClipboardLocker locker;
    if (!locker)
    {
        Remember(false);
        return false;
    }
    if (!wxTheClipboard->IsSupported(ChannelsFormat()))
    {
        const bool kept = KeptCopyOffered(&block);
        Remember(kept);
        return kept;
    }
    CClipboardData data;
    // Another program may offer the format with no bytes at all, which the
    // toolkit reports as a failed assertion: that is no block, not a fault.
    const wxAssertHandler_t assertions = wxSetAssertHandler(nullptr);
    const bool received = wxTheClipboard->GetData(data);
    wxSetAssertHandler(assertions);
    if (!received)
    {
        Remember(false);
        return false;
    }
    Remember(true);
    const auto* bytes = static_cast<const uint8_t*>(data.GetData());
    if (bytes)
        block.assign(bytes, bytes + data.GetSize());
    return true;
}
