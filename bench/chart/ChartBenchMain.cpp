// quellorin9750-chart-bench: the cost of one full repaint of the statistics pie chart at
// 1600 x 1000 (what dragging a slider costs), beside a plain fill of the same bitmap as the
// floor. A missed target is reported, not an error.
#include "bench/TimeCollector.h"
#include "statistics/PieChart.h"
#include "statistics/PieChartGeometry.h"
#include "statistics/PieChartPainter.h"
#include "statistics/PieChartWnd.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <cstdio>
#include <unistd.h>

namespace
{
// Every benchmark here draws at this size; FullRepaint checks that its window really got it and
// skips with an error otherwise, so a small screen cannot quietly give a cheaper figure.
const wxSize kSize(1600, 1000);
// PrintSummary compares the repaint's real-time median with this using <=, so exactly 16.000 ms
// still passes.
constexpr double kRepaintTargetMs = 16.0;

// These strings are both the registered names and the keys PrintSummary passes to CTimeCollector,
// which stores results under the registered name alone, so each must stay identical in both
// places.
const char* const kFill = "PlainFill/1600x1000";
const char* const kRender = "RenderChart/1600x1000";
const char* const kRenderWhole = "RenderWholeChart/1600x1000";
const char* const kRepaint = "FullRepaint/1600x1000";

// The statistics dialog's chart for the built-in database, one slice selected.
void SetUp(CPieChart& chart)
{
    const wxColour panel(180, 180, 180);
    chart.settings.title = "Channel mix";
    chart.settings.panelLightColour = Lighten(panel, 200);
    chart.settings.panelDarkColour = Darken(panel, 10);
    chart.settings.legendBackgroundColour = wxColour(220, 220, 200);
    chart.settings.backgroundColour = wxColour(239, 239, 239);
    chart.settings.tilt = 50;
    chart.settings.pieOffset = 35;
    // The chart is sized before the slices go in, and Faces is asked with the same kSize
    // rectangle: the top face's width becomes the gap's second argument and its centre is the
    // point selected.
    chart.Resize(wxRect(kSize));
    chart.AddSlice("TV SD fta", "TV SD fta", wxColour(100, 149, 237), 22);
    chart.AddSlice("TV SD \xE2\x82\xAC", "TV SD \xE2\x82\xAC", wxColour(0, 100, 0), 8);
    chart.AddSlice("Radio", "Radio", wxColour(205, 92, 92), 5);
    chart.AddSlice("Radio \xE2\x82\xAC", "Radio \xE2\x82\xAC", wxColour(220, 20, 60), 1);
    chart.SetStartAngle(70);
    chart.SetSliceGap(10, static_cast<int>(chart.Faces(wxRect(kSize)).top.m_width));
    chart.Select(wxRect(kSize), chart.Faces(wxRect(kSize)).top.GetCentre());
}

void PlainFill(benchmark::State& state)
{
    // The bitmap is made once outside the loop, so the floor times only the DC and the clear, with
    // the same depth the chart benchmarks draw into.
    wxBitmap bitmap(kSize, 24);
    for (auto _ : state)
    {
        // The DC is built inside the loop, so selecting the bitmap into a DC counts in the floor
        // as well.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
    }
}

// Off-screen drawing alone, as a slider step does it (the panel kept from the last paint).
void RenderChart(benchmark::State& state)
{
    CPieChart chart;
    SetUp(chart);
    wxBitmap bitmap(kSize, 24);
    CPieChartPainter painter;
    // The angle grows by one each iteration, so every render draws a new position instead of
    // repeating the last frame.
    int angle = 0;
    for (auto _ : state)
    {
        chart.SetStartAngle(angle++);
        painter.Render(bitmap, chart);
    }
}

// The same, the panel painted anew each time (the first paint, or one after a resize).
void RenderWholeChart(benchmark::State& state)
{
    CPieChart chart;
    SetUp(chart);
    wxBitmap bitmap(kSize, 24);
    for (auto _ : state)
        RenderPieChart(bitmap, chart);
}

// The window repaints itself: off-screen drawing and the copy to the screen.
void FullRepaint(benchmark::State& state)
{
    // The frame is never deleted directly: both exit paths call Destroy on it.
    auto* frame =
        new wxFrame(nullptr, wxID_ANY, "chart", wxPoint(0, 0), wxDefaultSize, wxBORDER_NONE);
    frame->SetClientSize(kSize);
    auto* window = new CPieChartWnd;
    window->Create("Channel mix", wxRect(kSize), frame, wxID_ANY);
    window->AddSlice("TV SD fta", "TV SD fta", wxColour(100, 149, 237), 22);
    window->AddSlice("TV SD \xE2\x82\xAC", "TV SD \xE2\x82\xAC", wxColour(0, 100, 0), 8);
    window->AddSlice("Radio", "Radio", wxColour(205, 92, 92), 5);
    window->AddSlice("Radio \xE2\x82\xAC", "Radio \xE2\x82\xAC", wxColour(220, 20, 60), 1);
    const wxColour panel(180, 180, 180);
    window->SetPanelColours(panel, Lighten(panel, 200), Darken(panel, 10));
    window->SetLegendBackgroundColour(wxColour(220, 220, 200));
    window->SetTilt(50);
    window->SetPieOffset(35);
    frame->Show();
    // A fixed 20 rounds of Yield give the shown frame time to be mapped and sized before its
    // client size is checked.
    for (int i = 0; i < 20; ++i)
        wxTheApp->Yield(true);
    if (window->GetClientSize() != kSize)
    {
        state.SkipWithError("the chart window did not get 1600 x 1000 (screen too small?)");
        frame->Destroy();
        return;
    }
    window->SetSliceGap(10);

    int angle = 0;
    for (auto _ : state)
    {
        // What a slider step does: a new start angle, then the paint handler's work.
        window->SetStartAngle(angle++);
        // A client DC is made on each iteration and Repaint draws through it, so the copy to the
        // screen is timed along with the drawing.
        wxClientDC dc(window);
        window->Repaint(dc);
    }
    // Destroy only schedules deletion of a top-level window; the Yield lets it happen before the
    // next benchmark opens its own windows.
    frame->Destroy();
    wxTheApp->Yield(true);
}

const char* Verdict(bool met)
{
    return met ? "PASS" : "OVER";
}

void PrintSummary(const CTimeCollector& times)
{
    // Each lookup is negative when that benchmark did not run or failed; the other lines are
    // printed only for figures above zero.
    const double fill = times.SecondsPerIteration(kFill);
    const double render = times.SecondsPerIteration(kRender);
    const double repaint = times.SecondsPerIteration(kRepaint);
    const double whole = times.SecondsPerIteration(kRenderWhole);
    std::printf("\nTarget (real time per operation; the median when repeated)\n");
    if (repaint <= 0)
    {
        std::printf("  full repaint at 1600x1000: not measured in this run\n");
        return;
    }
    std::printf("  full repaint at 1600x1000     %8.3f ms  (target <= %.0f ms)  %s\n",
                repaint * 1e3, kRepaintTargetMs, Verdict(repaint * 1e3 <= kRepaintTargetMs));
    if (render > 0)
        std::printf("    of which off-screen drawing %8.3f ms\n", render * 1e3);
    if (whole > 0)
        std::printf("  off-screen drawing with the panel %5.3f ms  (first paint, after a resize)\n",
                    whole * 1e3);
    if (fill > 0)
        std::printf("  floor: plain fill, same bitmap %7.3f ms  (repaint = %.1f x the floor)\n",
                    fill * 1e3, repaint / fill);
}
} // namespace

