// Channels that stand twice in a list: the same SID on the same transponder,
// or the same name on the same satellite (names are compared exactly, so an
// HD channel and its SD twin stay apart by their names).
#pragma once

#include <cstddef>
#include <vector>

class CChannelDatabase;
class CServiceData;

struct CDuplicateGroup
{
    // In table order.
    std::vector<const CServiceData*> members;
    // The one kept by default: the first in a favourite list, else the first.
    size_t kept = 0;
    bool sameSid = false;
    bool sameName = false;
};

std::vector<CDuplicateGroup> FindDuplicates(const CChannelDatabase& db);

// Deletes every member but the kept one of each group (each as the delete
// command does, so every list keeps its slots) and renumbers the channels.
// Returns how many were deleted.
int RemoveDuplicates(CChannelDatabase& db, const std::vector<CDuplicateGroup>& groups);
