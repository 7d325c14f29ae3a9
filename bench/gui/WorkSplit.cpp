// Where a window benchmark's time goes.
#include "bench/gui/WorkSplit.h"

#include "bench/TimeCollector.h"
#include "ui/WorkClock.h"

#include <wx/eventfilter.h>
#include <wx/window.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

namespace
{
// Times every paint and erase event of every window: it handles the event
// itself, in the filter, with the same result the toolkit would get.
class CPaintTimer : public wxEventFilter
{
public:
    // Registers this filter for every event handler for as long as the object lives; the
    // destructor removes it.
    CPaintTimer() { wxEvtHandler::AddFilter(this); }
    ~CPaintTimer() override { wxEvtHandler::RemoveFilter(this); }

    // Skips while an event is already being timed, while the work clock is not counting, and for
    // any event other than paint and erase.
    int FilterEvent(wxEvent& event) override
    {
        const wxEventType type = event.GetEventType();
        if (inside || !CWorkClock::Counting() || (type != wxEVT_PAINT && type != wxEVT_ERASE_BACKGROUND))
            return Event_Skip;
        auto* window = wxDynamicCast(event.GetEventObject(), wxWindow);
        if (!window)
            return Event_Skip;
        // The generic list's inner windows have no class of their own, but names.
        wxString key = window->GetClassInfo()->GetClassName();
        // A plain wxWindow gets its name appended, for example "wxWindow(name)", so inner windows
        // of one class stay apart.
        if (key == "wxWindow" && !window->GetName().empty())
            key += "(" + window->GetName() + ")";
        CDrawn& windowDrawn = drawn[key];
        // Only paints are counted; erase time is still added to the window's seconds.
        if (type == wxEVT_PAINT)
            ++windowDrawn.paints;
        // While the handler runs, the flag makes any nested call to this filter skip, so one event
        // is not timed twice.
        inside = true;
        const auto started = std::chrono::steady_clock::now();
        const bool processed = window->GetEventHandler()->ProcessEvent(event);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        CWorkClock::Add(CWorkClock::kDrawing, seconds);
        windowDrawn.seconds += seconds;
        inside = false;
        // Returning Processed or Ignore rather than Skip stops the toolkit from handling the event
        // a second time.
        return processed ? Event_Processed : Event_Ignore;
    }

    struct CDrawn
    {
        int paints = 0;
        double seconds = 0;
    };
    // By the windows' class names.
    std::map<wxString, CDrawn> drawn;

private:
    bool inside = false;
};

// Created on first use and then shared by every split; it is never deleted.
CPaintTimer* timer = nullptr;

// The windows each benchmark drew, with paints per operation.
std::map<std::string, std::string>& DrawnWindows()
{
    static std::map<std::string, std::string> drawn;
    return drawn;
}

void SetMs(benchmark::State& state, const char* counter, double seconds)
{
    // kAvgIterations divides the total by the iteration count, so the counter reads milliseconds
    // per operation.
    state.counters[counter] = benchmark::Counter(seconds * 1e3, benchmark::Counter::kAvgIterations);
}
} // namespace

// Clears the previous benchmark's paint records and restarts the work clock, so the figures belong
// to this benchmark alone.
CWorkSplit::CWorkSplit(benchmark::State& state, std::string name) : state(state), name(std::move(name))
{
    if (!timer)
        timer = new CPaintTimer;
    timer->drawn.clear();
    CWorkClock::Reset();
    CWorkClock::Start();
}

CWorkSplit::~CWorkSplit()
{
    CWorkClock::Stop();
    SetMs(state, "tables_ms", CWorkClock::Seconds(CWorkClock::kTables));
    SetMs(state, "rows_ms", CWorkClock::Seconds(CWorkClock::kRows));
    SetMs(state, "draw_ms", CWorkClock::Seconds(CWorkClock::kDrawing));
    std::ostringstream drew;
    // Zero iterations count as one, so the division stays defined. Paints of 40 over 20 iterations
    // print as "2.0×".
    const double iterations = state.iterations() > 0 ? static_cast<double>(state.iterations()) : 1.0;
    for (const auto& window : timer->drawn)
    {
        if (window.second.paints == 0)
            continue;
        char count[64];
        std::snprintf(count, sizeof count, " %.1f× %.2f ms", window.second.paints / iterations,
                      window.second.seconds * 1e3 / iterations);
        drew << (drew.tellp() > 0 ? ", " : "") << window.first.utf8_string() << count;
    }
    // Stored even when nothing was drawn, as "none".
    DrawnWindows()[name] = drew.str().empty() ? "none" : drew.str();
}

// Pause stops the benchmark's timing before the work clock and Resume starts the clock first, so
// the work clock never counts time the benchmark excludes.
void CWorkSplit::Pause()
{
    state.PauseTiming();
    CWorkClock::Stop();
}

void CWorkSplit::Resume()
{
    CWorkClock::Start();
    state.ResumeTiming();
}

void PrintSplit(const CTimeCollector& times, const char* name)
{
    const double total = times.SecondsPerIteration(name) * 1e3;
    const double tables = times.CounterValue(name, "tables_ms");
    const double rows = times.CounterValue(name, "rows_ms");
    const double drawing = times.CounterValue(name, "draw_ms");
    // "Rest" is whatever the three parts leave: a total of 12 ms with 3, 2 and 5 ms of tables,
    // rows and drawing gives 2 ms.
    if (total <= 0 || tables < 0)
        return;
    const auto drawn = DrawnWindows().find(name);
    std::printf("  %-48s   table work %.2f · row model %.2f · drawing %.2f · rest %.2f ms\n", "",
                tables, rows, drawing, total - tables - rows - drawing);
    if (drawn != DrawnWindows().end())
        std::printf("  %-48s   drawn per operation (paints, their time): %s\n", "", drawn->second.c_str());
}

std::string MachineLoad()
{
    // Reads the first field of /proc/loadavg; where that file cannot be read the text is "load
    // unknown".
    std::ifstream loadavg("/proc/loadavg");
    double one = 0;
    std::ostringstream text;
    if (loadavg >> one)
        text << "load average " << one << " over the last minute on " << std::thread::hardware_concurrency()
             << " cores";
    else
        text << "load unknown";
    return text.str();
}
