// The info command: header values and record counts of a loaded database.
#include "cli/DatabaseInfo.h"

#include "database/ChannelDatabase.h"
#include "database/DatabaseFile.h"
#include "database/RecordText.h"

#include <cstdio>
#include <string>

namespace
{
std::string Hex32(uint32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<unsigned>(value));
    return buffer;
}

void Line(std::ostream& out, const char* key, const std::string& value)
{
    out << key << ": " << value << '\n';
}

void Line(std::ostream& out, const char* key, long long value)
{
    Line(out, key, std::to_string(value));
}
} // namespace

void WriteDatabaseInfo(const CChannelDatabase& db, std::ostream& out)
{
    const CStatisticsFigures figures = db.StatisticsFigures();
    // A network slot counts when it has a name: the receiver leaves erased
    // slots (0xFF) and zeroed ones in the table.
    int networks = 0;
    for (const auto& n : db.networks)
        networks += NetworkName(*n).empty() ? 0 : 1;

    Line(out, "formatWord", Hex32(db.header.formatWord));
    Line(out, "packedLength", db.header.packedLength);
    Line(out, "unpackedLength", db.header.unpackedLength);
    Line(out, "checksum", Hex32(db.header.checksum));
    Line(out, "satellites", figures.satellites);
    Line(out, "transponders", figures.transponders);
    Line(out, "networks", networks);
    Line(out, "tvServices", figures.tvServices);
    Line(out, "radioServices", figures.radioServices);
    Line(out, "scrambledTv", figures.scrambledTv);
    Line(out, "scrambledRadio", figures.scrambledRadio);
    Line(out, "satelliteSlots", db.satellites.GetCount());
    Line(out, "transponderSlots", db.transponders.GetCount());
    Line(out, "networkSlots", db.networks.GetCount());
    Line(out, "serviceSlots", db.services.GetCount());
    // Fewer slots than the receiver's layout: the file stopped early.
    Line(out, "layout", HasShortTables(db) ? "short" : "full");
}
