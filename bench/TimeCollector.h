// A reporter that passes every result on to the console reporter and keeps
// the real and CPU time per iteration of each benchmark, so the program can
// compare the benchmarks with each other after the run.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class CTimeCollector : public benchmark::BenchmarkReporter
{
public:
    // `display` prints the results; it must outlive the collector.
    explicit CTimeCollector(benchmark::BenchmarkReporter& display) : display(display) {}

    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& reports) override;
    void Finalize() override;

    // Seconds of real time per iteration of the benchmark registered under
    // `name`: the median over repetitions, or the reported median when only
    // aggregates were reported. Negative when it did not run or failed.
    double SecondsPerIteration(const std::string& name) const;
    // The same in CPU time: on a machine busy with other work, real time
    // also counts the waits for a core.
    double CpuSecondsPerIteration(const std::string& name) const;

    // The value of a counter the benchmark set, the median over
    // repetitions; negative when it was not reported.
    double CounterValue(const std::string& name, const std::string& counter) const;

private:
    struct CTimes
    {
        std::vector<double> iterations;
        double median = -1.0;
    };
    static double Median(const CTimes* times);

    benchmark::BenchmarkReporter& display;
    std::map<std::string, std::map<std::string, std::vector<double>>> counterValues;
    std::map<std::string, CTimes> real;
    std::map<std::string, CTimes> cpu;
};
