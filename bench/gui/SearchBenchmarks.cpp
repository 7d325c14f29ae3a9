// One keystroke in the channel search pane on the full database, the result
// list filled and drawn: for a text that matches a few channels, one that
// matches thousands and one that matches all 10,000 TV channels; beside it
// the naive way, a list that gets every result row inserted.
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
const char* const kThousands = "Window/SearchKeystroke/Thousands";
const char* const kAll = "Window/SearchKeystroke/All";
const char* const kAllNaive = "Window/SearchKeystroke/All, rows inserted (naive)";

enum Matches
{
    kMatchFew,
    kMatchThousands,
    kMatchAll,
};

// The texts typed: the full name of one channel; two letters that many
// names hold; and a word every TV channel's name is given first.
std::string TextFor(Matches matches, const CChannelDatabase& db)
{
    switch (matches)
    {
    case kMatchFew:
        return ServiceName(db.services[4321]);
    case kMatchThousands:
        return "er";
    default:
        return "every";
    }
}

void NameEveryTvChannel(CQuellorin9750Doc& doc)
{
    doc.Edit("names", [](CChannelDatabase& db) {
        for (int i = 0; i < CServiceDataArray::kTvSlots; ++i)
            SetServiceName(db.services[i], "Every " + ServiceName(db.services[i]));
    });
}

int found[3] = {};

// Types the text but its last character, then times the last keystroke
// with everything it makes the windows do.
void Keystroke(benchmark::State& state, Matches matches)
{
    CBenchEditor editor;
    if (!editor.Started())
    {
        state.SkipWithError("the editor could not start");
        return;
    }
    if (matches == kMatchAll)
        NameEveryTvChannel(editor.Document());
    CMainFrame* frame = MainFrame();
    frame->ShowAndActivatePane(&frame->SearchPane());
    CChannelSucheDlg& pane = frame->SearchPane();
    const wxString text = wxString::FromUTF8(TextFor(matches, editor.Document().Db()));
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
    found[matches] = pane.ResultList()->GetItemCount();
}

void Few(benchmark::State& state)
{
    Keystroke(state, kMatchFew);
}

void Thousands(benchmark::State& state)
{
    Keystroke(state, kMatchThousands);
}

void All(benchmark::State& state)
{
    Keystroke(state, kMatchAll);
}

// The same search, its rows put into an ordinary report list one by one.
void AllNaive(benchmark::State& state)
{
    CBenchEditor editor;
    if (!editor.Started())
    {
        state.SkipWithError("the editor could not start");
        return;
    }
    NameEveryTvChannel(editor.Document());
    CMainFrame* frame = MainFrame();
    frame->ShowAndActivatePane(&frame->SearchPane());
    CChannelSucheDlg& pane = frame->SearchPane();
    pane.ResultList()->Hide();
    auto* list = new wxListCtrl(&pane, wxID_ANY, pane.ResultList()->GetPosition(), pane.ResultList()->GetSize(),
                                wxLC_REPORT | wxLC_HRULES | wxLC_VRULES);
    for (int column = 0; column < CChannelSearch::kColumnCount; ++column)
        list->AppendColumn("column", wxLIST_FORMAT_LEFT, 80);
    const CChannelDatabase& db = editor.Document().Db();
    CChannelSearch search;
    for (auto _ : state)
    {
        search.Search(db, TextFor(kMatchAll, db), 1, true);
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
    for (auto [name, function] : {std::pair{kFew, Few}, std::pair{kThousands, Thousands}, std::pair{kAll, All}})
        RegisterWindowBenchmark(name, function, 20);
    RegisterWindowBenchmark(kAllNaive, AllNaive, 3);
    return AddGuiTargetSummary([](const CTimeCollector& times) {
        const char* const names[] = {kFew, kThousands, kAll};
        for (int matches = kMatchFew; matches <= kMatchAll; ++matches)
        {
            char what[96];
            std::snprintf(what, sizeof what, "search keystroke, %d channels found, list drawn", found[matches]);
            if (matches == kMatchAll)
                PrintTarget(what, times.SecondsPerIteration(names[matches]), kKeystrokeTargetMs,
                            times.SecondsPerIteration(kAllNaive), "every result row inserted");
            else
                PrintTarget(what, times.SecondsPerIteration(names[matches]), kKeystrokeTargetMs);
        }
    });
}();
} // namespace
