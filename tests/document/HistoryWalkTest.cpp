// Random sequences of the real editing commands with saves and walks
// through the undo history in between, on a history small enough to lose
// its oldest steps. After every walk the tables, everything derived from
// them and the modified flag must be what the same bytes give when read
// afresh. A failure names its seed; QUELLORIN_SEED runs that sequence again.
#include "AppFixture.h"
#include "EveryKindDatabase.h"
#include "ListSteps.h"

#include "channellist/Quellorin9750View.h"
#include "channellist/VerschiebenAufPosDlg.h"
#include "database/ChannelDatabase.h"
#include "database/DatabaseFile.h"
#include "database/RecordText.h"
#include "document/EditCommand.h"
#include "document/EditHistory.h"
#include "document/Quellorin9750Doc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "languages/ResourceIds.h"
#include "panes/PropertiesWnd.h"
#include "panes/SatelliteWnd.h"
#include "panes/TransponderWnd.h"
#include "tree/LeftView.h"

#include <wx/filefn.h>
#include <wx/propgrid/propgrid.h>

#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace
{
using HistoryWalk = AppFixture;

// Folds each byte into a 64-bit value in order (xor, then multiply, wrapping modulo 2^64). Equal
// byte vectors always give equal values, so it stands for the bytes as a map key. Different
// vectors can in principle collide.
uint64_t Fingerprint(const std::vector<uint8_t>& bytes)
{
    uint64_t hash = 1469598103934665603ull;
    for (uint8_t b : bytes)
        hash = (hash ^ b) * 1099511628211ull;
    return hash;
}

// What the windows and the tables show beyond the bytes.
struct CDerived
{
    // Which part differs, for the report.
    std::string Difference(const CDerived& o) const
    {
        // Index of the first position where the two sequences differ. If one is a prefix of the
        // other, it returns the shorter length, e.g. sizes 5 and 7 that agree on five elements
        // give 5.
        auto first = [](const auto& a, const auto& b)
        {
            const size_t n = std::min(a.size(), b.size());
            for (size_t i = 0; i < n; ++i)
                if (!(a[i] == b[i]))
                    return i;
            return n;
        };
        // Parts are checked in a fixed order and only the first difference is reported. An empty
        // string means equal, which the test compares against "".
        if (active != o.active)
            return "satellite activity at " + std::to_string(first(active, o.active));
        if (ordinals != o.ordinals)
            return "numbering at " + std::to_string(first(ordinals, o.ordinals));
        if (nodes != o.nodes)
        {
            const size_t i = first(nodes, o.nodes);
            // An index past the end of either side prints "-" for that side, e.g. when one tree
            // has an extra node.
            return "tree node " + std::to_string(i) + ": " +
                   std::string((i < nodes.size() ? nodes[i] : wxString("-")).utf8_str()) + " / " +
                   std::string((i < o.nodes.size() ? o.nodes[i] : wxString("-")).utf8_str());
        }
        if (rows != o.rows)
        {
            const size_t i = first(rows, o.rows);
            return "row " + std::to_string(i) + ": " +
                   std::string((i < rows.size() ? rows[i] : wxString("-")).utf8_str()) + " / " +
                   std::string((i < o.rows.size() ? o.rows[i] : wxString("-")).utf8_str());
        }
        return "";
    }

    std::vector<int> active;
    std::vector<int> ordinals;
    std::vector<wxString> nodes;
    std::vector<wxString> rows;
    bool operator==(const CDerived& o) const
    {
        return active == o.active && ordinals == o.ordinals && nodes == o.nodes && rows == o.rows;
    }
};

// Flattens the tree depth first, in child order, indenting two spaces per level. Two trees then
// give equal vectors only if they agree in both text and nesting.
void NodesOf(wxTreeCtrl* tree, const wxTreeItemId& parent, const wxString& indent,
             std::vector<wxString>& out)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = tree->GetFirstChild(parent, cookie); c.IsOk();
         c = tree->GetNextChild(parent, cookie))
    {
        out.push_back(indent + tree->GetItemText(c));
        NodesOf(tree, c, indent + "  ", out);
    }
}

