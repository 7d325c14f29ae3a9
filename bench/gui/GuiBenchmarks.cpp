// What the window benchmarks share.
#include "bench/gui/GuiBenchmarks.h"

#include "bench/TimeCollector.h"

#include <cstdio>
#include <vector>

namespace
{
std::vector<std::function<void(const CTimeCollector&)>>& Summaries()
{
    static std::vector<std::function<void(const CTimeCollector&)>> summaries;
    return summaries;
}
} // namespace

bool AddGuiTargetSummary(std::function<void(const CTimeCollector&)> summary)
{
    Summaries().push_back(std::move(summary));
    return true;
}

void PrintGuiTargets(const CTimeCollector& times)
{
    std::printf("\nTargets (real time per operation; the median when repeated)\n");
    for (const auto& summary : Summaries())
        summary(times);
}

void PrintTarget(const char* what, double seconds, double targetMs, double baselineSeconds, const char* baseline)
{
    if (seconds <= 0)
    {
        std::printf("  %-48s not measured in this run\n", what);
        return;
    }
    std::printf("  %-48s %9.2f ms  (target <= %.0f ms)  %s", what, seconds * 1e3, targetMs,
                seconds * 1e3 <= targetMs ? "PASS" : "OVER");
    if (baselineSeconds > 0 && baseline)
        std::printf("   %s: %.2f ms", baseline, baselineSeconds * 1e3);
    std::printf("\n");
}
