// Matches the rows of a channel list (or of a reference database) to the
// channels of a database and plans what taking the list over changes.
// A row finds its channel by (ONID, TSID, SID), then by SID on the same
// transponder, then by its exact name; each channel is taken once.
#pragma once

#include "database/ChannelPlan.h"
#include "database/ListRow.h"

#include <vector>

class CChannelDatabase;

struct CPlanOptions
{
    // Take the rows' names over as new names.
    bool names = true;
    // Take the rows' favourite list columns over.
    bool favourites = true;
    // Refuse rows that name one channel by SID and transponder more often
    // than the database holds it (CChannelListError naming the line).
    bool refuseDoubleRows = true;
};

CChannelPlan PlanChannelList(const CChannelDatabase& db, const std::vector<CListRow>& rows,
                             const CPlanOptions& options = {});

// The transponder key of a service, when it has a transponder.
bool ServiceTransponderKey(const CChannelDatabase& db, const CServiceData& service, uint64_t& key);
