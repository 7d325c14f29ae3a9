// Undo and redo of every editing command, and the history behind them.
#include "AppFixture.h"
#include "ExchangeSteps.h"
#include "ListSteps.h"
#include "UndoSteps.h"

#include "channellist/Quellorin9750View.h"
#include "channellist/VerschiebenAufPosDlg.h"
#include "database/DatabaseFile.h"
#include "database/RecordText.h"
#include "document/EditCommand.h"
#include "document/EditHistory.h"
#include "document/Quellorin9750Doc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "frame/StepTooltips.h"
#include "languages/ResourceIds.h"
#include "panes/ChannelSucheDlg.h"
#include "panes/PropertiesWnd.h"
#include "tree/LeftView.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace
{
using Undo = AppFixture;

// Checks undo and redo of the document's edits through the application fixture. A table gives each
// editing command a name, an optional setup and the action, and CheckUndoAndRedo runs every row on
// the one started application. Further tests cover the step names in the tooltips, the history
// each document keeps for itself, edits that change nothing, and where the saved state lies as
// steps are undone, redone and dropped. They also check that records windows show stay valid
// across edits. Two tests measure with the glibc allocator how much heap one step holds, and give
// a history a budget of two and a half steps.
void OffsetChannelNumbers(AppFixture&, CQuellorin9750Doc& doc)
{
    // Puts the first service's number out of order, so that the renumber command that follows has
    // something to change; otherwise it would make no step.
    doc.Edit("numbers off", [](CChannelDatabase& db) { db.services[0].setChannelNumber(77); });
}

// arte HD and phoenix HD.
void SelectTwo(AppFixture&, CQuellorin9750Doc&)
{
    SelectRows({3, 5});
}

// Das Erste HD and ZDF HD: marked, in favourite lists 1 and 2.
void SelectFirstTwo(AppFixture&, CQuellorin9750Doc&)
{
    SelectRows({0, 1});
}

void MoveToFirstPosition(AppFixture& f, CQuellorin9750Doc&)
{
    // The dialog handler answers the position dialog with position 1 and OK, so the command moves
    // the selection without a user.
    f.dialogs = [](wxDialog& dialog) {
        dynamic_cast<CVerschiebenAufPosDlg&>(dialog).SetChannelPosition(1);
        return static_cast<int>(wxID_OK);
    };
    f.Command(ID_MOVE_TO_POSITION);
}

// Chooses Astra 1 (19.2 E) in the tree as the user does, or one of its
// transponders whose label starts with `transponder`.
void ChooseInTree(AppFixture& f, const wxString& transponder = wxString())
{
    CLeftView* view = MainFrame()->ActiveDocumentWindow()->TreeView();
    wxTreeCtrl* tree = view->Tree();
    // Returns the first child whose label contains the text, or an invalid id when none does,
    // which the assert below turns into a failure.
    auto find = [tree](const wxTreeItemId& parent, const wxString& text) {
        wxTreeItemIdValue cookie;
        for (wxTreeItemId c = tree->GetFirstChild(parent, cookie); c.IsOk(); c = tree->GetNextChild(parent, cookie))
        {
            if (tree->GetItemText(c).Contains(text))
                return c;
        }
        return wxTreeItemId();
    };
    wxTreeItemId node = find(view->SatellitesRoot(), " Astra 1");
    if (!transponder.empty())
        node = find(node, transponder);
    ASSERT_TRUE(node.IsOk());
    tree->SelectItem(node);
    // Flush lets the tree's selection change reach the list before the command runs.
    f.Flush();
}

// Selects these slots' rows in the active window's list.
void SelectSlots(CQuellorin9750Doc& doc, std::initializer_list<int> slots)
{
    // Pointers into the document's service table, by slot, which the list view maps to its rows.
    std::vector<const CServiceData*> services;
    for (int slot : slots)
        services.push_back(&doc.Db().services[slot]);
    MainFrame()->ActiveDocumentWindow()->ListView()->SelectServices(services);
}

// ZDF HD and 3sat HD on the clipboard, Das Erste HD selected.
void CopyTwoChannels(AppFixture& f, CQuellorin9750Doc& doc)
{
    SelectSlots(doc, {1, 2});
    f.Command(ID_EDIT_COPY);
    SelectSlots(doc, {0});
}

// Every command that edits the tables has its row here.
const CUndoCase kUndoCases[] = {
    {"remove unused transponders", nullptr,
     [](AppFixture& f, CQuellorin9750Doc&) { f.Command(ID_REMOVE_UNUSED_TRANSPONDERS); }},
    {"remove unused transponders from the tree", nullptr,
     [](AppFixture& f, CQuellorin9750Doc&) { f.Command(ID_REMOVE_UNUSED_TRANSPONDERS_TREE); }},
    {"new transponder", [](AppFixture& f, CQuellorin9750Doc&) { ChooseInTree(f); },
     [](AppFixture& f, CQuellorin9750Doc&) { f.Command(ID_SATELLITE_NEW_TRANSPONDER); }},
    {"new channel on the transponder chosen in the tree",
     [](AppFixture& f, CQuellorin9750Doc&) { ChooseInTree(f, "11362 H"); },
     [](AppFixture& f, CQuellorin9750Doc&) { f.Command(ID_TREE_NEW_CHANNEL); }},
    {"delete the channels of a transponder", [](AppFixture& f, CQuellorin9750Doc&) { ChooseInTree(f, "11362 H"); },
     [](AppFixture& f, CQuellorin9750Doc&) { f.Command(ID_TRANSPONDER_DELETE_CHANNELS); }},
    {"delete a transponder", [](AppFixture& f, CQuellorin9750Doc&) { ChooseInTree(f, "11362 H"); },
     [](AppFixture& f, CQuellorin9750Doc&) { f.Command(ID_TRANSPONDER_DELETE); }},
    {"delete the transponders of a satellite", [](AppFixture& f, CQuellorin9750Doc&) { ChooseInTree(f); },
     [](AppFixture& f, CQuellorin9750Doc&) { f.Command(ID_SATELLITE_DELETE_TRANSPONDERS); }},
    {"renumber", OffsetChannelNumbers, [](AppFixture& f, CQuellorin9750Doc&) { f.Command(ID_RENUMBER); }},
    {"delete channels", SelectTwo, [](AppFixture& f, CQuellorin9750Doc&) { f.Command(ID_CHANNEL_DELETE); }},
    {"delete the last channel", [](AppFixture&, CQuellorin9750Doc&) { SelectRows({29}); },
     [](AppFixture&, CQuellorin9750Doc&) { PressListKey(WXK_DELETE); }},
    {"delete from a favourite list",
     [](AppFixture&, CQuellorin9750Doc&) {
         // Shows favourite list 1, so row 1 is a row of that list, not of the full list.
         ChooseNode(FavouriteNode(1));
         SelectRows({1});
     },
     [](AppFixture& f, CQuellorin9750Doc&) { f.Command(ID_CHANNEL_DELETE); }},
    {"new channel", nullptr, [](AppFixture& f, CQuellorin9750Doc&) { f.Command(ID_CHANNEL_NEW); }},
    {"new channel before the selection", SelectTwo,
     [](AppFixture& f, CQuellorin9750Doc&) { f.Command(ID_CHANNEL_NEW); }},
    {"toggle a favourite list", SelectTwo,
     [](AppFixture& f, CQuellorin9750Doc&) { f.Command(ID_FAVOURITES_TOGGLE_2); }},
    {"rows dropped on a favourite list", SelectTwo,
     [](AppFixture&, CQuellorin9750Doc&) { DragSelectedTo(NodeOnScreen(FavouriteNode(3))); }},
    {"remove from all favourites", SelectFirstTwo,
     [](AppFixture& f, CQuellorin9750Doc&) { f.Command(ID_FAVOURITES_REMOVE_ALL); }},
    {"mark", SelectTwo, [](AppFixture& f, CQuellorin9750Doc&) { f.Command(ID_MARK); }},
    {"remove the mark", SelectFirstTwo, [](AppFixture& f, CQuellorin9750Doc&) { f.Command(ID_UNMARK); }},
    {"move to position", SelectTwo, MoveToFirstPosition},
    {"drag rows", SelectTwo, [](AppFixture&, CQuellorin9750Doc&) { DragSelectedTo(RowOnScreen(8)); }},
    {"cut", [](AppFixture&, CQuellorin9750Doc& doc) { SelectSlots(doc, {1, 2, 5}); },
     [](AppFixture& f, CQuellorin9750Doc&) { f.Command(ID_EDIT_CUT); }},
    {"paste", CopyTwoChannels, [](AppFixture& f, CQuellorin9750Doc&) { f.Command(ID_EDIT_PASTE); }},
    {"paste that makes a transponder",
     [](AppFixture& f, CQuellorin9750Doc& doc) {
         // The copy comes first, so the clipboard holds the channels before their transponder's
         // frequency changes.
         CopyTwoChannels(f, doc);
         // The copied channels' transponder is no longer in the document.
         doc.Edit("frequency", [](CChannelDatabase& db) { db.transponders[778].setFrequency(12999); });
     },
     [](AppFixture& f, CQuellorin9750Doc&) { f.Command(ID_EDIT_PASTE); }},
    {"import a channel list", nullptr, ImportAList},
    {"apply the order of another database", nullptr, ApplyAReferenceOrder},
    {"remove duplicates", AddATwin, RemoveTheDuplicates},
};

TEST_F(Undo, EveryEditingCommandIsOneStepThatUndoAndRedoTakeBackAndRepeat)
{
    ASSERT_TRUE(Start());
    // One application runs every case, in the order of the table.
    for (const CUndoCase& c : kUndoCases)
        CheckUndoAndRedo(*this, c);
}

TEST_F(Undo, StepsAreNamedInTheTooltipsAndBelongToTheirDocument)
{
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* first = NewDocument();
    // An empty history gives empty tooltips; after one command the undo tooltip names that
    // command.
    EXPECT_EQ(StepTooltip(first, wxID_UNDO), "");
    Command(ID_REMOVE_UNUSED_TRANSPONDERS);
    EXPECT_EQ(StepTooltip(first, wxID_UNDO), "Undo remove unused transponders");
    EXPECT_EQ(StepTooltip(first, wxID_REDO), "");

    CQuellorin9750Doc* second = NewDocument();
    // The second document's window is active, and its empty history disables Undo although the
    // first document has a step.
    EXPECT_FALSE(CommandState(ID_EDIT_UNDO).first) << "the history is per document";
    EXPECT_FALSE(second->CanUndo());

    // Closing the second window makes the first document's window active again; Flush lets the
    // close complete.
    MainFrame()->ActiveDocumentWindow()->Close(true);
    Flush();
    ASSERT_EQ(MainFrame()->ActiveDocumentWindow()->Document(), first);
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(StepTooltip(first, wxID_REDO), "Redo remove unused transponders");
    // Undo restores the transponders the command removed, back to 2306.
    EXPECT_EQ(first->Db().StatisticsFigures().transponders, 2306);
}

TEST_F(Undo, NoDocumentWindowNoUndo)
{
    ASSERT_TRUE(Start());
    EXPECT_FALSE(CommandState(ID_EDIT_UNDO).first);
    EXPECT_FALSE(CommandState(ID_EDIT_REDO).first);
}

TEST_F(Undo, AChangeThatChangesNothingIsNoStep)
{
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = NewDocument();
    // Renumbering numbers already in order leaves the tables equal, so Edit returns false and
    // records no step.
    EXPECT_FALSE(doc->Edit("nothing", [](CChannelDatabase& db) { db.services.RenumberServices(); }));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(doc->CanUndo());
}

TEST_F(Undo, SavingMovesTheUnmodifiedStateAndANewStepEndsTheRedoBranch)
{
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = NewDocument();
    auto rename = [doc](const char* name) {
        doc->Edit(name, [name](CChannelDatabase& db) { SetServiceName(db.services[0], name); });
    };
    rename("A");
    rename("B");
    // Saving with B marks B as the unmodified state: undo to A is modified, and redo to B is
    // unmodified again.
    ASSERT_TRUE(doc->OnSaveDocument(TempPath("saved.cdb")));
    EXPECT_FALSE(doc->IsModified());
    doc->Undo();
    EXPECT_TRUE(doc->IsModified()) << "the file holds B";
    doc->Redo();
    EXPECT_FALSE(doc->IsModified());

    // Undo to A, then a new step C: the saved state B can no longer be
    // reached, whatever is undone or redone.
    doc->Undo();
    // C replaces the redo branch that held B, so no state left in the history equals the file.
    rename("C");
    EXPECT_FALSE(doc->CanRedo());
    doc->Undo();
    EXPECT_EQ(ServiceName(doc->Db().services[0]), "A");
    EXPECT_TRUE(doc->IsModified());
    // Undoing to the state before A is modified as well, because the saved state was B.
    doc->Undo();
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(Undo, OpeningGivesAnEmptyHistory)
{
    const wxString path = TempPath("channels.cdb");
    WriteBuiltinTo(path);
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = OpenDocument(path);
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(doc->CanUndo());
    Command(ID_REMOVE_UNUSED_TRANSPONDERS);
    EXPECT_TRUE(doc->CanUndo());
    // Reading the file again is no step and forgets the others.
    ASSERT_TRUE(doc->OnOpenDocument(path));
    Flush();
    EXPECT_FALSE(doc->CanUndo());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->Db().StatisticsFigures().transponders, 2306);
    EXPECT_EQ(MainFrame()->ActiveDocumentWindow()->ListView()->RowCount(), 30);
}

// A step that renames the first two hundred services: big enough that the
// allocator's bookkeeping is small beside it.
wxCommand* RenameStep(CChannelDatabase& db, int n)
{
    // The step captures n by value, so each step renames to its own text and undoing shows which
    // step's names remain.
    return new CEditCommand(db, "step", [n](CChannelDatabase& tables) {
        for (int i = 0; i < 200; ++i)
            SetServiceName(tables.services[i], "Step " + std::to_string(n));
    });
}

// The heap a done step holds, measured by the allocator rather than by the
// step's own account of its memory.
size_t HeapOfOneStep()
{
#ifdef __GLIBC__
    CChannelDatabase db;
    db.CreateEmptyLayout();
    // SIZE_MAX as the budget, so no step is dropped while measuring.
    CEditHistory history(SIZE_MAX);
    history.Submit(RenameStep(db, 0)); // what the first step sets up once
    constexpr size_t kSteps = 16;
    // uordblks counts the bytes in use; the growth over 16 steps divided by 16 is the average heap
    // one step holds.
    const size_t before = mallinfo2().uordblks;
    for (size_t n = 1; n <= kSteps; ++n)
        history.Submit(RenameStep(db, static_cast<int>(n)));
    return (mallinfo2().uordblks - before) / kSteps;
#else
    // Zero tells the callers there are no figures, and they skip.
    return 0;
#endif
}

TEST(EditHistory, TheOldestStepsGoBeyondTheBudget)
{
    const size_t step = HeapOfOneStep();
    if (step == 0)
        GTEST_SKIP() << "no allocator figures on this system";
    CChannelDatabase db;
    db.CreateEmptyLayout();
    // Room for two and a half steps as the allocator counts them.
    CEditHistory history(5 * step / 2);
    history.MarkSaved(); // the empty layout is what the file holds
    for (int n = 1; n <= 5; ++n)
        history.Submit(RenameStep(db, n));
    EXPECT_EQ(history.GetCommands().GetCount(), 2u);
    while (history.CanUndo())
        history.Undo();
    EXPECT_EQ(ServiceName(db.services[0]), "Step 3");
    EXPECT_TRUE(history.IsDirty()) << "the saved state went with the oldest steps";
}

TEST(EditHistory, SavedAfterTheDroppedStepTheHistoryStartsThere)
{
    const size_t step = HeapOfOneStep();
    if (step == 0)
        GTEST_SKIP() << "no allocator figures on this system";
    CChannelDatabase db;
    db.CreateEmptyLayout();
    CEditHistory history(5 * step / 2);
    history.Submit(RenameStep(db, 1));
    history.MarkSaved();
    history.Submit(RenameStep(db, 2));
    history.Submit(RenameStep(db, 3)); // step 1 goes
    EXPECT_TRUE(history.IsDirty());
    // Step 1 is saved and then pushed out by steps 2 and 3; undoing both returns to the state
    // after step 1, the saved one, so the history is clean again.
    while (history.CanUndo())
        history.Undo();
    EXPECT_EQ(ServiceName(db.services[0]), "Step 1");
    EXPECT_FALSE(history.IsDirty()) << "back at the saved state";
}

// No record a window shows is freed while its document lives: delete,
// undo, redo, reading the file again and closing, with a service shown in
// the list and the panes and the document bound to the search pane. Run
// under AddressSanitizer, a dangling record fails here.
TEST_F(Undo, RecordsShownByWindowsOutliveEveryEdit)
{
    const wxString path = TempPath("channels.cdb");
    WriteBuiltinTo(path);
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = OpenDocument(path);
    ASSERT_NE(doc, nullptr);
    CChildFrame* child = MainFrame()->ActiveDocumentWindow();
    CQuellorin9750View* list = child->ListView();
    // Row 3's record is bound everywhere a window can hold it: the list's selection, the
    // document's current records, the properties pane and the search pane.
    const CServiceData* shown = list->RowService(3);
    list->SelectServices({shown});
    CCurrentRecords current = doc->Current();
    current.service = shown;
    doc->SetCurrent(current);
    MainFrame()->ShowPanesForActiveDocument();
    Command(ID_CHANNEL_SEARCH);
    ASSERT_EQ(MainFrame()->PropertiesPane().CurrentRecord(), shown);

    doc->Edit("delete", [shown](CChannelDatabase& db) { db.services.DeleteService(shown); },
              {CDocHint(kHintTablesReplaced)});
    Flush();
    EXPECT_EQ(list->RowCount(), 29);
    EXPECT_FALSE(shown->IsUsed()) << "the shown record is an empty slot now, not freed";
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(list->RowCount(), 30);
    EXPECT_EQ(list->RowService(3), shown) << "undo brings the same record back";
    // Redo and undo once more, so both directions run while the record is still shown.
    Command(ID_EDIT_REDO);
    Command(ID_EDIT_UNDO);

    // Reading the file again clears the current service, so no pane keeps a record from the tables
    // read before.
    ASSERT_TRUE(doc->OnOpenDocument(path));
    Flush();
    EXPECT_EQ(list->RowCount(), 30);
    EXPECT_EQ(doc->Current().service, nullptr);

    list->SelectServices({list->RowService(0)});
    current = doc->Current();
    current.service = list->RowService(0);
    doc->SetCurrent(current);
    MainFrame()->ShowPanesForActiveDocument();
    answer = wxNO;
    ASSERT_TRUE(doc->GetDocumentManager()->CloseDocument(doc));
    Flush();
    // After the close, both panes have let go of the document's records.
    EXPECT_EQ(MainFrame()->PropertiesPane().CurrentRecord(), nullptr);
    EXPECT_EQ(MainFrame()->SearchPane().Services(), nullptr);
}
} // namespace