// Of the active document window; its list shows all channels of each kind.
CDerived DerivedOfActive()
{
    CChildFrame* child = MainFrame()->ActiveDocumentWindow();
    const CChannelDatabase& db = child->Document()->Db();
    CDerived d;
    for (const CSatelliteData* s : db.satellites)
        d.active.push_back(s->active);
    d.ordinals = db.services.ServiceOrdinals();
    NodesOf(child->TreeView()->Tree(), child->TreeView()->Tree()->GetRootItem(), "", d.nodes);
    CQuellorin9750View* list = child->ListView();
    for (int kind : {kTvList, kRadioList})
    {
        // `ShowAllServices` switches the visible list. After this call the list shows radio,
        // whatever it showed before.
        list->ShowAllServices(kind);
        for (int row = 0; row < list->RowCount(); ++row)
        {
            wxString text;
            for (long column = 0; column < CQuellorin9750View::kColumnCount; ++column)
                text += list->CellText(row, column) + "|";
            d.rows.push_back(text);
        }
    }
    return d;
}

class CWalk
{
  public:
    CWalk(AppFixture& f, uint32_t seed) : f(f), random(seed) {}

    // Uniform in [0, count-1], drawn from the seeded engine, so one seed always gives the same
    // walk. `count` must be at least 1.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    // `Pick(100)` gives one of 100 values, so `Chance(20)` is true for 20 of them.
    bool Chance(int percent) { return Pick(100) < percent; }

    CQuellorin9750View* List() { return MainFrame()->ActiveDocumentWindow()->ListView(); }
    CLeftView* Tree() { return MainFrame()->ActiveDocumentWindow()->TreeView(); }

    // Some rows of what the list shows, at most the first twelve (on screen).
    bool SelectSomeRows(int most = 3)
    {
        // Rows are taken only from the first twelve, which the drag and drop helpers can reach on
        // screen.
        const int count = std::min(List()->RowCount(), 12);
        if (count == 0)
            return false;
        std::vector<int> rows;
        const int first = Pick(count);
        // The selection is contiguous and never runs past the last counted row. With count 12,
        // first 10 and most 3, it picks 1 or 2 rows (10 to 11).
        const int n = 1 + Pick(std::min(most, count - first));
        for (int r = first; r < first + n; ++r)
            rows.push_back(r);
        SelectRows(rows);
        return true;
    }
    void ShowAllOfAKind()
    {
        List()->ShowAllServices(Chance(70) ? kTvList : kRadioList);
        f.Flush();
    }
    // A satellite node of the tree, or one of its transponders.
    wxTreeItemId SomeNode(bool transponder)
    {
        wxTreeCtrl* tree = Tree()->Tree();
        std::vector<wxTreeItemId> satellites;
        wxTreeItemIdValue cookie;
        for (wxTreeItemId c = tree->GetFirstChild(Tree()->SatellitesRoot(), cookie); c.IsOk();
             c = tree->GetNextChild(Tree()->SatellitesRoot(), cookie))
            satellites.push_back(c);
        // Returns an invalid id when there is nothing to pick; callers check `IsOk` before use.
        if (satellites.empty())
            return wxTreeItemId();
        const wxTreeItemId satellite =
            satellites[static_cast<size_t>(Pick(static_cast<int>(satellites.size())))];
        if (!transponder)
            return satellite;
        std::vector<wxTreeItemId> transponders;
        for (wxTreeItemId c = tree->GetFirstChild(satellite, cookie); c.IsOk();
             c = tree->GetNextChild(satellite, cookie))
            transponders.push_back(c);
        return transponders.empty()
                   ? wxTreeItemId()
                   : transponders[static_cast<size_t>(Pick(static_cast<int>(transponders.size())))];
    }
    void ChangeInPane(CPaneFrame& pane, int itemId, const wxVariant& value)
    {
        // A property the pane does not show, e.g. for no selection, is skipped.
        // `ChangePropertyValue` goes through the grid's change events, as if the user had edited
        // it.
        if (wxPGProperty* property = pane.Item(itemId))
        {
            pane.PropertyGrid()->ChangePropertyValue(property, value);
            f.Flush();
        }
    }

