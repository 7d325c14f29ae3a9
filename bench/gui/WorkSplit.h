// Splits a window benchmark's time per operation into table work, the
// channel list's row model, drawing (the paint handlers) and the rest, and
// notes which windows drew. The parts go out as counters (ms per
// operation); PrintSplit prints them under a figure's target line.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

class CTimeCollector;

class CWorkSplit
{
public:
    // Counts from here on; `name` is the benchmark's registered name.
    CWorkSplit(benchmark::State& state, std::string name);
    // Sets the counters.
    ~CWorkSplit();
    CWorkSplit(const CWorkSplit&) = delete;
    CWorkSplit& operator=(const CWorkSplit&) = delete;

    // In place of the state's PauseTiming and ResumeTiming: what runs
    // between them counts in no part either.
    void Pause();
    void Resume();

private:
    benchmark::State& state;
    std::string name;
};

// "table work 1.2 · row model 0.3 · drawing 5.0 · rest 4.1 ms; drew: ..."
void PrintSplit(const CTimeCollector& times, const char* name);
// The machine's load while the benchmarks ran, for the summary's head.
std::string MachineLoad();
