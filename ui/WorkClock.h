// Time spent in each kind of the windows' work, summed while counting is
// on, so that the window benchmark can say where a figure's time goes.
// Off, a scope costs one test of a flag.
#pragma once

#include <chrono>

class CWorkClock
{
public:
    enum Kind
    {
        kTables,   // the tables changed, undone or redone
        kRows,     // the channel list's rows built, sorted, renumbered
        kDrawing,  // paint handlers
        kKinds,
    };

    // Counting on and off; the sums stay until Reset.
    static void Start() { counting = true; }
    static void Stop() { counting = false; }
    static void Reset();
    static bool Counting() { return counting; }
    static double Seconds(Kind kind) { return seconds[kind]; }
    static void Add(Kind kind, double secondsSpent);

    // Adds its lifetime to `kind` while counting; an inner scope of the
    // same kind is not counted twice.
    class Scope
    {
    public:
        explicit Scope(Kind kind);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Kind kind;
        bool entered = false;
        bool timing = false;
        std::chrono::steady_clock::time_point started;
    };

private:
    static bool counting;
    static double seconds[kKinds];
    static int depth[kKinds];
};
