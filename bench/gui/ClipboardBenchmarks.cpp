// Copy of 1,000 selected rows of the full database and paste of 1,000
// clipboard entries into it, through the commands and the display's
// clipboard, the list and tree refreshed. Beside each the naive way: rows
// deselected one by one as they are taken, and pasted rows inserted one by
// one before the selected row.
#include "bench/FullDatabase.h"
#include "bench/TimeCollector.h"
#include "bench/gui/BenchEditor.h"
#include "bench/gui/GuiBenchmarks.h"
#include "bench/gui/WorkSplit.h"
#include "database/ChannelRows.h"
#include "database/ClipboardBlock.h"
#include "channellist/ClipboardData.h"
#include "database/ClipboardPaste.h"
#include "channellist/Quellorin9750View.h"
#include "channellist/SortListCtrl.h"
#include "database/ChannelDatabase.h"
#include "document/DocumentHints.h"
#include "document/Quellorin9750Doc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "languages/WindowIds.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr double kCopyTargetMs = 50.0;
constexpr int kRows = 1000;
const char* const kCopy = "Window/Copy1000Rows";
const char* const kCopyNaive = "Window/Copy1000Rows, rows deselected one by one (naive)";
const char* const kPaste = "Window/Paste1000Entries";
const char* const kPasteNaive = "Window/Paste1000Entries, rows inserted one by one (naive)";

void Command(int id)
{
    wxCommandEvent event(wxEVT_MENU, WindowIdOf(id));
    event.SetEventObject(MainFrame());
    MainFrame()->ProcessWindowEvent(event);
}

// Every tenth row of the list, 1,000 rows.
void SelectEveryTenthRow(CQuellorin9750View& list)
{
    CSortListCtrl* control = list.ListCtrl();
    control->SetItemState(-1, 0, wxLIST_STATE_SELECTED);
    for (int row = 0; row < kRows * 10; row += 10)
        control->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

void Copy(benchmark::State& state)
{
    CBenchEditor editor;
    if (!editor.Started())
    {
        state.SkipWithError("the editor could not start");
        return;
    }
    CQuellorin9750View& list = *editor.Window().ListView();
    CWorkSplit split(state, kCopy);
    for (auto _ : state)
    {
        split.Pause();
        SelectEveryTenthRow(list);
        CBenchEditor::Flush();
        split.Resume();
        Command(ID_EDIT_COPY);
        CBenchEditor::Flush();
    }
}

// The copy as the receiver's editor describes it step by step: each row
// taken is deselected on its own, then the block written.
void CopyNaive(benchmark::State& state)
{
    CBenchEditor editor;
    if (!editor.Started())
    {
        state.SkipWithError("the editor could not start");
        return;
    }
    CQuellorin9750View& list = *editor.Window().ListView();
    CSortListCtrl* control = list.ListCtrl();
    for (auto _ : state)
    {
        state.PauseTiming();
        SelectEveryTenthRow(list);
        CBenchEditor::Flush();
        state.ResumeTiming();
        std::vector<const CServiceData*> services;
        for (long row = control->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
             row = control->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        {
            services.push_back(list.RowService(static_cast<int>(row)));
            control->SetItemState(row, 0, wxLIST_STATE_SELECTED);
            control->Update();
        }
        PutChannelsOnClipboard(WriteClipboardBlock(editor.Document().Db(), services));
        CBenchEditor::Flush();
    }
}

// The full database with room for 1,000 more TV channels, 1,000 of its
// channels on the clipboard and the first row selected.
bool PreparePaste(CBenchEditor& editor)
{
    if (!editor.Started())
        return false;
    CQuellorin9750Doc& doc = editor.Document();
    CQuellorin9750View& list = *editor.Window().ListView();
    SelectEveryTenthRow(list);
    Command(ID_EDIT_COPY);
    doc.Edit("room", [](CChannelDatabase& db) { DeleteEveryTenthTvChannel(db); });
    doc.SendHint(kHintTablesReplaced);
    CBenchEditor::Flush();
    return true;
}

void Paste(benchmark::State& state)
{
    CBenchEditor editor;
    if (!PreparePaste(editor))
    {
        state.SkipWithError("the editor could not start");
        return;
    }
    CQuellorin9750Doc& doc = editor.Document();
    CQuellorin9750View& list = *editor.Window().ListView();
    bool filled = true;
    CWorkSplit split(state, kPaste);
    for (auto _ : state)
    {
        split.Pause();
        list.SelectServices({list.RowService(0)});
        CBenchEditor::Flush();
        split.Resume();
        Command(ID_EDIT_PASTE);
        CBenchEditor::Flush();
        split.Pause();
        filled = filled && list.RowCount() == CServiceDataArray::kTvSlots;
        doc.Undo();
        CBenchEditor::Flush();
        split.Resume();
    }
    if (!filled)
        state.SkipWithError("the paste did not fill the list");
}

// The same paste on the tables, each pasted row then inserted on its own
// before the first row, as a row-by-row paste of the list does.
void PasteNaive(benchmark::State& state)
{
    CBenchEditor editor;
    if (!PreparePaste(editor))
    {
        state.SkipWithError("the editor could not start");
        return;
    }
    CQuellorin9750Doc& doc = editor.Document();
    std::vector<uint8_t> block;
    TakeChannelsFromClipboard(block);
    CChannelRows rows(doc.Db());
    for (auto _ : state)
    {
        state.PauseTiming();
        rows.Build(CRowFilter::AllServices(kTvList));
        state.ResumeTiming();
        CClipboardEntries entries;
        ReadClipboardBlock(block.data(), block.size(), entries);
        CPasteOutcome outcome;
        CPasteRequest request;
        request.before = rows.Service(0);
        doc.Edit("paste", [&](CChannelDatabase& db) { outcome = PasteEntries(db, entries, request); });
        for (auto s = outcome.pasted.rbegin(); s != outcome.pasted.rend(); ++s)
            rows.InsertRow(0, *s, 0);
        editor.Window().ListView()->ListCtrl()->SetItemCount(rows.Count());
        CBenchEditor::Flush();
        state.PauseTiming();
        doc.Undo();
        CBenchEditor::Flush();
        state.ResumeTiming();
    }
}

const bool registered = [] {
    RegisterWindowBenchmark(kCopy, Copy, 10);
    RegisterWindowBenchmark(kCopyNaive, CopyNaive, 3);
    RegisterWindowBenchmark(kPaste, Paste, 10);
    RegisterWindowBenchmark(kPasteNaive, PasteNaive, 3);
    return AddGuiTargetSummary([](const CTimeCollector& times) {
        PrintTarget("copy of 1,000 selected rows, clipboard and list included", times.SecondsPerIteration(kCopy),
                    kCopyTargetMs, times.SecondsPerIteration(kCopyNaive), "rows deselected one by one");
        PrintSplit(times, kCopy);
        PrintTarget("paste of 1,000 entries into the full-size database, windows included",
                    times.SecondsPerIteration(kPaste), InteractionTargetMs(), times.SecondsPerIteration(kPasteNaive),
                    "rows inserted one by one");
        PrintSplit(times, kPaste);
    });
}();
} // namespace
