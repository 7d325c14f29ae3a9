// What the window benchmarks share.
#include "bench/gui/GuiBenchmarks.h"

#include "bench/TimeCollector.h"
#include "bench/gui/WorkSplit.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <thread>
#include <vector>

namespace
{
// A function-local static, so other files' static initialisers can add summaries whatever order
// the files are initialised in.
std::vector<std::function<void(const CTimeCollector&)>>& Summaries()
{
    static std::vector<std::function<void(const CTimeCollector&)>> summaries;
    return summaries;
}
} // namespace

void RegisterWindowBenchmark(const char* name, void (*run)(benchmark::State&), int iterations)
{
    // Real time in milliseconds with a fixed iteration count; the number of iterations is not
    // chosen automatically.
    benchmark::RegisterBenchmark(name, run)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(iterations);
}

void PrintInteractionFigures(const CTimeCollector& times, const std::vector<CInteractionFigure>& figures)
{
    const double interaction = InteractionTargetMs();
    for (const CInteractionFigure& figure : figures)
    {
        PrintTarget(figure.what, times.SecondsPerIteration(figure.name), interaction,
                    figure.naiveName ? times.SecondsPerIteration(figure.naiveName) : -1, figure.naive);
        PrintSplit(times, figure.name);
    }
}

bool AddGuiTargetSummary(std::function<void(const CTimeCollector&)> summary)
{
    Summaries().push_back(std::move(summary));
    return true;
}

namespace
{
// Busy: more work waiting than cores, over the last minute.
bool MachineBusy()
{
    std::ifstream loadavg("/proc/loadavg");
    double load = 0;
    // Reads the first field of /proc/loadavg, the one-minute load. If the file cannot be read, the
    // machine counts as quiet. If hardware_concurrency returns 0, any positive load counts as
    // busy.
    return loadavg >> load && load > std::thread::hardware_concurrency();
}
} // namespace

double InteractionTargetMs()
{
    return MachineBusy() ? 25.0 : 16.0;
}

void PrintGuiTargets(const CTimeCollector& times)
{
    std::printf("\nTargets (real time per operation; the median when repeated)\n");
    std::printf("Machine: %s, so %s: an interaction's target is %.0f ms\n", MachineLoad().c_str(),
                MachineBusy() ? "busy" : "quiet", InteractionTargetMs());
    std::printf("Split of a figure: table work (the tables changed, undone, redone), row model (the\n"
                "list's rows built, sorted, renumbered), drawing (paint handlers), rest (hints,\n"
                "layout, the toolkit)\n");
    // Summaries print in the order they were added. Across files, that follows static
    // initialisation order, which the language leaves unspecified.
    for (const auto& summary : Summaries())
        summary(times);
}

void PrintTarget(const char* what, double seconds, double targetMs, double baselineSeconds, const char* baseline)
{
    // A value of zero or less counts as not measured, for example when the benchmark was filtered
    // out of the run.
    if (seconds <= 0)
    {
        std::printf("  %-48s not measured in this run\n", what);
        return;
    }
    // Seconds are converted to milliseconds: 0.0123 s prints as 12.30 ms, which passes a 16 ms
    // target.
    std::printf("  %-48s %9.2f ms  (target <= %.0f ms)  %s", what, seconds * 1e3, targetMs,
                seconds * 1e3 <= targetMs ? "PASS" : "OVER");
    if (baselineSeconds > 0 && baseline)
        std::printf("   %s: %.2f ms", baseline, baselineSeconds * 1e3);
    std::printf("\n");
}
