// What the channel list's editing commands do to the tables.
#include "database/ServiceEdits.h"

#include "database/ChannelDatabase.h"

#include <algorithm>
#include <unordered_set>

namespace
{
CServiceData* Held(CChannelDatabase& db, const CServiceData* service)
{
    CServiceData* s = service ? db.services.Writable(service) : nullptr;
    return s && db.services.Contains(s) ? s : nullptr;
}
} // namespace

int DeleteServices(CChannelDatabase& db, const std::vector<const CServiceData*>& services)
{
    // A service named again is an empty slot by then, and passed over.
    std::vector<const CServiceData*> used;
    used.reserve(services.size());
    std::unordered_set<const CServiceData*> seen;
    for (const CServiceData* service : services)
    {
        const CServiceData* s = service ? db.services.Writable(service) : nullptr;
        if (s && s->IsUsed() && seen.insert(s).second)
            used.push_back(s);
    }
    return db.services.DeleteServices(used);
}

void SetFavouriteMember(CChannelDatabase& db, const CServiceData* service, int list, bool member)
{
    CServiceData* s = Held(db, service);
    if (!s || list < 0 || list > 3)
        return;
    const auto bit = static_cast<uint8_t>(1u << list);
    s->setFavourites(static_cast<uint8_t>(member ? s->favourites() | bit : s->favourites() & ~bit));
}

void RemoveFromAllFavourites(CChannelDatabase& db, const std::vector<const CServiceData*>& services)
{
    for (const CServiceData* service : services)
    {
        if (CServiceData* s = Held(db, service))
            s->setFavourites(static_cast<uint8_t>(s->favourites() & ~kFavouriteListBits));
    }
}

void SetMarked(CChannelDatabase& db, const std::vector<const CServiceData*>& services, bool marked)
{
    for (const CServiceData* service : services)
    {
        if (CServiceData* s = Held(db, service))
            s->setMarked(marked);
    }
}

void MoveServicesToPosition(CServiceDataArray& services,
                            const std::vector<const CServiceData*>& moved, int listKind,
                            int position)
{
    // A place beyond the list's last service is that last service's: the
    // moved ones never leave their list.
    const int used = services.CountUsedServices(listKind);
    if (used == 0)
        return;
    const CServiceData* target = services.NthUsedService(listKind, std::clamp(position, 1, used));
    const int targetIndex = services.IndexOf(target);
    // Each one that stood before the target lands right after the one moved
    // before it, so that they do not come out reversed.
    const CServiceData* after = target;
    std::vector<const CServiceData*> behind;
    for (const CServiceData* s : moved)
    {
        const int index = services.IndexOf(s);
        if (index < 0 || s == target || s->listKind != listKind)
            continue;
        if (index < targetIndex)
            behind.push_back(s);
        else
            services.MoveRecordToPlaceOf(s, target);
    }
    for (const CServiceData* s : behind)
    {
        services.MoveRecordToPlaceOf(s, after);
        after = s;
    }
}

void PlaceBesideAnchor(CServiceDataArray& services, const CServiceData* anchor,
                       const std::vector<const CServiceData*>& moved, bool below)
{
    if (!services.Contains(anchor))
        return;
    // Each goes right beside the one placed before it, on the side away
    // from the anchor, wherever in the table it stood: taking the other's
    // place would put one that stood beyond it on the wrong side.
    for (const CServiceData* s : moved)
    {
        if (s == anchor || !services.Contains(s))
            continue;
        const int from = services.IndexOf(s);
        const int beside = services.IndexOf(anchor);
        // The index s ends at; taking it out first shifts the anchor up by
        // one when s stood before it.
        const int target = (below ? beside + 1 : beside) - (from < beside ? 1 : 0);
        services.MoveRecord(s, target);
        anchor = s;
    }
}

const CServiceData* AddNewService(CChannelDatabase& db, int listKind, int satelliteIndex,
                                  int transponderIndex, const CServiceData* before)
{
    // The new service's place among the used services is decided before it
    // exists: adding it moves the slots behind the list's last service. A
    // service of the other list gives no place: moving there would carry a
    // slot across the lists' border, and the file would read the service
    // before it into the other list.
    const CServiceData* beforeHeld =
        before && before->listKind == listKind && db.services.Contains(before) ? before : nullptr;
    CServiceData* s = db.AddServiceToList(listKind);
    if (!s)
        return nullptr;
    auto firstTransponderOf = [&db](int index)
    {
        const CSatelliteData* satellite = db.satellites.GetAt(index);
        return satellite ? db.transponders.FirstTransponderOfPosition(satellite->positionTenths(),
                                                                      satellite->westFlag())
                         : -1;
    };
    if (const int fallback = firstTransponderOf(db.satellites.DefaultSatelliteIndex());
        fallback >= 0)
        s->setTransponderIndex(fallback);
    if (const int chosen = firstTransponderOf(satelliteIndex); chosen >= 0)
        s->setTransponderIndex(chosen);
    if (transponderIndex >= 0 && transponderIndex < db.transponders.GetCount())
        s->setTransponderIndex(transponderIndex);
    if (beforeHeld)
        db.services.MoveRecord(s, db.services.IndexOf(beforeHeld));
    return s;
}
