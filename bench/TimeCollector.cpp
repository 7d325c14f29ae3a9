// Keeps the real and CPU time per iteration of every benchmark while the
// console reporter prints them.
#include "bench/TimeCollector.h"

#include <algorithm>

bool CTimeCollector::ReportContext(const Context& context)
{
    return display.ReportContext(context);
}

void CTimeCollector::ReportRuns(const std::vector<Run>& reports)
{
    for (const Run& run : reports)
    {
        if (run.error_occurred || run.iterations <= 0)
            continue;
        // Keyed by the registered name alone: the run name also carries
        // settings such as "repeats:5" that the caller does not know.
        const std::string& name = run.run_name.function_name;
        // For an aggregate the accumulated time is the statistic over the
        // repetitions' accumulated times, so the division holds for both.
        const double iterations = static_cast<double>(run.iterations);
        const std::pair<CTimes*, double> kinds[] = {
            {&real[name], run.real_accumulated_time / iterations},
            {&cpu[name], run.cpu_accumulated_time / iterations},
        };
        if (run.run_type == Run::RT_Iteration)
            for (const auto& counter : run.counters)
                counterValues[name][counter.first].push_back(counter.second.value);
        for (const auto& [times, seconds] : kinds)
        {
            if (run.run_type == Run::RT_Iteration)
                times->iterations.push_back(seconds);
            else if (run.aggregate_name == "median" && run.aggregate_unit == benchmark::kTime)
                times->median = seconds;
        }
    }
    display.ReportRuns(reports);
}

void CTimeCollector::Finalize()
{
    display.Finalize();
}

double CTimeCollector::Median(const CTimes* times)
{
    if (!times)
        return -1.0;
    if (times->iterations.empty())
        return times->median;
    std::vector<double> sorted = times->iterations;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

double CTimeCollector::CounterValue(const std::string& name, const std::string& counter) const
{
    const auto runs = counterValues.find(name);
    if (runs == counterValues.end())
        return -1.0;
    const auto values = runs->second.find(counter);
    if (values == runs->second.end() || values->second.empty())
        return -1.0;
    CTimes times;
    times.iterations = values->second;
    return Median(&times);
}

double CTimeCollector::SecondsPerIteration(const std::string& name) const
{
    const auto found = real.find(name);
    return Median(found == real.end() ? nullptr : &found->second);
}

double CTimeCollector::CpuSecondsPerIteration(const std::string& name) const
{
    const auto found = cpu.find(name);
    return Median(found == cpu.end() ? nullptr : &found->second);
}
