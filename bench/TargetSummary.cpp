// The speed targets of the database core, judged from a finished run.
#include "bench/TargetSummary.h"

#include "bench/TimeCollector.h"

#include <cstdio>
#include <string>

namespace
{
// Loading may cost at most a fifth more than zlib needs to inflate the
// stream; storing at most a twentieth more than zlib needs to deflate the
// body at the same level.
constexpr double kLoadRatioTarget = 1.2;
constexpr double kStoreRatioTarget = 1.05;
constexpr double kRemoveUnusedTargetMs = 5.0;
// The recovery write holds the window thread no longer than this.
constexpr double kRecoverySnapshotTargetMs = 10.0;

const char* Verdict(bool met)
{
    return met ? "PASS" : "OVER";
}

// Judged on CPU time, which the machine's other work does not stretch; the
// real-time ratio stands beside it and matches it on a quiet machine.
void PrintRatio(const CTimeCollector& times, const char* label, const std::string& operation,
                const std::string& zlibCall, const std::string& data, double target)
{
    const double ours = times.SecondsPerIteration(operation + data);
    const double zlib = times.SecondsPerIteration(zlibCall + data);
    const double oursCpu = times.CpuSecondsPerIteration(operation + data);
    const double zlibCpu = times.CpuSecondsPerIteration(zlibCall + data);
    if (ours <= 0 || zlib <= 0 || oursCpu <= 0 || zlibCpu <= 0)
    {
        std::printf("  %-34s not measured in this run\n", label);
        return;
    }
    const double ratio = oursCpu / zlibCpu;
    std::printf("  %-34s %9.3f ms / %-10s %9.3f ms = %5.2f CPU, %5.2f real  (target <= %.2f)  %s\n",
                label, oursCpu * 1e3, zlibCall.c_str(), zlibCpu * 1e3, ratio, ours / zlib, target,
                Verdict(ratio <= target));
}
} // namespace

void PrintTargetSummary(const CTimeCollector& times, const CBenchSetup& setup)
{
    using namespace BenchName;
    std::printf("\nTargets (time per operation, the median when repeated; the ratios in CPU time, beside them in real time)\n");
    PrintRatio(times, "LoadDatabase, full database", kLoad, kUncompress, kFull, kLoadRatioTarget);
    PrintRatio(times, "StoreDatabase, full database", kStore, kCompress, kFull, kStoreRatioTarget);
    if (setup.builtinAvailable)
    {
        PrintRatio(times, "LoadDatabase, built-in image", kLoad, kUncompress, kBuiltin,
                   kLoadRatioTarget);
        PrintRatio(times, "StoreDatabase, built-in image", kStore, kCompress, kBuiltin,
                   kStoreRatioTarget);
    }
    else
    {
        std::printf("  %-34s not measured: the built-in image could not be loaded\n",
                    "built-in image");
    }

    const double snapshot = times.SecondsPerIteration(kRecoverySnapshot + kFull);
    if (snapshot > 0)
        std::printf("  %-34s %9.3f ms  (the worker's part: %.1f ms; target < %.0f ms)  %s\n",
                    "recovery snapshot, full database", snapshot * 1e3,
                    times.SecondsPerIteration(kRecoveryWrite + kFull) * 1e3, kRecoverySnapshotTargetMs,
                    Verdict(snapshot * 1e3 < kRecoverySnapshotTargetMs));

    const double remove = times.SecondsPerIteration(kRemoveUnused + kFull);
    const char* label = "RemoveUnusedTransponders, full";
    if (remove <= 0)
    {
        std::printf("  %-34s not measured in this run\n", label);
        return;
    }
    std::printf("  %-34s %9.3f ms  (%d of %d transponders unreferenced; target < %.0f ms)  %s\n",
                label, remove * 1e3, setup.unreferencedTransponders, setup.transponders,
                kRemoveUnusedTargetMs, Verdict(remove * 1e3 < kRemoveUnusedTargetMs));
}
