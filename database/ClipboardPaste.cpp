// Pasting clipboard entries into a channel database.
#include "database/ClipboardPaste.h"

#include "database/ClipboardBlock.h"
#include "database/ChannelDatabase.h"
#include "database/RecordText.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
// Where the record at `index` stands after the record at `from` moved to `to`.
int Shifted(int index, int from, int to)
{
    if (index == from)
        return to;
    if (from > to && index >= to && index < from)
        return index + 1;
    if (from < to && index > from && index <= to)
        return index - 1;
    return index;
}

bool SameList(int a, int b)
{
    return (a != kRadioList) == (b != kRadioList);
}

// A transponder as a clipboard entry names it: position, west, frequency,
// vertical, symbol rate.
using CTransponderKey = std::tuple<int, bool, int, bool, int>;

// FindTransponder for many entries: the table sorted once by what an entry
// names, instead of a walk over some thousands of transponders per entry.
class CTransponderIndex
{
public:
    explicit CTransponderIndex(const CTransponderDataArray& table) : table(table) {}

    // The first transponder of the table that matches, or -1.
    int Find(const CTransponderKey& key)
    {
        if (!made)
            Make();
        const auto found = std::lower_bound(sorted.begin(), sorted.end(), std::make_pair(key, 0));
        return found != sorted.end() && found->first == key ? found->second : -1;
    }
    // The table changed its order.
    void Forget() { made = false; }

private:
    void Make()
    {
        sorted.clear();
        sorted.reserve(static_cast<size_t>(table.GetCount()));
        for (int i = 0; i < table.GetCount(); ++i)
        {
            const CTransponderData& t = table[i];
            sorted.emplace_back(CTransponderKey(t.positionTenths(), t.westFlag(), t.frequency(),
                                                t.vertical(), t.symbolRate()),
                                i);
        }
        // Equal keys stay in table order: the first is found.
        std::sort(sorted.begin(), sorted.end());
        made = true;
    }

    const CTransponderDataArray& table;
    std::vector<std::pair<CTransponderKey, int>> sorted;
    bool made = false;
};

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

    // Null, with nothing changed, when the list has no empty slot. `at`
    // gets the index the copy went to, and `tracked` (an index of the
    // table) follows the record that stood there.
    CServiceData* Add(const CServiceData& source, int& at, int& tracked)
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
        at = services.MoveAt(room, first + used);
        tracked = Shifted(tracked, room, at);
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
    int beforeAt = before ? db.services.IndexOf(before) : -1;
    if (before && (!before->IsUsed() || beforeAt < 0))
        before = nullptr;
    // Only entries of the window's list are pasted.
    CListAdder list(db.services, request.listKind);
    CTransponderIndex transponders(db.transponders);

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
        int t = transponders.Find(CTransponderKey(satellite.positionTenths(), satellite.westFlag(),
                                                  transponder.frequency(), transponder.vertical(),
                                                  transponder.symbolRate()));
        if (t < 0)
        {
            // A transponder made takes a free slot's place: the others move.
            transponders.Forget();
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
        int addedAt = -1;
        CServiceData* added = list.Add(copy, addedAt, beforeAt);
        if (!added)
        {
            ++outcome.noServiceSlot;
            continue;
        }
        // Each copy goes right before the one pasted last, whose place is
        // followed rather than looked for: a thousand entries would walk
        // the table a thousand times.
        if (before && SameList(before->listKind, added->listKind))
            addedAt = db.services.MoveAt(addedAt, beforeAt);
        before = added;
        beforeAt = addedAt;
        outcome.pasted.push_back(added);
    }
    std::reverse(outcome.pasted.begin(), outcome.pasted.end());
    db.services.RenumberServices();
    return outcome;
}
