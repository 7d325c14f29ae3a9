// Pasting clipboard entries into a channel database.
#include "database/ClipboardPaste.h"

#include "database/ClipboardBlock.h"
#include "database/ChannelDatabase.h"
#include "database/RecordText.h"

#include <algorithm>

namespace
{
bool SameList(int a, int b)
{
    return (a != kRadioList) == (b != kRadioList);
}

// The highest transponder index a service's 12-bit reference can name.
constexpr int kLastReferableTransponder = 0xFFF - 1;

// Adds copies to one list as CChannelDatabase::AddServiceToList does (the
// list's last empty slot gives its object, which goes right after the
// list's used services), but counts the used services once for the whole
// paste and leaves the renumbering to its end: a thousand entries would
// otherwise walk the table two thousand times.
class CListAdder
{
public:
    CListAdder(CServiceDataArray& services, int listKind)
        : services(services), kind(listKind != kRadioList ? kTvList : kRadioList),
          first(kind == kTvList ? 0 : CServiceDataArray::kTvSlots),
          last((kind == kTvList ? CServiceDataArray::kTvSlots : CServiceDataArray::kSlots) - 1)
    {
        for (int i = first; i <= last && i < services.GetCount(); ++i)
            used += services[i].IsUsed() ? 1 : 0;
    }

    // Null, with nothing changed, when the list has no empty slot.
    CServiceData* Add(const CServiceData& source)
    {
        if (services.GetCount() != CServiceDataArray::kSlots)
            return nullptr;
        int room = last;
        while (room >= first && services[room].IsUsed())
            --room;
        if (room < first)
            return nullptr;
        CServiceData* record = services.GetAt(room);
        record->bytes = source.bytes;
        record->listKind = kind;
        services.MoveRecord(record, first + used);
        ++used;
        return record;
    }

private:
    CServiceDataArray& services;
    const int kind;
    const int first;
    const int last;
    int used = 0;
};
} // namespace

bool HasFreeServiceSlot(const CChannelDatabase& db, int listKind)
{
    if (db.services.GetCount() != CServiceDataArray::kSlots)
        return false;
    const bool tv = listKind != kRadioList;
    const int first = tv ? 0 : CServiceDataArray::kTvSlots;
    // Searched from the end, where the empty slots of a list normally are.
    for (int i = (tv ? CServiceDataArray::kTvSlots : CServiceDataArray::kSlots) - 1; i >= first; --i)
    {
        if (!db.services[i].IsUsed())
            return true;
    }
    return false;
}

CPasteOutcome PasteEntries(CChannelDatabase& db, const CClipboardEntries& entries,
                           const CPasteRequest& request)
{
    CPasteOutcome outcome;
    if (entries.satellites.IsEmpty() || entries.transponders.IsEmpty())
    {
        outcome.incomplete = entries.services.GetCount();
        return outcome;
    }
    const CServiceData* before = request.before;
    if (before && (!before->IsUsed() || !db.services.Contains(before)))
        before = nullptr;
    // Only entries of the window's list are pasted.
    CListAdder list(db.services, request.listKind);

    // From the last entry to the first, each one before the one pasted
    // last: they end up in clipboard order.
    for (int i = entries.services.GetCount() - 1; i >= 0; --i)
    {
        const CServiceData& entry = entries.services[i];
        if (!SameList(entry.listKind, request.listKind))
        {
            outcome.wrongListKind = true;
            outcome.notReached = i + 1;
            break;
        }
        // An empty slot on the clipboard (service id 0; a copy never writes
        // one, a foreign block may) is no channel: pasted, it would leave a
        // gap among the list's channels.
        if (!entries.IsComplete(i) || !entry.IsUsed())
        {
            ++outcome.incomplete;
            continue;
        }
        const CSatelliteData& satellite = entries.satellites[i];
        const CTransponderData& transponder = entries.transponders[i];
        // A satellite entry at no position is the zero entry of a channel
        // that had none; it must not meet the empty satellite slots.
        if (!satellite.IsUsed() || db.satellites.FindSatelliteForPaste(SatelliteName(satellite),
                                                                      satellite.positionTenths(),
                                                                      satellite.westFlag()) < 0)
        {
            ++outcome.noSatellite;
            continue;
        }
        // Asked before a transponder is made, so that a full list leaves
        // no transponder behind that no channel uses.
        if (!HasFreeServiceSlot(db, entry.listKind))
        {
            ++outcome.noServiceSlot;
            continue;
        }
        int t = db.transponders.FindTransponder(satellite.positionTenths(), satellite.westFlag(),
                                                transponder.frequency(), transponder.vertical(),
                                                transponder.symbolRate());
        if (t < 0)
        {
            const CTransponderData* made = db.transponders.CreateTransponder(
                satellite.positionTenths(), satellite.westFlag(), transponder.frequency(),
                transponder.vertical(), transponder.symbolRate());
            t = made ? db.transponders.IndexOf(made) : -1;
            if (t >= 0)
                ++outcome.createdTransponders;
        }
        if (t < 0 || t > kLastReferableTransponder)
        {
            ++outcome.noTransponderSlot;
            continue;
        }

        CServiceData copy(entry.bytes.data(), entry.listKind);
        copy.setTransponderIndex(t);
        if (request.clearFavourites)
            copy.setFavourites(static_cast<uint8_t>(copy.favourites() & 0xF0));
        CServiceData* added = list.Add(copy);
        if (!added)
        {
            ++outcome.noServiceSlot;
            continue;
        }
        if (before && SameList(before->listKind, added->listKind))
            db.services.MoveRecord(added, db.services.IndexOf(before));
        before = added;
        outcome.pasted.push_back(added);
    }
    std::reverse(outcome.pasted.begin(), outcome.pasted.end());
    db.services.RenumberServices();
    return outcome;
}
