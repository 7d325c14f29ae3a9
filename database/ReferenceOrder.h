// A reference database (a friend's, an older backup, a fresh scan) as the
// rows of a channel list, so that its order, and its favourites when
// wanted, can be planned onto another database like an imported list.
#pragma once

#include "database/ChannelMatch.h"
#include "database/ListRow.h"

#include <vector>

class CChannelDatabase;

// One row per used channel of the reference, TV list first, in list order.
std::vector<CListRow> ReferenceRows(const CChannelDatabase& reference);

// The plan that puts `db` in the order of `reference`; names stay, the
// favourite lists are taken over only when asked.
CChannelPlan PlanReferenceOrder(const CChannelDatabase& db, const CChannelDatabase& reference,
                                bool takeFavourites);