    // One user action, chosen at random.
    std::string Act()
    {
        // Fourteen outcomes: 0 to 12 are the cases below, and 13 falls to `default`. The returned
        // label goes into the failure trace.
        switch (Pick(14))
        {
        case 0:
            ShowAllOfAKind();
            if (SelectSomeRows())
                f.Command(ID_CHANNEL_DELETE);
            return "delete";
        case 1:
            ShowAllOfAKind();
            if (Chance(50))
                SelectSomeRows(1);
            f.Command(ID_CHANNEL_NEW);
            return "new";
        case 2:
            ShowAllOfAKind();
            if (SelectSomeRows())
            {
                // The target is a 1-based position from 1 to the row count. `max` keeps the `Pick`
                // argument at least 1.
                const int to = 1 + Pick(std::max(List()->RowCount(), 1));
                // The dialog hook stays set after this action. It answers the move dialog with the
                // position and cancels any other dialog.
                f.dialogs = [to](wxDialog& dialog)
                {
                    auto* move = dynamic_cast<CVerschiebenAufPosDlg*>(&dialog);
                    if (!move)
                        return static_cast<int>(wxID_CANCEL);
                    move->SetChannelPosition(to);
                    return static_cast<int>(wxID_OK);
                };
                f.Command(ID_MOVE_TO_POSITION);
            }
            return "move";
        case 3:
            ShowAllOfAKind();
            if (SelectSomeRows() && List()->RowCount() > 1)
                DragSelectedTo(RowOnScreen(Pick(std::min(List()->RowCount(), 12))));
            return "drag";
        case 4:
            ShowAllOfAKind();
            if (SelectSomeRows())
                f.Command(ID_FAVOURITES_TOGGLE_1 + Pick(4));
            return "favourite";
        case 5:
            ShowAllOfAKind();
            if (SelectSomeRows())
                DragSelectedTo(NodeOnScreen(FavouriteNode(1 + Pick(4))));
            return "drop on a favourite list";
        case 6:
            ShowAllOfAKind();
            if (SelectSomeRows())
                f.Command(Chance(50) ? ID_FAVOURITES_REMOVE_ALL
                                     : (Chance(50) ? ID_MARK : ID_UNMARK));
            return "favourites or mark";
        case 7:
            ShowAllOfAKind();
            if (SelectSomeRows())
                f.Command(Chance(50) ? ID_EDIT_CUT : ID_EDIT_COPY);
            return "cut or copy";
        case 8:
            ShowAllOfAKind();
            if (Chance(50))
                SelectSomeRows(1);
            f.Command(ID_EDIT_PASTE);
            return "paste";
        case 9:
        {
            const wxTreeItemId node = SomeNode(false);
            if (node.IsOk())
            {
                ChooseNode(node);
                f.Command(Chance(70) ? ID_SATELLITE_NEW_TRANSPONDER
                                     : ID_SATELLITE_DELETE_TRANSPONDERS);
            }
            return "tree: satellite";
        }
        case 10:
        {
            const wxTreeItemId node = SomeNode(true);
            if (node.IsOk())
            {
                ChooseNode(node);
                const int commands[] = {ID_TRANSPONDER_DELETE, ID_TRANSPONDER_DELETE_CHANNELS,
                                        ID_TREE_NEW_CHANNEL};
                f.Command(commands[Pick(3)]);
            }
            return "tree: transponder";
        }
        case 11:
        {
            ShowAllOfAKind();
            if (!SelectSomeRows(1))
                return "pane: channel";
            // The panes follow the channel as after a click on its row.
            List()->SelectService(List()->SelectedServices().front());
            f.Flush();
            switch (Pick(3))
            {
            case 0:
                ChangeInPane(MainFrame()->PropertiesPane(), CPropertiesWnd::kName,
                             wxString::Format("Walk %d", Pick(1000)));
                break;
            case 1:
                ChangeInPane(MainFrame()->PropertiesPane(), CPropertiesWnd::kMarked,
                             wxVariant(Chance(50)));
                break;
            default:
                ChangeInPane(MainFrame()->PropertiesPane(), CPropertiesWnd::kFavourite1 + Pick(4),
                             wxVariant(Chance(50)));
                break;
            }
            return "pane: channel";
        }
        case 12:
        {
            const wxTreeItemId node = SomeNode(true);
            if (!node.IsOk())
                return "pane: transponder or satellite";
            ChooseNode(node);
            if (Chance(50))
                ChangeInPane(MainFrame()->TransponderPane(), CTransponderWnd::kFrequency,
                             wxVariant(10700L + Pick(2000)));
            else
                ChangeInPane(MainFrame()->SatellitePane(), CSatelliteWnd::kName,
                             wxString::Format("Sat %d", Pick(1000)));
            return "pane: transponder or satellite";
        }
        default:
            f.Command(Chance(50) ? ID_REMOVE_UNUSED_TRANSPONDERS
                                 : ID_REMOVE_UNUSED_TRANSPONDERS_TREE);
            return "remove unused transponders";
        }
    }

    AppFixture& f;
    std::mt19937 random;
};