int main(int argc, char** argv)
{
    // Initialize removes the flags it knows from argv; anything left over ends the program with 1
    // before the toolkit sees the arguments.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // A plain application object: the benchmark needs the toolkit, not the editor.
    wxApp::SetInstance(new wxApp);
    // Without a display the toolkit cannot start, so nothing is registered and the program exits
    // with 1.
    if (!wxEntryStart(argc, argv))
    {
        std::fprintf(stderr, "The chart benchmark needs a display; run it under xvfb-run -a -s "
                             "\"-screen 0 1600x1000x24\".\n");
        return 1;
    }

    benchmark::RegisterBenchmark(kFill, PlainFill)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(kRender, RenderChart)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(kRenderWhole, RenderWholeChart)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    benchmark::RegisterBenchmark(kRepaint, FullRepaint)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();

    // Colour is used only when stdout is a terminal, so output sent to a file holds no escape
    // codes.
    benchmark::ConsoleReporter console(isatty(fileno(stdout))
                                           ? benchmark::ConsoleReporter::OO_ColorTabular
                                           : benchmark::ConsoleReporter::OO_Tabular);
    CTimeCollector times(console);
    // The collector passes every result on to the console and keeps the times that PrintSummary
    // reads afterwards.
    benchmark::RunSpecifiedBenchmarks(&times);
    // Flushing first keeps the summary below the result tables.
    std::fflush(stdout);
    PrintSummary(times);

    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
