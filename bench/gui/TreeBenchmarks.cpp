// Building the satellite tree for the built-in and for a full database, and
// sorting its satellites again, each beside a naive way measured in the
// same run: every transponder node inserted at its place by a walk over its
// siblings, every label measured with a drawing context of its own, the
// tree drawn as it grows; and a re-sort that builds the tree anew.
#include "bench/TimeCollector.h"
#include "bench/gui/BenchEditor.h"
#include "bench/gui/GuiBenchmarks.h"
#include "database/RecordText.h"
#include "app/Quellorin9750App.h"
#include "document/Quellorin9750Doc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "tree/LeftView.h"
#include "tree/SatelliteTreeLabel.h"

#include <benchmark/benchmark.h>
#include <wx/dcclient.h>
#include <wx/frame.h>

namespace
{
// Target for one tree build, in milliseconds; the summary prints the built-in and the full build's
// time per iteration against it, each beside its naive figure.
constexpr double kBuildTargetMs = 200.0;
// Target for one re-sort of the satellites, ten times tighter than a build; only the "sorted
// again" summary line uses it.
constexpr double kResortTargetMs = 20.0;
// Each of these strings is both the name a benchmark is registered under and the key the summary
// reads its time by, so the two uses must stay identical.
const char* const kBuildBuiltin = "Window/TreeBuildBuiltin";
const char* const kBuildBuiltinNaive = "Window/TreeBuildBuiltin (naive)";
const char* const kBuildFull = "Window/TreeBuildFull";
const char* const kBuildFullNaive = "Window/TreeBuildFull (naive)";
const char* const kResort = "Window/TreeResortSatellites";
const char* const kResortNaive = "Window/TreeResortSatellites (rebuild, naive)";

// The editor with every satellite listed, on the full database or on a new
// document (the built-in one).
struct CTreeBench
{
    // When the editor does not start, the constructor returns early and leaves view null, which
    // every caller checks before timing anything.
    explicit CTreeBench(bool builtin)
    {
        if (!editor.Started())
            return;
        // Setting satelliteOnlyActive to 0 before the tree is read makes the tree list every
        // satellite, not only some of them.
        wxGetApp().settings.satelliteOnlyActive = 0;
        if (builtin)
        {
            // For the built-in case a fresh document is created and the events it posts are
            // flushed, so that the window read on the next line is the new document's window.
            MainFrame()->GetDocumentManager()->CreateDocument("", wxDOC_NEW);
            CBenchEditor::Flush();
        }
        // Stays nullptr unless the editor started; the benchmarks treat a null view as the failure
        // signal.
        view = MainFrame()->ActiveDocumentWindow()->TreeView();
    }
    CBenchEditor editor;
    CLeftView* view = nullptr;
};

// Each iteration rebuilds the document window's tree and flushes, so the drawing the rebuild
// causes is counted too.
void Build(benchmark::State& state, bool builtin)
{
    CTreeBench bench(builtin);
    if (!bench.view)
    {
        state.SkipWithError("the editor could not start");
        return;
    }
    for (auto _ : state)
    {
        bench.view->Rebuild();
        CBenchEditor::Flush();
    }
    // The recursive count minus the direct count leaves the nodes below the satellite nodes; for
    // example, 3 satellites with 10 transponders each give 33 - 3 = 30.
    state.counters["transponders"] = static_cast<double>(
        bench.view->Tree()->GetChildrenCount(bench.view->SatellitesRoot(), true) -
        bench.view->Tree()->GetChildrenCount(bench.view->SatellitesRoot(), false));
}

// The tree as a first attempt would build it.
void NaiveBuild(wxTreeCtrl& tree, const CChannelDatabase& db)
{
    // Clears the tree and builds the root again, so every call starts from an empty tree.
    tree.DeleteAllItems();
    const wxTreeItemId root = tree.AddRoot("");
    const wxTreeItemId satellites = tree.AppendItem(root, "Satellites");
    for (const CSatelliteData* s : db.satellites)
    {
        // The width callback opens a new client drawing context and sets the font for every label
        // it measures, and returns the text's width in pixels.
        const std::string label =
            SatelliteTreeLabel(*s,
                               [&tree](const std::string& text)
                               {
                                   wxClientDC dc(&tree);
                                   dc.SetFont(tree.GetFont());
                                   return dc.GetTextExtent(wxString::FromUTF8(text)).x;
                               });
        // A satellite whose label comes back empty is skipped together with all its transponders.
        if (label.empty())
            continue;
        const wxTreeItemId node = tree.AppendItem(satellites, wxString::FromUTF8(label));
        // Every transponder is scanned once per satellite, so the work grows with satellites times
        // transponders.
        for (const CTransponderData* t : db.transponders)
        {
            if (!SamePosition(t->satPosition(), s->positionTenths(), s->westFlag()))
                continue;
            const wxString text = wxString::FromUTF8(TransponderLabel(*t));
            // Walks the siblings in order and stops at the first one that compares greater,
            // ignoring case; the new node goes after the last one that did not. Children "A", "C"
            // and new text "B": previous becomes "A", "C" stops the walk, giving A, B, C. Equal
            // texts land after the existing ones, and with no smaller sibling the node is
            // prepended.
            wxTreeItemId previous;
            wxTreeItemIdValue cookie;
            for (wxTreeItemId c = tree.GetFirstChild(node, cookie); c.IsOk();
                 c = tree.GetNextChild(node, cookie))
            {
                if (tree.GetItemText(c).CmpNoCase(text) > 0)
                    break;
                previous = c;
            }
            if (previous.IsOk())
                tree.InsertItem(node, previous, text);
            else
                tree.PrependItem(node, text);
        }
    }
    const wxTreeItemId providers = tree.AppendItem(root, "Providers");
    // At most the first 255 networks are read, and unnamed ones are left out; the providers are
    // sorted once, after all of them are added.
    for (int i = 0; i < std::min(db.networks.GetCount(), 255); ++i)
    {
        const std::string name = NetworkName(db.networks[i]);
        if (!name.empty())
            tree.AppendItem(providers, wxString::FromUTF8(name));
    }
    tree.SortChildren(providers);
    const wxTreeItemId favourites = tree.AppendItem(root, "Favourites");
    for (const CFavoritenInfo* list : db.favouriteLists)
        tree.AppendItem(favourites, wxString::FromUTF8(list->name));
    // Satellites and favourites are expanded, providers stay closed.
    tree.Expand(satellites);
    tree.Expand(favourites);
}

void BuildNaive(benchmark::State& state, bool builtin)
{
    CTreeBench bench(builtin);
    if (!bench.view)
    {
        state.SkipWithError("the editor could not start");
        return;
    }
    // A tree of the same kind and size as the document window's, shown.
    wxWindow* window = bench.view->Tree();
    // A separate top-level frame of the document tree's size holds a tree with the same window
    // style; it is shown so that its drawing is part of each iteration.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "naive", wxDefaultPosition, window->GetSize());
    auto* tree = new wxTreeCtrl(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                bench.view->Tree()->GetWindowStyle());
    frame->Show();
    CBenchEditor::Flush();
    // The naive tree is built from the same database the document window's tree shows.
    const CChannelDatabase& db = bench.view->Document()->Db();
    for (auto _ : state)
    {
        NaiveBuild(*tree, db);
        CBenchEditor::Flush();
    }
    // The frame is destroyed and the queue flushed before the editor goes out of scope.
    frame->Destroy();
    CBenchEditor::Flush();
}

void BuildBuiltin(benchmark::State& state)
{
    Build(state, true);
}
void BuildBuiltinNaive(benchmark::State& state)
{
    BuildNaive(state, true);
}
void BuildFull(benchmark::State& state)
{
    Build(state, false);
}
void BuildFullNaive(benchmark::State& state)
{
    BuildNaive(state, false);
}

// Between name and position order, so that every sort moves the nodes.
void Resort(benchmark::State& state, bool rebuild)
{
    // Always runs on the full database.
    CTreeBench bench(false);
    if (!bench.view)
    {
        state.SkipWithError("the editor could not start");
        return;
    }
    // A reference into the settings, so toggling it changes the order the next re-sort or rebuild
    // reads.
    int& order = wxGetApp().settings.satelliteOrder;
    for (auto _ : state)
    {
        // Flips between 0 and 1, so consecutive sorts always move the nodes; any starting value
        // other than 0 becomes 0 first. The setting keeps its last value after the run.
        order = order == 0 ? 1 : 0;
        // The naive variant builds the whole tree anew instead of reordering the satellite nodes.
        rebuild ? bench.view->Rebuild() : bench.view->ResortSatellites();
        CBenchEditor::Flush();
    }
}

void ResortSatellites(benchmark::State& state)
{
    Resort(state, false);
}
void ResortByRebuild(benchmark::State& state)
{
    Resort(state, true);
}

// Runs during static initialisation, registering all six benchmarks with 10 iterations each; the
// flag holds what AddGuiTargetSummary returns.
const bool registered = []
{
    const struct
    {
        const char* name;
        void (*function)(benchmark::State&);
    } benchmarks[] = {{kBuildBuiltin, BuildBuiltin}, {kBuildBuiltinNaive, BuildBuiltinNaive},
                      {kBuildFull, BuildFull},       {kBuildFullNaive, BuildFullNaive},
                      {kResort, ResortSatellites},   {kResortNaive, ResortByRebuild}};
    for (const auto& b : benchmarks)
        RegisterWindowBenchmark(b.name, b.function, 10);
    return AddGuiTargetSummary(
        [](const CTimeCollector& times)
        {
            // Each line sets a measured time against its target and against its naive twin,
            // labelled "naive" or "rebuilt".
            PrintTarget("tree of the built-in database", times.SecondsPerIteration(kBuildBuiltin),
                        kBuildTargetMs, times.SecondsPerIteration(kBuildBuiltinNaive), "naive");
            PrintTarget("tree of a full database", times.SecondsPerIteration(kBuildFull),
                        kBuildTargetMs, times.SecondsPerIteration(kBuildFullNaive), "naive");
            PrintTarget("satellites sorted again (full database)",
                        times.SecondsPerIteration(kResort), kResortTargetMs,
                        times.SecondsPerIteration(kResortNaive), "rebuilt");
        });
}();
} // namespace
