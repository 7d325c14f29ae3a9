// The orders of the tree's nodes.
#include "tree/TreeOrders.h"

#include "database/NetworkData.h"
#include "database/RecordText.h"
#include "database/SatelliteData.h"
#include "database/TransponderData.h"

#include <wx/string.h>

namespace
{
// Lower case; UTF-8 bytes compare in the order of their code points.
std::string Lower(const std::string& text)
{
    return std::string(wxString::FromUTF8(text).Lower().utf8_str());
}

bool TextAfter(const CNodeSortKey& a, const CNodeSortKey& b)
{
    return a.valid && b.valid && a.text > b.text;
}

bool NumberAfter(const CNodeSortKey& a, const CNodeSortKey& b)
{
    return a.valid && b.valid && a.number > b.number;
}

// East to west: 3600 minus the tenths in the east, 18000 minus them in the
// west. Nothing goes after a satellite at 0.0 degrees east (key 3600).
bool PositionAfter(const CNodeSortKey& a, const CNodeSortKey& b)
{
    return a.valid && b.valid && a.number > b.number && b.number != 3600;
}

bool NeverAfter(const CNodeSortKey&, const CNodeSortKey&)
{
    return false;
}
} // namespace

CNodeSortKey SatelliteSortKey(const CSatelliteData& satellite, int order)
{
    switch (order)
    {
    case 0:
        return {true, 0, Lower(SatelliteName(satellite))};
    case 1:
        return {true, (satellite.westFlag() ? 18000 : 3600) - satellite.positionTenths(), {}};
    default:
        return {true, satellite.tableIndex, {}};
    }
}

NodeAfter SatelliteAfter(int order)
{
    switch (order)
    {
    case 0:
        return TextAfter;
    case 1:
        return PositionAfter;
    case 2:
        return NumberAfter;
    default:
        return NeverAfter;
    }
}

CNodeSortKey ProviderSortKey(const CNetworkData& network, int order)
{
    return order == 0 ? CNodeSortKey{true, 0, Lower(NetworkName(network))}
                      : CNodeSortKey{true, network.tableIndex, {}};
}

NodeAfter ProviderAfter(int order)
{
    switch (order)
    {
    case 0:
        return TextAfter;
    case 2:
        return NumberAfter;
    default:
        return NeverAfter;
    }
}

CNodeSortKey FrequencySortKey(const CTransponderData& transponder)
{
    return {true, transponder.frequency(), {}};
}

bool FrequencyAfter(const CNodeSortKey& a, const CNodeSortKey& b)
{
    // A transponder not tuned yet (frequency 0) never has another put behind it.
    return a.valid && b.valid && b.number != 0 && a.number > b.number;
}

std::vector<size_t> StableOrder(const std::vector<CNodeSortKey>& keys, NodeAfter after)
{
    // An insertion sort: the orders are no strict weak orderings (the
    // exceptions for 0.0 degrees east and frequency 0), so only the plain
    // "goes after" question may decide, and ties keep their places.
    std::vector<size_t> order(keys.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    for (size_t i = 1; i < order.size(); ++i)
    {
        for (size_t j = i; j > 0 && after(keys[order[j - 1]], keys[order[j]]); --j)
            std::swap(order[j - 1], order[j]);
    }
    return order;
}
