// The tree's and the panes' commands on the full database, each timed until
// the windows have drawn: a click on a satellite, a transponder, a
// provider or a favourite list (the list shows its channels); deleting a
// transponder, deleting every transponder of a satellite with their
// channels and undoing that, a new transponder; and the panes' changes:
// a channel renamed, a channel put in a favourite list, a satellite
// renamed, a transponder's frequency changed.
#include "bench/TimeCollector.h"
#include "bench/gui/BenchEditor.h"
#include "bench/gui/GuiBenchmarks.h"
#include "bench/gui/WorkSplit.h"
#include "app/Quellorin9750App.h"
#include "channellist/Quellorin9750View.h"
#include "database/ChannelDatabase.h"
#include "document/Quellorin9750Doc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "languages/WindowIds.h"
#include "panes/PropertiesWnd.h"
#include "panes/SatelliteWnd.h"
#include "panes/TransponderWnd.h"
#include "tree/LeftView.h"

#include <benchmark/benchmark.h>

#include <wx/cmdproc.h>
#include <wx/propgrid/propgrid.h>

#include <algorithm>
#include <vector>

namespace
{
using NodeKind = ISatelliteTree::NodeKind;

// Each name is both the registered benchmark and the key its work split and summary figure are
// filed under.
const char* const kShowSatellite = "Window/Tree/ShowSatellite";
const char* const kShowTransponder = "Window/Tree/ShowTransponder";
const char* const kShowProvider = "Window/Tree/ShowProvider";
const char* const kShowFavourites = "Window/Tree/ShowFavouriteList";
const char* const kDeleteTransponder = "Window/Tree/DeleteTransponder";
const char* const kDeleteSatellite = "Window/Tree/DeleteSatelliteTransponders";
const char* const kUndoDeleteSatellite = "Window/Tree/UndoDeleteSatelliteTransponders";
const char* const kNewTransponder = "Window/Tree/NewTransponder";
const char* const kRenameChannel = "Window/Pane/RenameChannel";
const char* const kFavouriteChannel = "Window/Pane/ChannelInFavouriteList";
const char* const kRenameSatellite = "Window/Pane/RenameSatellite";
const char* const kTransponderFrequency = "Window/Pane/TransponderFrequency";

// Sends a menu event with the window id that WindowIdOf maps the command id to, as coming from the
// main frame, through the main frame's own handlers, the same way a menu or ribbon click would
// arrive.
void Command(int id)
{
    wxCommandEvent event(wxEVT_MENU, WindowIdOf(id));
    event.SetEventObject(MainFrame());
    MainFrame()->ProcessWindowEvent(event);
}

// The editor with every satellite in the tree and all TV channels listed.
struct CTreeEditor
{
    // Turns satelliteOnlyActive off, rebuilds the tree so every satellite appears, fills the list
    // with all TV services, then flushes so each benchmark starts with the windows drawn.
    CTreeEditor()
    {
        if (!editor.Started())
            return;
        wxGetApp().settings.satelliteOnlyActive = 0;
        view = editor.Window().TreeView();
        view->Rebuild();
        editor.Window().ListView()->ShowAllServices(kTvList);
        CBenchEditor::Flush();
    }
    // The direct children of a node in tree order; empty when it has none.
    std::vector<wxTreeItemId> Children(const wxTreeItemId& parent) const
    {
        std::vector<wxTreeItemId> nodes;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId c = view->Tree()->GetFirstChild(parent, cookie); c.IsOk();
             c = view->Tree()->GetNextChild(parent, cookie))
            nodes.push_back(c);
        return nodes;
    }
    // The nodes of a kind, the ones with the most children first.
    std::vector<wxTreeItemId> Nodes(NodeKind kind) const
    {
        std::vector<wxTreeItemId> nodes;
        const wxTreeItemId root = kind == NodeKind::provider     ? view->ProvidersRoot()
                                  : kind == NodeKind::favourites ? view->FavouritesRoot()
                                                                 : view->SatellitesRoot();
        for (const wxTreeItemId& node : Children(root))
        {
            if (kind == NodeKind::transponder)
            {
                for (const wxTreeItemId& t : Children(node))
                    nodes.push_back(t);
            }
            else
            {
                nodes.push_back(node);
            }
        }
        std::stable_sort(nodes.begin(), nodes.end(),
                         [this](const wxTreeItemId& a, const wxTreeItemId& b)
                         {
                             return view->Tree()->GetChildrenCount(a, false) >
                                    view->Tree()->GetChildrenCount(b, false);
                         });
        return nodes;
    }
    // Chooses a node as the user does: the tree's selection event follows.
    void Choose(const wxTreeItemId& node)
    {
        // Selecting fires the tree's selection event; the flush lets the list and panes react and
        // draw.
        view->Tree()->SelectItem(node);
        CBenchEditor::Flush();
    }
    CQuellorin9750Doc& Document() const { return editor.Document(); }
    // The command processor's current command serves as a marker: a new step after an action shows
    // the action reached the document.
    const wxCommand* LastStep() const { return Document().GetCommandProcessor()->GetCurrentCommand(); }
    // Undoes one step at a time, flushing after each so the windows follow, until the marker is
    // current again or nothing more can be undone.
    void UndoTo(const wxCommand* step)
    {
        while (LastStep() != step && Document().CanUndo())
        {
            Document().Undo();
            CBenchEditor::Flush();
        }
    }

