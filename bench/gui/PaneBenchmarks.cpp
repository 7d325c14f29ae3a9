// Pointing the three property panes at another channel of the full
// database (what every click in the list costs them), beside the naive way
// of building a pane's grid anew for every record.
#include "bench/TimeCollector.h"
#include "bench/gui/BenchEditor.h"
#include "bench/gui/GuiBenchmarks.h"
#include "document/Quellorin9750Doc.h"
#include "frame/MainFrame.h"
#include "panes/PropertiesWnd.h"
#include "panes/SatelliteWnd.h"
#include "panes/TransponderWnd.h"

#include <benchmark/benchmark.h>

namespace
{
// Target for pointing the three panes at another channel.
constexpr double kShowTargetMs = 20.0;
const char* const kShow = "Window/ShowPanesForAChannel";
const char* const kRebuild = "Window/BuildServicePaneAnew (naive)";

// Channel `n`'s records as the list points the panes at them.
void PointAt(CQuellorin9750Doc& doc, int n)
{
    const CChannelDatabase& db = doc.Db();
    const CServiceData* service = db.services.GetAt(n);
    const int t = service->TransponderIndex();
    const CTransponderData* transponder =
        t >= 0 && t < db.transponders.GetCount() ? db.transponders.GetAt(t) : nullptr;
    doc.SetCurrent({service, transponder, transponder ? db.satellites.SatelliteOf(*transponder) : nullptr});
}

void Show(benchmark::State& state)
{
    CBenchEditor editor;
    if (!editor.Started())
    {
        state.SkipWithError("the editor could not start");
        return;
    }
    int n = 0;
    for (auto _ : state)
    {
        PointAt(editor.Document(), n);
        // Steps of 997 modulo 10,000: 0, 997, 1994, ... Since 997 and 10,000 share no factor,
        // every channel is visited once before any repeats, and consecutive channels differ.
        n = (n + 997) % 10000;
        MainFrame()->ShowPanesForActiveDocument();
        CBenchEditor::Flush();
    }
}

void Rebuild(benchmark::State& state)
{
    CBenchEditor editor;
    if (!editor.Started())
    {
        state.SkipWithError("the editor could not start");
        return;
    }
    int n = 0;
    for (auto _ : state)
    {
        PointAt(editor.Document(), n);
        n = (n + 997) % 10000;
        // The naive way builds a new channel pane for each record, sizes it, points it at the
        // current channel and shows it. It is detached from the document before Destroy, and the
        // destruction is flushed within the timed loop.
        auto* pane = new CPropertiesWnd(MainFrame(), wxID_ANY);
        pane->SetSize(280, 300);
        pane->SetCurrent(&editor.Document(), editor.Document().Current().service);
        pane->ShowRecord();
        CBenchEditor::Flush();
        pane->SetCurrent(nullptr, nullptr);
        pane->Destroy();
        CBenchEditor::Flush();
    }
}

const bool registered = [] {
    RegisterWindowBenchmark(kShow, Show, 50);
    RegisterWindowBenchmark(kRebuild, Rebuild, 20);
    return AddGuiTargetSummary([](const CTimeCollector& times) {
        // Neither benchmark has a CWorkSplit, so no split is printed.
        PrintTarget("the three panes pointed at another channel", times.SecondsPerIteration(kShow), kShowTargetMs,
                    times.SecondsPerIteration(kRebuild), "building the channel pane anew");
    });
}();
} // namespace
