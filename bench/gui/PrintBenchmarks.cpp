// The print preview of all 10,000 TV channels of the full database: the
// preview window open with page 1 drawn, beside the naive way of drawing
// every page of the job before showing the first.
#include "bench/TimeCollector.h"
#include "bench/gui/BenchEditor.h"
#include "bench/gui/GuiBenchmarks.h"
#include "bench/gui/WorkSplit.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "languages/ResourceIds.h"
#include "languages/WindowIds.h"
#include "printing/Drucken.h"
#include "printing/PreviewFrame.h"
#include "printing/PrintCommands.h"

#include <benchmark/benchmark.h>

namespace
{
// "Without a noticeable wait".
constexpr double kPreviewTargetMs = 30.0;
const char* const kPreview = "Window/PrintPreviewPage1";
const char* const kAllPages = "Window/PrintPreviewAllPages (naive)";

void SendCommand(int command)
{
    wxCommandEvent event(wxEVT_MENU, WindowIdOf(command));
    event.SetEventObject(MainFrame());
    MainFrame()->ProcessWindowEvent(event);
}

void PreviewPage1(benchmark::State& state)
{
    CBenchEditor editor;
    if (!editor.Started())
    {
        state.SkipWithError("the editor could not start");
        return;
    }
    CPrintCommands& commands = MainFrame()->PrintCommands();
    int pages = 0;
    CWorkSplit split(state, kPreview);
    for (auto _ : state)
    {
        SendCommand(ID_FILE_PRINT_PREVIEW);
        CBenchEditor::Flush();
        split.Pause();
        if (!commands.ShownPreview())
        {
            state.SkipWithError("no preview");
            return;
        }
        pages = commands.ShownPreview()->Preview()->GetMaxPage();
        SendCommand(ID_FILE_PRINT_PREVIEW);
        CBenchEditor::Flush();
        split.Resume();
    }
    state.counters["pages"] = pages;
}

// The same preview with every page of the job drawn before it is left to
// the user, as a preview that lays out by drawing would.
void PreviewAllPages(benchmark::State& state)
{
    CBenchEditor editor;
    if (!editor.Started())
    {
        state.SkipWithError("the editor could not start");
        return;
    }
    CPrintCommands& commands = MainFrame()->PrintCommands();
    int pages = 0;
    for (auto _ : state)
    {
        SendCommand(ID_FILE_PRINT_PREVIEW);
        CBenchEditor::Flush();
        CPreviewFrame* preview = commands.ShownPreview();
        if (!preview)
        {
            state.SkipWithError("no preview");
            return;
        }
        pages = preview->Preview()->GetMaxPage();
        for (int page = 2; page <= pages; ++page)
            preview->Preview()->RenderPage(page);
        CBenchEditor::Flush();
        state.PauseTiming();
        SendCommand(ID_FILE_PRINT_PREVIEW);
        CBenchEditor::Flush();
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
}

const bool registered = []
{
    RegisterWindowBenchmark(kPreview, PreviewPage1, 10);
    RegisterWindowBenchmark(kAllPages, PreviewAllPages, 3);
    return AddGuiTargetSummary(
        [](const CTimeCollector& times)
        {
            PrintTarget("print preview of 10,000 TV channels, page 1 shown",
                        times.SecondsPerIteration(kPreview), kPreviewTargetMs,
                        times.SecondsPerIteration(kAllPages), "every page drawn first");
            PrintSplit(times, kPreview);
        });
}();
} // namespace