    CBenchEditor editor;
    CLeftView* view = nullptr;
};

// Marks the benchmark skipped when the editor did not start; callers return at once on false.
bool Started(benchmark::State& state, const CTreeEditor& bench)
{
    if (!bench.view)
        state.SkipWithError("the editor could not start");
    return bench.view != nullptr;
}

// Each operation a click on the next node of a kind (the busiest first).
void Show(benchmark::State& state, NodeKind kind, const char* name)
{
    // At most the eight busiest nodes are used, and at least two are needed so that consecutive
    // clicks choose different nodes.
    CTreeEditor bench;
    if (!Started(state, bench))
        return;
    std::vector<wxTreeItemId> nodes = bench.Nodes(kind);
    nodes.resize(std::min<size_t>(nodes.size(), 8));
    if (nodes.size() < 2)
    {
        state.SkipWithError("too few nodes of that kind");
        return;
    }
    size_t next = 0;
    int rows = 0;
    // The split must be built before the loop; its destructor at the end of the function turns the
    // collected clock and paint times into counters.
    CWorkSplit split(state, name);
    for (auto _ : state)
    {
        bench.Choose(nodes[next]);
        // Cycles through the nodes: with 8 nodes and 20 iterations the clicks go 0–7, 0–7, then
        // 0–3.
        next = (next + 1) % nodes.size();
        // The largest row count any click produced, reported as the "rows" counter.
        rows = std::max(rows, bench.editor.Window().ListView()->RowCount());
    }
    state.counters["rows"] = rows;
}

void ShowSatellite(benchmark::State& state)
{
    Show(state, NodeKind::satellite, kShowSatellite);
}
void ShowTransponder(benchmark::State& state)
{
    Show(state, NodeKind::transponder, kShowTransponder);
}
void ShowProvider(benchmark::State& state)
{
    Show(state, NodeKind::provider, kShowProvider);
}
void ShowFavourites(benchmark::State& state)
{
    Show(state, NodeKind::favourites, kShowFavourites);
}

// A command of the ribbon on the chosen node; with `timeUndo` the undo of
// what it did is timed instead of the command.
void TreeEdit(benchmark::State& state, NodeKind kind, int command, const char* name,
              bool timeUndo = false)
{
    CTreeEditor bench;
    if (!Started(state, bench))
        return;
    // One transponder is deleted before timing starts, the one sorted last, which has the fewest
    // children.
    if (command == ID_SATELLITE_NEW_TRANSPONDER)
    {
        // The full database uses every transponder slot: one is freed first.
        const std::vector<wxTreeItemId> transponders = bench.Nodes(NodeKind::transponder);
        bench.Choose(transponders.back());
        Command(ID_TRANSPONDER_DELETE);
        CBenchEditor::Flush();
    }
    CWorkSplit split(state, name);
    for (auto _ : state)
    {
        // Choosing the node is always untimed; without timeUndo only the command and its flush are
        // timed, with timeUndo only the undo is, and the command runs untimed.
        split.Pause();
        const wxCommand* before = bench.LastStep();
        // Found again each time: an undo may make the nodes anew.
        bench.Choose(bench.Nodes(kind).front());
        if (!timeUndo)
            split.Resume();
        Command(command);
        CBenchEditor::Flush();
        if (timeUndo)
            split.Resume();
        else
            split.Pause();
        // An unchanged current command means the command added no step, so there would be nothing
        // to undo and the run stops.
        if (bench.LastStep() == before)
        {
            state.SkipWithError("the command changed nothing");
            return;
        }
        // Undoing back to the marker restores the document, so every iteration starts from the
        // same database.
        bench.UndoTo(before);
        if (!timeUndo)
            split.Resume();
    }
}

void DeleteTransponder(benchmark::State& state)
{
    TreeEdit(state, NodeKind::transponder, ID_TRANSPONDER_DELETE, kDeleteTransponder);
}
void DeleteSatellite(benchmark::State& state)
{
    TreeEdit(state, NodeKind::satellite, ID_SATELLITE_DELETE_TRANSPONDERS, kDeleteSatellite);
}
void UndoDeleteSatellite(benchmark::State& state)
{
    TreeEdit(state, NodeKind::satellite, ID_SATELLITE_DELETE_TRANSPONDERS, kUndoDeleteSatellite, true);
}
void NewTransponder(benchmark::State& state)
{
    TreeEdit(state, NodeKind::satellite, ID_SATELLITE_NEW_TRANSPONDER, kNewTransponder);
}

// Changes a property as the user does in the grid: the grid's change
// event follows.
void Change(CPaneFrame& pane, int itemId, const wxVariant& value)
{
    // ChangePropertyValue, unlike a plain set, sends the grid's changed event, so the pane's
    // handler runs as for a user edit.
    pane.PropertyGrid()->ChangePropertyValue(pane.Item(itemId), value);
    CBenchEditor::Flush();
}