// The test command runs fixed sequences: the first, and those that once
// showed a fault. QUELLORIN_SEED=random (or a number) runs another instead.
std::vector<uint32_t> SeedsOfThisRun()
{
    // With no variable set, the fixed seeds run. "random" draws one seed from the system. Any
    // other text is read as a decimal number; text with no digits reads as 0.
    const char* given = std::getenv("QUELLORIN_SEED");
    if (!given)
        return {1,
                // A new channel before a selected one of the other list
                // carried a slot across the lists' border.
                1165560893};
    if (std::string(given) == "random")
        return {std::random_device{}()};
    return {static_cast<uint32_t>(std::strtoul(given, nullptr, 10))};
}

class HistoryWalkSeeds : public AppFixture, public testing::WithParamInterface<uint32_t>
{
};
// Registers one run of the test below for each seed.
INSTANTIATE_TEST_SUITE_P(Seeds, HistoryWalkSeeds, testing::ValuesIn(SeedsOfThisRun()));

TEST_P(HistoryWalkSeeds, RandomEditsUndoAndRedoAlwaysGiveWhatTheSameBytesGiveReadAfresh)
{
    const uint32_t seed = GetParam();
    SCOPED_TRACE(testing::Message()
                 << "seed " << seed << " (run again with QUELLORIN_SEED=" << seed << ")");
    const wxString original = TempPath("every-kind.cdb");
    WriteEveryKindDatabase(original);
    ASSERT_TRUE(Start());
    // Every question is answered yes, and every other dialog is cancelled unless an action sets
    // its own hook.
    answer = wxYES;
    dialogs = [](wxDialog&) { return static_cast<int>(wxID_CANCEL); };
    CQuellorin9750Doc* doc = OpenDocument(original);
    ASSERT_NE(doc, nullptr);
    // A few steps' worth: the oldest steps go.
    doc->History().SetBudget(256u << 10);

    // Files of the states read afresh, by their bytes' fingerprint. Each
    // file gets a name of its own: a state saved twice must not leave a
    // name free that a later state then overwrites.
    std::map<uint64_t, wxString> files;
    int fileNumber = 0;
    // Opens a copy of the file stored for that fingerprint under a name never used before, reads
    // what its window shows, and force-closes it again. The comparison is with what the bytes give
    // when read afresh.
    auto derivedAfresh = [&](uint64_t fingerprint)
    {
        const wxString copy = TempPath(wxString::Format("afresh-%d.cdb", ++fileNumber));
        wxCopyFile(files.at(fingerprint), copy);
        CQuellorin9750Doc* fresh = OpenDocument(copy);
        EXPECT_NE(fresh, nullptr);
        const CDerived d = DerivedOfActive();
        fresh->GetDocumentManager()->CloseDocument(fresh, true);
        Flush();
        return d;
    };
    const std::vector<uint8_t> loaded = BuildBody(doc->Db());
    files[Fingerprint(loaded)] = original;
    // `saved` is the fingerprint of the bytes last written to or read from disk. It drives the
    // expected modified flag.
    uint64_t saved = Fingerprint(loaded);
    // The fingerprints of the states along the history's branch since the
    // file was read; `at` is the one the tables are in.
    std::vector<uint64_t> branch{saved};
    size_t at = 0;
    // Set once an undo to the start stops above the first state, showing the history budget
    // dropped the oldest steps.
    bool trimmed = false;

    CWalk walk(*this, seed);
    auto now = [doc] { return Fingerprint(BuildBody(doc->Db())); };
    // The tables must be in the state recorded at `at`. The modified flag must be set exactly when
    // those bytes differ from the last saved ones, e.g. after undoing back to the saved state the
    // flag must clear.
    auto checkState = [&](const char* where)
    {
        const uint64_t state = now();
        EXPECT_EQ(state, branch[at]) << where;
        EXPECT_EQ(doc->IsModified(), state != saved) << where << ": modified flag";
    };
    auto save = [&]
    {
        // The counter is shared with the afresh copies, so every file gets its own name. A later
        // save of the same bytes only repoints that fingerprint's entry.
        const wxString path = TempPath(wxString::Format("saved-%d.cdb", ++fileNumber));
        ASSERT_TRUE(doc->OnSaveDocument(path));
        saved = now();
        files[saved] = path;
    };

    // Six rounds; a failure ends the walk early.
    for (int round = 0; round < 6 && !HasFailure(); ++round)
    {
        // Two to seven actions per round.
        const int actions = 2 + walk.Pick(6);
        for (int a = 0; a < actions && !HasFailure(); ++a)
        {
            // A changed serial of the current command means the action added a step. Actions that
            // did nothing leave the branch as it is.
            const uint64_t before = CEditCommand::SerialOf(doc->History().GetCurrentCommand());
            const std::string what = walk.Act();
            Flush();
            SCOPED_TRACE(what);
            const uint64_t after = CEditCommand::SerialOf(doc->History().GetCurrentCommand());
            if (after != before)
            {
                // A new step drops whatever could have been redone. E.g. with branch [A,B,C] and
                // `at` 1, a new step D leaves [A,B,D] with `at` 2.
                branch.resize(at + 1);
                branch.push_back(now());
                ++at;
            }
            checkState("after an action");
            if (walk.Chance(20))
                save();
        }
        const std::vector<uint8_t> final = BuildBody(doc->Db());
        // The undo and redo below must return to this index and these bytes.
        const size_t end = at;
        // A walk back and forth.
        for (int step = walk.Pick(5); step > 0 && doc->CanUndo(); --step)
        {
            Command(ID_EDIT_UNDO);
            --at;
            checkState("after undo");
        }
        for (int step = walk.Pick(5); step > 0 && doc->CanRedo(); --step)
        {
            Command(ID_EDIT_REDO);
            ++at;
            checkState("after redo");
        }
        // To the start and back to the end.
        while (doc->CanUndo() && !HasFailure())
        {
            Command(ID_EDIT_UNDO);
            --at;
            checkState("undoing to the start");
        }
        // Nothing is left to undo, yet `at` is above 0: steps before the kept history have gone,
        // so the start bytes cannot be compared.
        if (at > 0)
        {
            trimmed = true;
        }
        else
        {
            EXPECT_EQ(BuildBody(doc->Db()), loaded) << "undone to the start: the bytes read";
        }
        // The windows are compared only when these exact bytes were read or saved earlier, since
        // only then is there a file to read afresh.
        if (files.count(now()))
        {
            const CDerived shown = DerivedOfActive();
            EXPECT_EQ(shown.Difference(derivedAfresh(now())), "") << "at the start";
        }
        while (doc->CanRedo() && !HasFailure())
        {
            Command(ID_EDIT_REDO);
            ++at;
            checkState("redoing to the end");
        }
        EXPECT_EQ(at, end);
        EXPECT_EQ(BuildBody(doc->Db()), final)
            << "redone to the end: the bytes after the last step";
        // The end state is saved if it has no file yet, so the final comparison always has one.
        if (!files.count(now()))
            save();
        const CDerived shown = DerivedOfActive();
        EXPECT_EQ(shown.Difference(derivedAfresh(now())), "") << "at the end";
    }
    EXPECT_TRUE(trimmed || HasFailure()) << "the budget is small enough to lose steps";
}

