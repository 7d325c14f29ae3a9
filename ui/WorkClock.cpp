// Time spent in each kind of the windows' work.
#include "ui/WorkClock.h"

bool CWorkClock::counting = false;
double CWorkClock::seconds[CWorkClock::kKinds] = {};
int CWorkClock::depth[CWorkClock::kKinds] = {};

// Clears the sums only; counting and the nesting depths stay as they are.
void CWorkClock::Reset()
{
    for (double& s : seconds)
        s = 0;
}

void CWorkClock::Add(Kind kind, double secondsSpent)
{
    if (counting)
        seconds[kind] += secondsSpent;
}

CWorkClock::Scope::Scope(Kind kind) : kind(kind)
{
    if (!counting)
        return;
    // Only the outermost scope of a kind times: it sees depth 0, while a nested one sees 1 and
    // only raises the depth.
    timing = depth[kind]++ == 0;
    entered = true;
    if (timing)
        started = std::chrono::steady_clock::now();
}

CWorkClock::Scope::~Scope()
{
    // A scope made while counting was off never raised the depth, so it must not lower it.
    if (!entered)
        return;
    --depth[kind];
    if (timing)
        Add(kind, std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
}
