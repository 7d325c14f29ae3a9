// Keeps the real time per iteration of every benchmark while the console
// reporter prints them.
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
        const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
        if (run.run_type == Run::RT_Iteration)
        {
            iterationSeconds[name].push_back(seconds);
            for (const auto& counter : run.counters)
                counterValues[name][counter.first].push_back(counter.second.value);
        }
        else if (run.aggregate_name == "median" && run.aggregate_unit == benchmark::kTime)
            medianSeconds[name] = seconds;
    }
    display.ReportRuns(reports);
}

void CTimeCollector::Finalize()
{
    display.Finalize();
}

namespace
{
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
} // namespace

double CTimeCollector::CounterValue(const std::string& name, const std::string& counter) const
{
    const auto runs = counterValues.find(name);
    if (runs == counterValues.end())
        return -1.0;
    const auto values = runs->second.find(counter);
    return values != runs->second.end() && !values->second.empty() ? Median(values->second) : -1.0;
}

double CTimeCollector::SecondsPerIteration(const std::string& name) const
{
    const auto runs = iterationSeconds.find(name);
    if (runs != iterationSeconds.end() && !runs->second.empty())
    {
        return Median(runs->second);
    }
    const auto median = medianSeconds.find(name);
    return median != medianSeconds.end() ? median->second : -1.0;
}
