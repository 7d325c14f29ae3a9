// What the window benchmarks share: each file registers its benchmarks and
// a summary of its targets, printed after the run.
#pragma once

#include <functional>
#include <string>
#include <vector>

class CTimeCollector;
namespace benchmark
{
class State;
}

// A window benchmark: real time in milliseconds, a fixed number of
// operations (the editor behind it takes long to start).
void RegisterWindowBenchmark(const char* name, void (*run)(benchmark::State&), int iterations);

// Registers a summary printed after the run; returns true so that it can
// initialise a static.
bool AddGuiTargetSummary(std::function<void(const CTimeCollector&)> summary);
void PrintGuiTargets(const CTimeCollector& times);

// One line of a summary: the figure, its target and, when measured, the
// naive way beside it.
void PrintTarget(const char* what, double seconds, double targetMs, double baselineSeconds = -1,
                 const char* baseline = nullptr);

// The target of an interaction of the list, tree and panes: 16 ms (a
// frame) on a quiet machine, 25 ms when other work keeps it busy.
double InteractionTargetMs();

// A figure of an interaction: what the user does, the benchmark, and the
// naive way measured beside it when there is one.
struct CInteractionFigure
{
    const char* what;
    const char* name;
    const char* naiveName = nullptr;
    const char* naive = nullptr;
};
// Each against the interaction target, with its split.
void PrintInteractionFigures(const CTimeCollector& times, const std::vector<CInteractionFigure>& figures);
