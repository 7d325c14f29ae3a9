// quellorin9750-bench: runs the database core benchmarks and then judges
// the figures against the program's speed targets. A missed target is
// reported, not an error: the exit code only reflects bad arguments.
#include "bench/ChannelRowsBenchmarks.h"
#include "bench/DatabaseBenchmarks.h"
#include "bench/EditBenchmarks.h"
#include "bench/ExchangeBenchmarks.h"
#include "bench/PrintBenchmarks.h"
#include "bench/TargetSummary.h"
#include "bench/TimeCollector.h"

#include <benchmark/benchmark.h>

#include <cstdio>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const CBenchSetup setup = RegisterDatabaseBenchmarks();
    const CRowsBenchSetup rowsSetup = RegisterChannelRowsBenchmarks();
    RegisterEditBenchmarks();
    RegisterExchangeBenchmarks();
    RegisterPrintBenchmarks();
    std::fflush(stdout);

    // The results always go to the console in the library's table form
    // (without colours, which a pipe or wine's console would show as codes);
    // --benchmark_out=FILE with --benchmark_out_format still writes a file.
    benchmark::ConsoleReporter console(benchmark::ConsoleReporter::OO_Tabular);
    CTimeCollector times(console);
    benchmark::RunSpecifiedBenchmarks(&times);
    std::fflush(stdout);

    PrintTargetSummary(times, setup);
    PrintChannelRowsTargets(times, rowsSetup);
    PrintEditTargets(times);
    PrintExchangeTargets(times);
    PrintPrintTargets(times);
    benchmark::Shutdown();
    return 0;
}