// A pane pointed at a record of the full database, then one field changed
// per operation, between two values.
void PaneChange(benchmark::State& state, const char* name, int itemId, const wxVariant& one,
                const wxVariant& other)
{
    CTreeEditor bench;
    if (!Started(state, bench))
        return;
    CQuellorin9750Doc& doc = bench.Document();
    const CChannelDatabase& db = doc.Db();
    // Service 5000, its transponder and that transponder's satellite are made current, and the
    // panes are shown for the active document, so each pane shows one record of it.
    const CServiceData* service = &db.services[5000];
    const CTransponderData* transponder = &db.transponders[service->TransponderIndex()];
    const CSatelliteData* satellite = db.satellites.SatelliteOf(*transponder);
    doc.SetCurrent({service, transponder, satellite});
    MainFrame()->ShowPanesForActiveDocument();
    CBenchEditor::Flush();
    CPaneFrame* pane = nullptr;
    // The field id picks the pane: the satellite name goes to the satellite pane, the frequency to
    // the transponder pane, any other id to the properties pane.
    if (itemId == CSatelliteWnd::kName)
        pane = &MainFrame()->SatellitePane();
    else if (itemId == CTransponderWnd::kFrequency)
        pane = &MainFrame()->TransponderPane();
    else
        pane = &MainFrame()->PropertiesPane();
    // A null item means the chosen pane has no property for this id.
    if (!pane->Item(itemId))
    {
        state.SkipWithError("the pane shows no such field");
        return;
    }
    // Alternates the two values, one, other, one, …, so each change differs from what the field
    // shows; nothing is undone, so each iteration adds a step to the history.
    bool first = true;
    CWorkSplit split(state, name);
    for (auto _ : state)
    {
        const wxCommand* before = bench.LastStep();
        Change(*pane, itemId, first ? one : other);
        first = !first;
        // No new step means the change did not reach the document.
        if (bench.LastStep() == before)
        {
            state.SkipWithError("the change reached no record");
            return;
        }
    }
}

void RenameChannel(benchmark::State& state)
{
    PaneChange(state, kRenameChannel, CPropertiesWnd::kName, wxString("Renamed channel"),
               wxString("Channel renamed"));
}
void FavouriteChannel(benchmark::State& state)
{
    // Field kFavourite1 + 1, toggled between true and false.
    PaneChange(state, kFavouriteChannel, CPropertiesWnd::kFavourite1 + 1, true, false);
}
void RenameSatellite(benchmark::State& state)
{
    PaneChange(state, kRenameSatellite, CSatelliteWnd::kName, wxString("AAA renamed"),
               wxString("ZZZ renamed"));
}
void TransponderFrequency(benchmark::State& state)
{
    PaneChange(state, kTransponderFrequency, CTransponderWnd::kFrequency, wxString("10700"),
               wxString("12700"));
}

// Show and pane benchmarks are registered with 20 iterations; tree edits, which also undo each
// time, with 10.
const bool registered = []
{
    const struct
    {
        const char* name;
        void (*run)(benchmark::State&);
        int iterations;
    } benchmarks[] = {
        {kShowSatellite, ShowSatellite, 20},
        {kShowTransponder, ShowTransponder, 20},
        {kShowProvider, ShowProvider, 20},
        {kShowFavourites, ShowFavourites, 20},
        {kDeleteTransponder, DeleteTransponder, 10},
        {kDeleteSatellite, DeleteSatellite, 10},
        {kUndoDeleteSatellite, UndoDeleteSatellite, 10},
        {kNewTransponder, NewTransponder, 10},
        {kRenameChannel, RenameChannel, 20},
        {kFavouriteChannel, FavouriteChannel, 20},
        {kRenameSatellite, RenameSatellite, 20},
        {kTransponderFrequency, TransponderFrequency, 20},
    };
    for (const auto& b : benchmarks)
        RegisterWindowBenchmark(b.name, b.run, b.iterations);
    return AddGuiTargetSummary(
        [](const CTimeCollector& times)
        {
            // Each pair is the printed label and the benchmark name its figures are read under.
            PrintInteractionFigures(times, {
                                               {"click on a satellite: its channels shown", kShowSatellite},
                                               {"click on a transponder", kShowTransponder},
                                               {"click on a provider", kShowProvider},
                                               {"click on a favourite list", kShowFavourites},
                                               {"delete a transponder (tree)", kDeleteTransponder},
                                               {"delete a satellite's transponders and channels", kDeleteSatellite},
                                               {"undo of that delete", kUndoDeleteSatellite},
                                               {"a new transponder on a satellite", kNewTransponder},
                                               {"rename a channel in its pane", kRenameChannel},
                                               {"a channel put in a favourite list (pane)", kFavouriteChannel},
                                               {"rename a satellite in its pane", kRenameSatellite},
                                               {"a transponder's frequency changed (pane)", kTransponderFrequency},
                                           });
        });
}();
} // namespace
