// Undo and redo of a 1,000-channel delete on the full database, the
// windows' refresh included, beside reading the whole file again (the
// naive way back to an earlier state).
#include "bench/FullDatabase.h"
#include "bench/TimeCollector.h"
#include "bench/gui/BenchEditor.h"
#include "bench/gui/GuiBenchmarks.h"
#include "bench/gui/WorkSplit.h"
#include "database/ChannelDatabase.h"
#include "document/Quellorin9750Doc.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
const char* const kUndo = "Window/UndoDelete1000";
const char* const kRedo = "Window/RedoDelete1000";
const char* const kReload = "Window/ReloadWholeFile (naive)";

// The whole deletion is one Edit call, so a single Undo or Redo takes back or redoes all of it.
void Delete1000(CQuellorin9750Doc& doc)
{
    doc.Edit("delete", [](CChannelDatabase& db) { DeleteEveryTenthTvChannel(db); });
}

void UndoRedo(benchmark::State& state, bool undo)
{
    CBenchEditor editor;
    if (!editor.Started())
    {
        state.SkipWithError("the editor could not start");
        return;
    }
    CQuellorin9750Doc& doc = editor.Document();
    // Deleted once, before any timing, so there is always something to undo. Every iteration
    // starts and ends with this deletion applied.
    Delete1000(doc);
    CBenchEditor::Flush();
    CWorkSplit split(state, undo ? kUndo : kRedo);
    for (auto _ : state)
    {
        split.Pause();
        // In redo mode, an untimed undo first gives the timed Redo something to redo.
        if (!undo)
        {
            doc.Undo();
            CBenchEditor::Flush();
        }
        split.Resume();
        undo ? doc.Undo() : doc.Redo();
        CBenchEditor::Flush();
        split.Pause();
        // In undo mode, an untimed redo afterwards restores the deleted state for the next
        // iteration.
        if (undo)
        {
            doc.Redo();
            CBenchEditor::Flush();
        }
        split.Resume();
    }
}

void Undo(benchmark::State& state)
{
    UndoRedo(state, true);
}

void Redo(benchmark::State& state)
{
    UndoRedo(state, false);
}

// The naive way back: reopening the document's own file on each iteration. It has no CWorkSplit,
// so there is no split to print for it.
void Reload(benchmark::State& state)
{
    CBenchEditor editor;
    if (!editor.Started())
    {
        state.SkipWithError("the editor could not start");
        return;
    }
    CQuellorin9750Doc& doc = editor.Document();
    const wxString path = doc.GetFilename();
    for (auto _ : state)
    {
        doc.OnOpenDocument(path);
        CBenchEditor::Flush();
    }
}

const bool registered = [] {
    RegisterWindowBenchmark(kUndo, Undo, 10);
    RegisterWindowBenchmark(kRedo, Redo, 10);
    RegisterWindowBenchmark(kReload, Reload, 5);
    return AddGuiTargetSummary([](const CTimeCollector& times) {
        // The reload time is the baseline printed beside both the undo and the redo line.
        const double reload = times.SecondsPerIteration(kReload);
        PrintTarget("undo of a 1,000-channel delete, windows included", times.SecondsPerIteration(kUndo),
                    InteractionTargetMs(), reload, "reading the file again");
        PrintSplit(times, kUndo);
        PrintTarget("redo of a 1,000-channel delete, windows included", times.SecondsPerIteration(kRedo),
                    InteractionTargetMs(), reload, "reading the file again");
        PrintSplit(times, kRedo);
    });
}();
} // namespace