TEST_F(HistoryWalk, TheWindowTestDatabaseHoldsEveryKindOfRecordAndFlag)
{
    const wxString path = TempPath("every-kind.cdb");
    WriteEveryKindDatabase(path);
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = OpenDocument(path);
    ASSERT_NE(doc, nullptr);
    const CChannelDatabase& db = doc->Db();
    int scrambled[2] = {};
    int marked = 0;
    int favourites[4] = {};
    std::set<int> networks;
    for (const CServiceData* s : db.services)
    {
        if (!s->IsUsed())
            continue;
        // The index is 1 for television channels and 0 for all others, counting scrambled channels
        // of each kind.
        scrambled[s->listKind == kTvList] += s->scrambled();
        marked += s->marked();
        for (int list = 0; list < 4; ++list)
            favourites[list] += (s->favourites() >> list) & 1;
        networks.insert(s->networkRef());
    }
    EXPECT_GT(scrambled[0], 0) << "radio";
    EXPECT_GT(scrambled[1], 0) << "television";
    EXPECT_GT(marked, 0);
    for (int count : favourites)
        EXPECT_GT(count, 0);
    EXPECT_GT(networks.size(), 3u) << "providers";
    bool west = false, east = false, unused = false;
    for (const CSatelliteData* s : db.satellites)
    {
        west |= s->active && s->westFlag();
        east |= s->active && !s->westFlag();
        // A satellite in use but not active; the two lines above it require an active satellite on
        // each side.
        unused |= s->IsUsed() && !s->active;
    }
    EXPECT_TRUE(west && east && unused);
}
} // namespace
