// The orders of the tree's nodes: satellites by name, by position or by
// table slot, providers by name or slot, a satellite's transponders by
// frequency. Each order only says whether one node goes after another, so
// the nodes are sorted stably by that answer alone.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class CNetworkData;
class CSatelliteData;
class CTransponderData;

// What a node sorts by; a node without a record has no key and stays put
// relative to the others.
struct CNodeSortKey
{
    bool valid = false;
    int number = 0;
    std::string text;
};

// Whether the node with key `a` goes after the node with key `b`.
using NodeAfter = bool (*)(const CNodeSortKey& a, const CNodeSortKey& b);

// SatelliteOrder: 0 by name, 1 by position from east to west, 2 by slot.
CNodeSortKey SatelliteSortKey(const CSatelliteData& satellite, int order);
NodeAfter SatelliteAfter(int order);
// ProviderOrder: 0 by name, 2 by slot.
CNodeSortKey ProviderSortKey(const CNetworkData& network, int order);
NodeAfter ProviderAfter(int order);
// A satellite's transponders after a frequency edit.
CNodeSortKey FrequencySortKey(const CTransponderData& transponder);
bool FrequencyAfter(const CNodeSortKey& a, const CNodeSortKey& b);

// The positions of `keys` in their stable order: a node moves in front of
// another only when it does not go after it.
std::vector<size_t> StableOrder(const std::vector<CNodeSortKey>& keys, NodeAfter after);
