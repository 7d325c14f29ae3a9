// One keystroke in the channel search pane on the full database, the result
// list filled and drawn, for a text that matches a few channels and one that
// matches thousands; beside it the naive way, a list that gets every result
// row inserted.
#include "bench/TimeCollector.h"
#include "bench/gui/BenchEditor.h"
#include "bench/gui/GuiBenchmarks.h"
#include "database/ChannelDatabase.h"
#include "database/RecordText.h"
#include "document/Quellorin9750Doc.h"
#include "frame/MainFrame.h"
#include "panes/ChannelSearch.h"
#include "panes/ChannelSucheDlg.h"
#include "panes/MyListCtrl.h"

#include <benchmark/benchmark.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <cstdio>
#include <string>

namespace
{
constexpr double kKeystrokeTargetMs = 10.0;
const char* const kFew = "Window/SearchKeystroke/Few";
const char* const kMany = "Window/SearchKeystroke/Thousands";
const char* const kManyNaive = "Window/SearchKeystroke/Thousands, rows inserted (naive)";

// The texts typed: the full name of one channel, and two letters that many
// names hold.
std::string FewText(const CChannelDatabase& db)
{
    return ServiceName(db.services[4321]);
}
const char* const kManyText = "an";

int matches[2] = {};

// Types `text` one keystroke before the end, then times the last keystroke.
void Keystroke(benchmark::State& state, bool many)
{
    CBenchEditor editor;
    if (!editor.Started())
    {
        state.SkipWithError("the editor could not start");
        return;
    }
    CMainFrame* frame = MainFrame();
    frame->ShowAndActivatePane(&frame->SearchPane());
    CChannelSucheDlg& pane = frame->SearchPane();
    const wxString text = wxString::FromUTF8(many ? std::string(kManyText) : FewText(editor.Document().Db()));
    const wxString before = text.Left(text.length() - 1);
    for (auto _ : state)
    {
        state.PauseTiming();
        pane.SearchText()->SetValue(before);
        CBenchEditor::Flush();
        state.ResumeTiming();
        pane.SearchText()->AppendText(text.Right(1));
        CBenchEditor::Flush();
    }
    matches[many ? 1 : 0] = pane.ResultList()->GetItemCount();
}

void Few(benchmark::State& state)
{
    Keystroke(state, false);
}

void Many(benchmark::State& state)
{
    Keystroke(state, true);
}

// The same search, its rows put into an ordinary report list one by one.
void ManyNaive(benchmark::State& state)
{
    CBenchEditor editor;
    if (!editor.Started())
    {
        state.SkipWithError("the editor could not start");
        return;
    }
    CMainFrame* frame = MainFrame();
    frame->ShowAndActivatePane(&frame->SearchPane());
    CChannelSucheDlg& pane = frame->SearchPane();
    auto* list = new wxListCtrl(&pane, wxID_ANY, wxDefaultPosition, pane.ResultList()->GetSize(),
                                wxLC_REPORT | wxLC_HRULES | wxLC_VRULES);
    for (int column = 0; column < CChannelSearch::kColumnCount; ++column)
        list->AppendColumn("column", wxLIST_FORMAT_LEFT, 80);
    const CChannelDatabase& db = editor.Document().Db();
    CChannelSearch search;
    for (auto _ : state)
    {
        search.Search(db, kManyText, 1, true);
        list->DeleteAllItems();
        for (int row = 0; row < search.Count(); ++row)
        {
            list->InsertItem(row, wxString::FromUTF8(search.CellText(db, row, 0)));
            for (int column = 1; column < CChannelSearch::kColumnCount; ++column)
                list->SetItem(row, column, wxString::FromUTF8(search.CellText(db, row, column)));
        }
        CBenchEditor::Flush();
    }
    list->Destroy();
}

const bool registered = [] {
    benchmark::RegisterBenchmark(kFew, Few)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
    benchmark::RegisterBenchmark(kMany, Many)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);
    benchmark::RegisterBenchmark(kManyNaive, ManyNaive)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Iterations(3);
    return AddGuiTargetSummary([](const CTimeCollector& times) {
        char few[96];
        char many[96];
        std::snprintf(few, sizeof few, "search keystroke, %d channels found, list drawn", matches[0]);
        std::snprintf(many, sizeof many, "search keystroke, %d channels found, list drawn", matches[1]);
        PrintTarget(few, times.SecondsPerIteration(kFew), kKeystrokeTargetMs);
        PrintTarget(many, times.SecondsPerIteration(kMany), kKeystrokeTargetMs,
                    times.SecondsPerIteration(kManyNaive), "every result row inserted");
    });
}();
} // namespace
