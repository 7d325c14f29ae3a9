// The dump command: every slot of one table as a tab-separated row of its
// stored values and the text forms the editor shows for them.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

class CChannelDatabase;
class CServiceDataArray;

enum class DumpTable
{
    satellites,
    transponders,
    networks,
    services,
};

// The table named on the command line ("satellites", ...), or none.
std::optional<DumpTable> DumpTableByName(const std::string& name);
// The names DumpTableByName accepts, in table order.
std::vector<std::string> DumpTableNames();
// The names in the first line of a dump of `table`.
std::vector<std::string> DumpColumns(DumpTable table);

// Writes the column line, then one row per slot in table order; with
// `usedOnly` only the used slots (networks: those with a name).
void DumpDatabaseTable(const CChannelDatabase& db, DumpTable table, bool usedOnly,
                       std::ostream& out);
