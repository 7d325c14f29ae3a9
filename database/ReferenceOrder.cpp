// A reference database as channel list rows.
#include "database/ReferenceOrder.h"

#include "database/ChannelDatabase.h"
#include "database/ListText.h"

std::vector<CListRow> ReferenceRows(const CChannelDatabase& reference)
{
    std::vector<CListRow> rows;
    // The count of all services, used and unused, is an upper bound for both lists together.
    rows.reserve(static_cast<size_t>(reference.services.GetCount()));
    // Two passes over all services, TV first, so every TV row comes before any radio row whatever
    // the stored order.
    for (const int list : {kTvList, kRadioList})
    {
        // Restarts per list and counts only used services of that list, so the origin reads
        // "reference TV 3" for the third used TV channel.
        int ordinal = 0;
        for (const CServiceData* s : reference.services)
        {
            if (s->listKind != list || !s->IsUsed())
                continue;
            CListRow row;
            row.origin = std::string(list == kTvList ? "reference TV " : "reference radio ") +
                         std::to_string(++ordinal);
            row.listKind = list;
            row.name = ServiceNameBytes(*s);
            row.sid = s->serviceId();
            uint64_t key = 0;
            // Without a transponder key the row keeps its default transponder, onid and tsid, and
            // matching must rely on the other fields.
            if (ServiceTransponderKey(reference, *s, key))
            {
                row.transponder = key;
                const CTransponderData& t = reference.transponders[s->TransponderIndex()];
                row.onid = t.originNetworkId();
                row.tsid = t.transportStreamId();
            }
            // Favourite list n is bit n, the same zero-based order as IsInFavourite.
            for (size_t n = 0; n < 4; ++n)
                row.favourites[n] = (s->favourites() & (1 << n)) != 0;
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

CChannelPlan PlanReferenceOrder(const CChannelDatabase& db, const CChannelDatabase& reference,
                                bool takeFavourites)
{
    CPlanOptions options;
    // The names of `db` stay; only order, and favourites when asked, come from the reference.
    options.names = false;
    options.favourites = takeFavourites;
    // A reference with channels twice is still a fair order to follow.
    options.refuseDoubleRows = false;
    return PlanChannelList(db, ReferenceRows(reference), options);
}
