// The dump command: one table as tab-separated rows.
#include "cli/DumpTables.h"

#include "cli/TsvText.h"
#include "database/ChannelDatabase.h"
#include "database/RecordText.h"

#include <cstdio>
#include <map>

namespace
{
// Formats `value` as upper-case hex with at least `digits` digits after "0x", so Hex(0x1F, 4)
// gives "0x001F"; a value that needs more digits is printed whole.
std::string Hex(unsigned value, int digits)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%0*X", digits, value);
    return buffer;
}

std::string Flag(bool on)
{
    return on ? "1" : "0";
}

// Joins the indices with commas, so {2, 5} gives "2,5"; an empty vector gives an empty field.
std::string JoinIndices(const std::vector<int>& indices)
{
    std::string joined;
    for (const int n : indices)
    {
        if (!joined.empty())
            joined += ',';
        joined += std::to_string(n);
    }
    return joined;
}

// Each row starts with the slot's own index i. That index is kept even when usedOnly skips slots,
// so every row can be matched back to its slot.
void DumpSatellites(const CChannelDatabase& db, bool usedOnly, std::ostream& out)
{
    for (int i = 0; i < db.satellites.GetCount(); ++i)
    {
        const CSatelliteData& s = db.satellites[i];
        if (usedOnly && !s.IsUsed())
            continue;
        WriteTsvRow(out,
                    {std::to_string(i), Hex(s.position(), 4), std::to_string(s.positionTenths()),
                     Flag(s.westFlag()), PositionText(s), PositionValueText(s.position()),
                     SatelliteName(s), SatelliteLabel(s), Flag(s.active)});
    }
}

void DumpTransponders(const CChannelDatabase& db, bool usedOnly, std::ostream& out)
{
    for (int i = 0; i < db.transponders.GetCount(); ++i)
    {
        const CTransponderData& t = db.transponders[i];
        if (usedOnly && !t.IsUsed())
            continue;
        // The satellite is looked up by the transponder's position and west flag, not by a stored
        // reference.
        const int satellite =
            db.satellites.FindSatelliteByPosition(t.positionTenths(), t.westFlag());
        WriteTsvRow(out, {std::to_string(i), Hex(t.satPosition(), 4), FrequencyText(t),
                          PlaneText(t), SymbolRateText(t), std::to_string(t.originNetworkId()),
                          std::to_string(t.transportStreamId()), TransponderLabel(t),
                          std::to_string(satellite)});
    }
}

// Networks have no used test here. With usedOnly a slot is dropped when its name is empty, the
// same rule the info command counts by.
void DumpNetworks(const CChannelDatabase& db, bool usedOnly, std::ostream& out)
{
    for (int i = 0; i < db.networks.GetCount(); ++i)
    {
        const std::string name = NetworkName(db.networks[i]);
        if (usedOnly && name.empty())
            continue;
        WriteTsvRow(out, {std::to_string(i), name});
    }
}

void DumpServices(const CChannelDatabase& db, bool usedOnly, std::ostream& out)
{
    // The ordinals are computed once for the whole table and read by slot index, so this vector
    // must have at least GetCount() entries.
    const std::vector<int> ordinals = db.services.ServiceOrdinals();
    for (int i = 0; i < db.services.GetCount(); ++i)
    {
        const CServiceData& s = db.services[i];
        if (usedOnly && !s.IsUsed())
            continue;
        // networkRef 0 means none; GetAt gives none beyond the table too.
        const CNetworkData* network = db.networks.GetAt(static_cast<int>(s.networkRef()) - 1);
        // These fields must stay in the order and number of the services columns in DumpColumns,
        // because the column line is written from that list.
        WriteTsvRow(out, {std::to_string(i), std::to_string(s.listKind),
                          std::to_string(s.serviceId()), ServiceIdText(s), ServiceName(s),
                          Hex(s.transponderRef(), 4), std::to_string(s.networkRef()),
                          Hex(s.favourites(), 2), JoinIndices(FavouriteIndices(s)),
                          ScrambledText(s), MarkedText(s), std::to_string(s.channelNumber()),
                          std::to_string(ordinals[static_cast<size_t>(i)]),
                          std::to_string(db.SatelliteIndexOfService(s)),
                          network ? NetworkName(*network) : std::string()});
    }
}
} // namespace

// Only an exact, case-sensitive match is accepted; any other name gives none.
std::optional<DumpTable> DumpTableByName(const std::string& name)
{
    if (name == "satellites")
        return DumpTable::satellites;
    if (name == "transponders")
        return DumpTable::transponders;
    if (name == "networks")
        return DumpTable::networks;
    if (name == "services")
        return DumpTable::services;
    return std::nullopt;
}

// Must be kept in step with DumpTableByName by hand: a table added there must be added here too.
std::vector<std::string> DumpTableNames()
{
    return {"satellites", "transponders", "networks", "services"};
}

// Each list must match, name for name and in order, the fields that its Dump function writes for a
// row.
std::vector<std::string> DumpColumns(DumpTable table)
{
    switch (table)
    {
    case DumpTable::satellites:
        return {"index",         "position",       "positionTenths",
                "westFlag",      "PositionText",   "PositionValueText",
                "SatelliteName", "SatelliteLabel", "active"};
    case DumpTable::transponders:
        return {"index",          "satPosition",     "FrequencyText",     "PlaneText",
                "SymbolRateText", "originNetworkId", "transportStreamId", "TransponderLabel",
                "satelliteIndex"};
    case DumpTable::networks:
        return {"index", "NetworkName"};
    case DumpTable::services:
        return {"index",          "listKind",       "serviceId",
                "ServiceIdText",  "ServiceName",    "transponderRef",
                "networkRef",     "favourites",     "FavouriteIndices",
                "ScrambledText",  "MarkedText",     "channelNumber",
                "ServiceOrdinal", "satelliteIndex", "networkName"};
    }
    // Reached only for a value outside the four enumerators, which gets an empty column line.
    return {};
}

void DumpDatabaseTable(const CChannelDatabase& db, DumpTable table, bool usedOnly,
                       std::ostream& out)
{
    // The column line is written even when no row follows, so an empty table dumps as a header
    // line alone.
    WriteTsvRow(out, DumpColumns(table));
    switch (table)
    {
    case DumpTable::satellites:
        DumpSatellites(db, usedOnly, out);
        break;
    case DumpTable::transponders:
        DumpTransponders(db, usedOnly, out);
        break;
    case DumpTable::networks:
        DumpNetworks(db, usedOnly, out);
        break;
    case DumpTable::services:
        DumpServices(db, usedOnly, out);
        break;
    }
}
