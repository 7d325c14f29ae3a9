// The texts of the channel list's cells.
#include "database/ChannelCells.h"

#include "database/ChannelDatabase.h"
#include "database/DisplayText.h"
#include "database/RecordText.h"

#include <cstdio>

// Yields null both for an index outside the table and for an empty slot, so every cell that reads
// a transponder shows nothing in those cases.
const CTransponderData* ShownTransponder(const CChannelDatabase& db, const CServiceData& service)
{
    const CTransponderData* t = db.transponders.GetAt(service.TransponderIndex());
    return t && t->IsUsed() ? t : nullptr;
}

std::string ChannelCellText(const CChannelDatabase& db, const CServiceData& service, int column,
                            int number)
{
    switch (column)
    {
    case ChannelColumn::Name:
        return DisplayText(ServiceName(service));
    case ChannelColumn::Number:
        return std::to_string(number);
    case ChannelColumn::ListKind:
        return ListKindName(service);
    case ChannelColumn::Satellite:
    {
        const CTransponderData* t = ShownTransponder(db, service);
        // The satellite is found through the shown transponder, so a service without one has an
        // empty satellite cell.
        const CSatelliteData* satellite = t ? db.satellites.SatelliteOf(*t) : nullptr;
        return satellite ? DisplayText(SatelliteName(*satellite)) : std::string();
    }
    case ChannelColumn::Frequency:
    case ChannelColumn::Plane:
    case ChannelColumn::SymbolRate:
    {
        const CTransponderData* t = ShownTransponder(db, service);
        if (!t)
            return std::string();
        if (column == ChannelColumn::Frequency)
            return FrequencyText(*t);
        return column == ChannelColumn::Plane ? PlaneText(*t) : SymbolRateText(*t);
    }
    case ChannelColumn::ServiceId:
        return ServiceIdText(service);
    case ChannelColumn::Scrambled:
        return ScrambledText(service);
    case ChannelColumn::Marked:
        return MarkedText(service);
    case ChannelColumn::Network:
    {
        // networkRef 0 names no network.
        const CNetworkData* n =
            service.networkRef() != 0 ? db.networks.GetAt(service.networkRef() - 1) : nullptr;
        return n ? DisplayText(NetworkName(*n)) : std::string();
    }
    // Columns outside the list, Count included, give an empty cell.
    default:
        return std::string();
    }
}

std::string ChannelListCell(const CServiceData& service, int number)
{
    char prefix[16];
    // The number is right-aligned in four places: 7 gives "   7 " before the name; longer numbers
    // widen the prefix, and 16 bytes hold any int with its space.
    std::snprintf(prefix, sizeof prefix, "%4i ", number);
    return prefix + DisplayText(ServiceName(service));
}
