// The benchmarks of the channel list's row model on the generated full
// database: building every list content, the list presentation's cells,
// sorting, and the one-pass row edits.
#pragma once

#include <string>
#include <vector>

class CTimeCollector;

namespace BenchName
{
inline const std::string kRowsBuild = "ChannelRows::Build";
} // namespace BenchName

struct CRowsBenchSetup
{
    // The names of the build benchmarks, one per content, and the rows
    // each builds.
    std::vector<std::string> buildNames;
    std::vector<int> buildRows;
};

// Builds the full database and registers the benchmarks.
CRowsBenchSetup RegisterChannelRowsBenchmarks();
// Prints each content's build time against its target.
void PrintChannelRowsTargets(const CTimeCollector& times, const CRowsBenchSetup& setup);
