// The channel list's editing commands through the real command routing and
// the real events, on the built-in database: what they do to the service
// table, the rows and the selection.
#include "DocumentFixture.h"
#include "ListSteps.h"

#include "channellist/ListEvents.h"
#include "channellist/Quellorin9750View.h"
#include "channellist/RowFlowCtrl.h"
#include "database/RowSortKeys.h"
#include "channellist/RowsDrag.h"
#include "channellist/SortListCtrl.h"
#include "channellist/VerschiebenAufPosDlg.h"
#include "database/DatabaseFile.h"
#include "database/RecordText.h"
#include "document/Quellorin9750Doc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "languages/Resources.h"
#include "languages/WindowIds.h"
#include "tree/LeftView.h"

#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace
{
using Names = std::vector<std::string>;

// Records the service every highlight hint (1509) names.
class CHighlightSpy : public wxView
{
  public:
    // The spy never draws; it exists only to receive the document's updates.
    void OnDraw(wxDC*) override {}
    // Every document update reaches this view, but only highlight hints are kept, so services
    // lists in order each service the document asked its views to show, null included, which the
    // Return-key step relies on.
    void OnUpdate(wxView*, wxObject* hint) override
    {
        if (HintNumber(hint) == kHintHighlightService)
            services.push_back(DocHint(hint)->service);
    }
    // Returning true lets the document close the spy without asking anything.
    bool OnClose(bool) override { return true; }
    // Pointers into the document's service table, not owned; they are read only while the
    // fixture's document is still open.
    std::vector<const CServiceData*> services;
};

// Each test starts on the document DocumentFixture builds, with the list and tree panes of its
// child frame at hand.
class ChannelList : public DocumentFixture
{
  protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // After a fatal failure in the base setup the child frame may not exist, so nothing is
        // read from it; googletest then skips the test body.
        if (HasFatalFailure())
            return;
        list = child->ListView();
        tree = child->TreeView();
    }

    // Scans the table in order and returns the first used service with that name, or null when no
    // used one has it, which is how the delete tests show that a channel has gone.
    const CServiceData* Service(const std::string& name) const
    {
        for (const CServiceData* s : doc->Db().services)
        {
            if (s->IsUsed() && ServiceName(*s) == name)
                return s;
        }
        return nullptr;
    }
    // The used channels of a list kind, in table order.
    Names TableNames(int kind = kTvList) const
    {
        Names names;
        for (const CServiceData* s : doc->Db().services)
        {
            if (s->IsUsed() && s->listKind == kind)
                names.push_back(ServiceName(*s));
        }
        return names;
    }
    // Names in the order SelectedServices gives them, compared against expected names in row
    // order.
    Names SelectedNames() const
    {
        Names names;
        for (const CServiceData* s : list->SelectedServices())
            names.push_back(ServiceName(*s));
        return names;
    }
    // Every command keeps the receiver's 10,000 TV and 4,999 radio slots.
    void ExpectSlotsKept() const
    {
        const CServiceDataArray& services = doc->Db().services;
        ASSERT_EQ(services.GetCount(), CServiceDataArray::kSlots);
        int tv = 0;
        for (const CServiceData* s : services)
            tv += s->listKind == kTvList ? 1 : 0;
        EXPECT_EQ(tv, CServiceDataArray::kTvSlots);
    }
    // The channel count sits in the status bar's last field, e.g. " 28 channels" after two of 30
    // are deleted.
    wxString CountText() const
    {
        wxStatusBar* bar = MainFrame()->GetStatusBar();
        return bar->GetStatusText(bar->GetFieldsCount() - 1);
    }
    // OneTo(3) gives {1, 2, 3}, the row numbers a list of three shows after renumbering.
    static std::vector<int> OneTo(int n)
    {
        std::vector<int> numbers(static_cast<size_t>(n));
        std::iota(numbers.begin(), numbers.end(), 1);
        return numbers;
    }
    // Answers the move-to-position dialog with a position.
    void AnswerPosition(int position, int* maximum = nullptr)
    {
        dialogs = [position, maximum](wxDialog& dialog)
        {
            auto* move = dynamic_cast<CVerschiebenAufPosDlg*>(&dialog);
            if (!move)
                return static_cast<int>(wxID_CANCEL);
            if (maximum)
                *maximum = move->Maximum();
            move->SetChannelPosition(position);
            return static_cast<int>(wxID_OK);
        };
    }
    // Both are taken from the child frame in SetUp and are not owned by the fixture.
    CQuellorin9750View* list = nullptr;
    CLeftView* tree = nullptr;
};

TEST_F(ChannelList, EditsAndUndoLeaveTheListWhereItWasScrolledTo)
{
    // AddServiceToList is called 600 times, cycling through the first 30 table entries, so the
    // satellite list shows 30 + 600 = 630 rows.
    doc->Edit("many",
              [](CChannelDatabase& db)
              {
                  for (int i = 0; i < 600; ++i)
                      db.AddServiceToList(kTvList, &db.services[i % 30]);
              });
    ChooseNode(tree->SatellitesRoot());
    ASSERT_EQ(list->RowCount(), 630);
    CSortListCtrl* table = list->ListCtrl();
    // Away from the end: scrolled to the end, the native Windows list moves
    // up by a row when one is deleted, as it shows no room below the last.
    table->EnsureVisible(629);
    table->EnsureVisible(400);
    // The top row must lie above 300 so that the list is really scrolled and a jump back to the
    // top would be seen.
    const long top = table->GetTopItem();
    ASSERT_GT(top, 300);
    SelectRows({400});
    // After the delete, the row behind the deleted one moves up into row 400.
    const CServiceData* next = list->RowService(401);
    Command(ID_CHANNEL_DELETE);
    EXPECT_EQ(table->GetTopItem(), top);
    EXPECT_EQ(list->RowService(400), next);
    // Mark works on the row that moved up; the two undos restore the mark and the delete, and the
    // top row must stay put through all of it.
    Command(ID_MARK);
    EXPECT_EQ(table->GetTopItem(), top);
    Command(ID_EDIT_UNDO);
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(table->GetTopItem(), top);
    EXPECT_EQ(list->RowCount(), 630);
    EXPECT_EQ(list->SelectedServices(), std::vector<const CServiceData*>{next});
}

TEST_F(ChannelList, DeleteTakesTheSelectedChannelsAndSelectsTheRowWhereTheLastWent)
{
    // Rows 3 and 5 are arte HD and phoenix HD; with row 3 gone, the row behind the last deleted
    // one (ZDFinfo HD, formerly row 6) is row 4.
    SelectRows({3, 5});
    Command(ID_CHANNEL_DELETE);
    EXPECT_EQ(list->RowCount(), 28);
    EXPECT_EQ(Service("arte HD"), nullptr);
    EXPECT_EQ(Service("phoenix HD"), nullptr);
    EXPECT_EQ(TableNames(), RowNames());
    EXPECT_EQ(list->SelectedRows(), std::vector<int>{4});
    EXPECT_EQ(SelectedNames(), Names{"ZDFinfo HD"});
    EXPECT_EQ(RowNumbers(), OneTo(28));
    // Table entry 27, the 28th channel, now carries number 28, so the numbers close the two gaps.
    EXPECT_EQ(doc->Db().services[27].channelNumber(), 28u) << "the channels are renumbered";
    EXPECT_EQ(CountText(), " 28 channels");
    // The document's current service follows the new selection, so the other panes show it.
    EXPECT_EQ(doc->Current().service, Service("ZDFinfo HD")) << "the panes follow";
    EXPECT_TRUE(doc->IsModified());
    ExpectSlotsKept();
}

TEST_F(ChannelList, DeletingTheLastRowSelectsTheNewLastOneAndDeletingAllLeavesNone)
{
    // Row 29 is the last of 30; after it is deleted, row 28 is the new last and is selected.
    SelectRows({29});
    Command(ID_CHANNEL_DELETE);
    EXPECT_EQ(list->SelectedRows(), std::vector<int>{28});
    Command(ID_EDIT_SELECT_ALL);
    // With everything deleted, the delete command reports itself disabled, as nothing is left to
    // select.
    Command(ID_CHANNEL_DELETE);
    EXPECT_EQ(list->RowCount(), 0);
    EXPECT_TRUE(TableNames().empty());
    EXPECT_EQ(CountText(), " 0 channels");
    EXPECT_FALSE(CommandState(ID_CHANNEL_DELETE).first);
    ExpectSlotsKept();
    EXPECT_EQ(TableNames(kRadioList).size(), 6u) << "the radio list is left alone";
}

TEST_F(ChannelList, TheDeleteKeyDeletesButNotInAProvidersList)
{
    // A provider node shows the network content, where deleting is not offered.
    ChooseNode(ChildNode(tree->ProvidersRoot(), "ARD"));
    ASSERT_EQ(list->Content(), ListContent::Network);
    const int rows = list->RowCount();
    ASSERT_GT(rows, 0);
    SelectRows({0});
    // BuildBody serialises the whole database; equal bytes before and after show that the key
    // changed nothing.
    const std::vector<uint8_t> before = BuildBody(doc->Db());
    EXPECT_FALSE(CommandState(ID_CHANNEL_DELETE).first);
    PressListKey(WXK_DELETE);
    EXPECT_EQ(list->RowCount(), rows);
    EXPECT_EQ(BuildBody(doc->Db()), before);
    EXPECT_FALSE(doc->IsModified());

    // Back on the satellite list, the same key deletes the selected row.
    ChooseNode(tree->SatellitesRoot());
    SelectRows({0});
    PressListKey(WXK_DELETE);
    EXPECT_EQ(list->RowCount(), 29);
    EXPECT_EQ(Service("Das Erste HD"), nullptr);
}

TEST_F(ChannelList, DeletingInAFavouriteListTakesTheChannelsOutOfThatListOnly)
{
    // Favourite list 1 is bit 0x01; deleting there clears only that bit and keeps the channels in
    // the table.
    ChooseNode(FavouriteNode(1));
    ASSERT_EQ(RowNames(), (Names{"Das Erste HD", "ZDF HD", "RTL", "SAT.1", "ProSieben"}));
    // Rows 1 and 2 are ZDF HD and RTL; SAT.1 moves up into row 1 and is selected.
    SelectRows({1, 2});
    Command(ID_CHANNEL_DELETE);
    EXPECT_EQ(RowNames(), (Names{"Das Erste HD", "SAT.1", "ProSieben"}));
    EXPECT_EQ(RowNumbers(), OneTo(3));
    EXPECT_EQ(SelectedNames(), Names{"SAT.1"});
    EXPECT_EQ(Service("ZDF HD")->favourites(), 0x02) << "still in list 2";
    EXPECT_EQ(TableNames().size(), 30u);
    ExpectSlotsKept();
}

TEST_F(ChannelList, ToggleTakesOneMemberOutButPutsSeveralChannelsIn)
{
    // With one selected channel that is already in list 2, the toggle takes it out (0x02 to 0x00)
    // and keeps it selected.
    SelectRows({2}); // 3sat HD, in list 2
    EXPECT_TRUE(CommandState(ID_FAVOURITES_TOGGLE_2).second);
    Command(ID_FAVOURITES_TOGGLE_2);
    EXPECT_EQ(Service("3sat HD")->favourites(), 0x00);
    EXPECT_EQ(list->SelectedRows(), std::vector<int>{2}) << "the selection is held";

    // With several channels selected and only some of them in the list, the toggle puts all of
    // them in: Das Erste HD goes from 0x01 to 0x03 and 3sat HD from 0x00 to 0x02.
    SelectRows({0, 2}); // Das Erste HD is in list 2, 3sat HD no longer
    Command(ID_FAVOURITES_TOGGLE_2);
    EXPECT_EQ(Service("Das Erste HD")->favourites(), 0x03);
    EXPECT_EQ(Service("3sat HD")->favourites(), 0x02);

    // With favHoldSelection off, the toggle clears the selection; list 4 is bit 0x08, so 3sat HD
    // goes from 0x02 to 0x0A.
    App().settings.favHoldSelection = 0;
    Command(ID_FAVOURITES_TOGGLE_4);
    EXPECT_TRUE(list->SelectedRows().empty()) << "the selection is let go";
    EXPECT_EQ(Service("3sat HD")->favourites(), 0x0A);
}

TEST_F(ChannelList, TogglingTheShownFavouriteListOffRemovesTheRow)
{
    // Favourite list 3 is bit 0x04; VOX is its only member.
    ChooseNode(FavouriteNode(3));
    ASSERT_EQ(RowNames(), Names{"VOX"});
    SelectRows({0});
    // The shown list loses its only member, so its row disappears and the count reads zero.
    Command(ID_FAVOURITES_TOGGLE_3);
    EXPECT_EQ(list->RowCount(), 0);
    EXPECT_EQ(Service("VOX")->favourites(), 0x00);
    EXPECT_EQ(CountText(), " 0 channels");
}

TEST_F(ChannelList, RemovingFromAllFavouritesKeepsTheReceiversOwnBits)
{
    // Entry 16 is RTL; the low nibble 0x1 puts it in list 1, and the high nibble 0xF belongs to
    // the receiver.
    doc->Edit("bits", [](CChannelDatabase& db) { db.services[16].setFavourites(0xF1); });
    SelectRows({16, 17}); // RTL, SAT.1
    // Only the four favourite bits are cleared: 0xF1 becomes 0xF0, while SAT.1 ends at 0x00; in
    // the full list the rows remain and stay selected.
    Command(ID_FAVOURITES_REMOVE_ALL);
    EXPECT_EQ(Service("RTL")->favourites(), 0xF0);
    EXPECT_EQ(Service("SAT.1")->favourites(), 0x00);
    EXPECT_EQ(list->SelectedRows(), (std::vector<int>{16, 17}));

    // RTL and SAT.1 have left list 1, so it now shows three rows.
    ChooseNode(FavouriteNode(1));
    ASSERT_EQ(RowNames(), (Names{"Das Erste HD", "ZDF HD", "ProSieben"}));
    SelectRows({0, 1});
    // Inside a favourite list the removed rows vanish and the selection moves to the row left
    // behind.
    Command(ID_FAVOURITES_REMOVE_ALL);
    EXPECT_EQ(RowNames(), Names{"ProSieben"});
    EXPECT_EQ(SelectedNames(), Names{"ProSieben"});
    EXPECT_EQ(Service("Das Erste HD")->favourites(), 0x00);
}

TEST_F(ChannelList, DroppingOnAFavouriteListAddsAndNeverToggles)
{
    // favouriteLists.GetAt(1) is list 2, bit 0x02; the drop only adds, so Das Erste HD keeps 0x03
    // and KiKA HD gains 0x02.
    SelectRows({0, 4}); // Das Erste HD (in lists 1 and 2), KiKA HD
    SendAddToFavourites(list, doc->Db().favouriteLists.GetAt(1));
    Flush();
    EXPECT_EQ(Service("Das Erste HD")->favourites(), 0x03);
    EXPECT_EQ(Service("KiKA HD")->favourites(), 0x02);
    SelectRows({0});
    // One channel already in the list stays in it: a drop never takes a channel out the way the
    // toggle does.
    SendAddToFavourites(list, doc->Db().favouriteLists.GetAt(1));
    EXPECT_EQ(Service("Das Erste HD")->favourites(), 0x03) << "one channel stays in the list";
    // With a null list nothing is added or removed.
    SendAddToFavourites(list, nullptr);
    EXPECT_EQ(Service("KiKA HD")->favourites(), 0x02);
}

TEST_F(ChannelList, MarkingSetsTheFlagAndTheSelectionCommandsFindIt)
{
    // Rows 4 and 6 are KiKA HD and ZDFinfo HD.
    SelectRows({4, 6});
    Command(ID_MARK);
    EXPECT_TRUE(Service("KiKA HD")->marked());
    EXPECT_TRUE(Service("ZDFinfo HD")->marked());
    EXPECT_EQ(list->SelectedRows(), std::vector<int>{6}) << "the last one marked stays selected";
    // Column 9 is the marked column; it shows "X" for a marked channel.
    EXPECT_EQ(list->CellText(4, 9), "X") << "the marked column";

    // Rows 0, 1 and 16 (Das Erste HD, ZDF HD, RTL) were already marked in the built-in database,
    // so five rows are selected.
    Command(ID_SELECT_MARKED);
    EXPECT_EQ(list->SelectedRows(), (std::vector<int>{0, 1, 4, 6, 16}));
    // Unmark clears the flag on all five selected channels and leaves only the last of them, row
    // 16, selected.
    Command(ID_UNMARK);
    for (const char* name : {"Das Erste HD", "ZDF HD", "KiKA HD", "ZDFinfo HD", "RTL"})
        EXPECT_FALSE(Service(name)->marked()) << name;
    EXPECT_EQ(list->SelectedRows(), std::vector<int>{16});

    const std::vector<uint8_t> before = BuildBody(doc->Db());
    // Rows 26 to 29 are the scrambled channels; selecting marked rows afterwards finds none, as
    // all marks were cleared.
    Command(ID_SELECT_SCRAMBLED);
    EXPECT_EQ(list->SelectedRows(), (std::vector<int>{26, 27, 28, 29}));
    Command(ID_SELECT_MARKED);
    EXPECT_TRUE(list->SelectedRows().empty());
    EXPECT_EQ(BuildBody(doc->Db()), before) << "selecting changes nothing";
}

TEST_F(ChannelList, SortingOrdersTheRowsOnlyAndKeepsTheSelection)
{
    const std::vector<uint8_t> before = BuildBody(doc->Db());
    SelectRows({27}); // ORF1
    // ORF1 is row 27; after sorting, the selection follows it to its new row.
    Command(ID_SORT_BY_NAME);
    Names sorted = RowNames();
    EXPECT_EQ(sorted.front(), "3sat HD");
    // The rows are expected in order of their upper-cased UTF-8 names, so case does not split the
    // order.
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end(),
                               [](const std::string& a, const std::string& b)
                               { return UpperCaseUtf8(a) < UpperCaseUtf8(b); }));
    EXPECT_EQ(SelectedNames(), Names{"ORF1"});
    EXPECT_EQ(list->ListCtrl()->SortColumn(), CQuellorin9750View::kColName);
    // Sorting by number gives back the rows 1 to 30; sorting changes only the rows, never the
    // table, so the document stays unmodified.
    Command(ID_SORT_BY_NUMBER);
    EXPECT_EQ(RowNumbers(), OneTo(30));
    EXPECT_EQ(SelectedNames(), Names{"ORF1"});
    EXPECT_EQ(BuildBody(doc->Db()), before);
    EXPECT_FALSE(doc->IsModified());

    // The list presentation must give the same name order as the report view it replaces.
    Command(ID_VIEW_LIST);
    Command(ID_SORT_BY_NAME);
    EXPECT_EQ(RowNames(), sorted) << "the list presentation sorts by the name after the number";
    Command(ID_SORT_BY_NUMBER);
    EXPECT_EQ(RowNumbers(), OneTo(30));
}

TEST_F(ChannelList, MovingToPositionOneAndToTheLastKeepsTheMovedChannelsInOrder)
{
    int maximum = 0;
    // The dialog's maximum is the channel count, 30; position 1 puts the moved channels before the
    // old first one.
    AnswerPosition(1, &maximum);
    // Rows 5 and 7 are phoenix HD and ZDFneo HD; they keep their order at the front, ahead of Das
    // Erste HD.
    SelectRows({5, 7}); // phoenix HD, ZDFneo HD
    Command(ID_MOVE_TO_POSITION);
    EXPECT_EQ(maximum, 30);
    Names table = TableNames();
    EXPECT_EQ(Names(table.begin(), table.begin() + 3),
              (Names{"phoenix HD", "ZDFneo HD", "Das Erste HD"}));
    EXPECT_EQ(RowNames(), table) << "the rows show the new order";
    EXPECT_EQ(RowNumbers(), OneTo(30));
    EXPECT_EQ(SelectedNames(), (Names{"phoenix HD", "ZDFneo HD"}));

    AnswerPosition(30);
    // After the first move, rows 0 and 2 are phoenix HD and Das Erste HD; at position 30 they
    // become the last two, in row order, behind CANAL+ SPORT.
    SelectRows({0, 2}); // phoenix HD, Das Erste HD
    Command(ID_MOVE_TO_POSITION);
    table = TableNames();
    EXPECT_EQ(Names(table.end() - 3, table.end()),
              (Names{"CANAL+ SPORT", "phoenix HD", "Das Erste HD"}));
    EXPECT_EQ(Service("Das Erste HD")->channelNumber(), 30u);
    ExpectSlotsKept();

    // Cancelled, nothing moves.
    dialogs = [](wxDialog&) { return static_cast<int>(wxID_CANCEL); };
    // A cancelled dialog must leave the serialised database byte for byte as it was.
    const std::vector<uint8_t> before = BuildBody(doc->Db());
    Command(ID_MOVE_TO_POSITION);
    EXPECT_EQ(BuildBody(doc->Db()), before);
}

TEST_F(ChannelList, ANewChannelGoesBeforeTheSelectionOrBehindTheLastOne)
{
    // With nothing selected, the new channel goes behind the last of 30 as row 30 with number 31,
    // is selected and becomes the document's current service.
    Command(ID_CHANNEL_NEW);
    ASSERT_EQ(list->RowCount(), 31);
    EXPECT_EQ(RowNames().back(), "New");
    EXPECT_EQ(list->SelectedRows(), std::vector<int>{30});
    EXPECT_EQ(list->RowNumber(30), 31);
    const CServiceData* added = list->RowService(30);
    EXPECT_EQ(doc->Current().service, added);

    // With row 2 selected, the new channel takes row 2 in both rows and table, and all 32 are
    // renumbered.
    SelectRows({2});
    Command(ID_CHANNEL_NEW);
    EXPECT_EQ(RowNames()[2], "New");
    EXPECT_EQ(TableNames()[2], "New");
    EXPECT_EQ(list->SelectedRows(), std::vector<int>{2});
    EXPECT_EQ(RowNumbers(), OneTo(32));
    ExpectSlotsKept();

    // In the radio list, six channels plus the new one give seven rows.
    Command(ID_VIEW_RADIO);
    Command(ID_CHANNEL_NEW);
    EXPECT_EQ(TableNames(kRadioList).back(), "New");
    EXPECT_EQ(list->RowCount(), 7);
    ExpectSlotsKept();
}

TEST_F(ChannelList, ANewChannelOnTheChosenTransponderShowsInItsList)
{
    const wxTreeItemId astra = ChildNode(tree->SatellitesRoot(), "Astra");
    // The Astra node is expanded so that its transponder children can be found.
    tree->Tree()->Expand(astra);
    const wxTreeItemId node = ChildNode(astra, "11362");
    ChooseNode(node);
    // The tree keeps the transponder record behind the node; the new channel must point at that
    // record's index in the transponder table.
    const auto* transponder = static_cast<const CTransponderData*>(tree->RecordOf(node));
    const int rows = list->RowCount();
    // The list keeps showing the transponder's content, one row longer, with the new channel
    // selected.
    Command(ID_CHANNEL_NEW);
    EXPECT_EQ(list->Content(), ListContent::Transponder);
    ASSERT_EQ(list->RowCount(), rows + 1);
    const CServiceData* added = list->RowService(list->FirstSelectedRow());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(ServiceName(*added), "New");
    EXPECT_EQ(added->TransponderIndex(), doc->Db().transponders.IndexOf(transponder));
}

TEST_F(ChannelList, NoNewChannelInATableOfAnotherSize)
{
    // Removing one entry makes the table shorter than kSlots, so a new channel is refused.
    doc->Edit("shorter",
              [](CChannelDatabase& db) { db.services.RemoveAt(db.services.GetCount() - 1); });
    const std::vector<uint8_t> before = BuildBody(doc->Db());
    Command(ID_CHANNEL_NEW);
    // Exactly one message is shown, and neither the database nor the rows change.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages.front().text, wxString::FromUTF8("konnte nicht eingefügt werden!"));
    EXPECT_EQ(BuildBody(doc->Db()), before);
    EXPECT_EQ(list->RowCount(), 30);
}

TEST_F(ChannelList, DraggingRowsWithoutRenumberingMovesTheTableButKeepsTheNumbers)
{
    // The first press turns automatic renumbering off; the second press further down turns it back
    // on.
    Command(ID_VIEW_AUTO_RENUMBER);
    SelectRows({0, 1});             // Das Erste HD, ZDF HD
    // Rows 0 and 1 are dragged down onto KiKA HD at row 4 and land behind it, in their old order.
    DragSelectedTo(RowOnScreen(4)); // KiKA HD
    const Names moved{"3sat HD", "arte HD", "KiKA HD", "Das Erste HD", "ZDF HD", "phoenix HD"};
    Names rows = RowNames();
    EXPECT_EQ(Names(rows.begin(), rows.begin() + 6), moved);
    const Names table = TableNames();
    EXPECT_EQ(Names(table.begin(), table.begin() + 6), moved);
    EXPECT_EQ(SelectedNames(), (Names{"Das Erste HD", "ZDF HD"}));
    // With renumbering off, Das Erste HD keeps number 1 even though it now shows at row 3.
    EXPECT_EQ(Service("Das Erste HD")->channelNumber(), 1u) << "automatic renumbering is off";
    EXPECT_EQ(list->RowNumber(3), 1);

    // Dropped on one of the dragged rows: nothing moves.
    const std::vector<uint8_t> before = BuildBody(doc->Db());
    // KiKA HD now sits at row 2, so row 4 is Das Erste HD, one of the dragged rows.
    DragSelectedTo(RowOnScreen(4));
    EXPECT_EQ(BuildBody(doc->Db()), before);
    rows = RowNames();
    EXPECT_EQ(Names(rows.begin(), rows.begin() + 6), moved);

    // Dragged up, with renumbering.
    Command(ID_VIEW_AUTO_RENUMBER);
    // Dragged up onto row 0, tagesschau24 lands in front of it, and all numbers run 1 to 30 again.
    SelectRows({9}); // tagesschau24
    DragSelectedTo(RowOnScreen(0));
    EXPECT_EQ(RowNames().front(), "tagesschau24");
    EXPECT_EQ(TableNames().front(), "tagesschau24");
    EXPECT_EQ(RowNumbers(), OneTo(30));

    // Rows from both sides of the drop row: the table follows the rows.
    SelectRows({2, 4});             // arte HD, Das Erste HD
    // arte HD sits above the drop row and Das Erste HD below it; both end up right behind KiKA HD
    // in their old order, in the table as in the rows.
    DragSelectedTo(RowOnScreen(3)); // KiKA HD
    const Names both{"tagesschau24", "3sat HD", "KiKA HD", "arte HD", "Das Erste HD", "ZDF HD"};
    rows = RowNames();
    EXPECT_EQ(Names(rows.begin(), rows.begin() + 6), both);
    const Names after = TableNames();
    EXPECT_EQ(Names(after.begin(), after.begin() + 6), both);
    ExpectSlotsKept();
}

TEST_F(ChannelList, DroppingRowsOnTheTreeAddsThemToAFavouriteListOnly)
{
    SelectRows({4, 5}); // KiKA HD, phoenix HD
    // List 3 is bit 0x04; both channels gain it, and the tree keeps its own selection.
    DragSelectedTo(NodeOnScreen(FavouriteNode(3)));
    EXPECT_EQ(Service("KiKA HD")->favourites(), 0x04);
    EXPECT_EQ(Service("phoenix HD")->favourites(), 0x04);
    EXPECT_FALSE(tree->Tree()->IsSelected(FavouriteNode(3))) << "the tree's selection stays";

    const std::vector<uint8_t> before = BuildBody(doc->Db());
    // A satellite node is not a favourite list, so that drop changes nothing.
    DragSelectedTo(NodeOnScreen(tree->SatellitesRoot()));
    EXPECT_EQ(BuildBody(doc->Db()), before);
    EXPECT_EQ(list->RowCount(), 30);
}

TEST_F(ChannelList, DraggingBeyondTheEdgesScrollsTheList)
{
    SelectRows({3});
    CRowsDrag& drag = list->ListCtrl()->Drag();
    // The drag is driven directly, without a mouse, to check where it scrolls.
    drag.Begin();
    const wxRect rows = list->ListCtrl()->RowsAreaOnScreen();
    // A point above the rows area scrolls back, one below it scrolls forward, and one over a row
    // stops scrolling.
    drag.MoveTo(wxPoint(rows.x + 20, rows.y - 5));
    EXPECT_EQ(drag.ScrollDirection(), CRowsDrag::kScrollBack);
    drag.MoveTo(wxPoint(rows.x + 20, rows.GetBottom() + 5));
    EXPECT_EQ(drag.ScrollDirection(), CRowsDrag::kScrollForward);
    drag.MoveTo(RowOnScreen(3));
    EXPECT_EQ(drag.ScrollDirection(), CRowsDrag::kNoScroll);
    // A drop outside the list ends the drag without any edit.
    drag.DropAt(wxPoint(rows.x + 20, rows.GetBottom() + 300)); // outside: nothing happens
    EXPECT_FALSE(drag.Active());
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(ChannelList, TheContextMenuNamesTheFavouriteListsAndFitsWhatIsShown)
{
    SelectRows({0}); // Das Erste HD: lists 1 and 2
    std::unique_ptr<wxMenu> menu = list->MakeContextMenu();
    ASSERT_NE(menu, nullptr);
    // Position 0 of the menu is the favourites submenu; in it, item 0 removes the channel from all
    // lists, and items 2 to 5 are the lists FAV 1 to FAV 4.
    wxMenu* favourites = menu->FindItemByPosition(0)->GetSubMenu();
    ASSERT_NE(favourites, nullptr);
    EXPECT_EQ(favourites->FindItemByPosition(0)->GetItemLabelText(),
              ResourceString(IDS_REMOVE_FROM_ALL_FAVOURITES));
    // Das Erste HD is in lists 1 and 2 only, so only the first two entries are checked.
    const bool checked[] = {true, true, false, false};
    for (int i = 0; i < 4; ++i)
    {
        wxMenuItem* entry = favourites->FindItemByPosition(2 + static_cast<size_t>(i));
        EXPECT_EQ(entry->GetItemLabelText(), wxString::Format("FAV %d", i + 1));
        EXPECT_EQ(entry->IsChecked(), checked[i]) << i;
    }
    // Position 2 deletes channels and position 7 adds a TV channel while the full TV list is
    // shown.
    EXPECT_EQ(menu->FindItemByPosition(2)->GetItemLabelText(), ResourceString(IDS_DELETE_CHANNELS));
    EXPECT_EQ(menu->FindItemByPosition(7)->GetItemLabelText(), ResourceString(IDS_NEW_TV_CHANNEL));

    SelectRows({0, 1});
    menu = list->MakeContextMenu();
    // Checks reflect a single channel's lists, so with two selected the first list entry is
    // unchecked.
    EXPECT_FALSE(menu->FindItemByPosition(0)->GetSubMenu()->FindItemByPosition(2)->IsChecked())
        << "no marks for two channels";

    Command(ID_VIEW_RADIO);
    ChooseNode(FavouriteNode(1));
    menu = list->MakeContextMenu();
    // In a favourite list, position 2 removes the channel from that list, and in the radio view
    // position 7 adds a radio channel.
    EXPECT_EQ(menu->FindItemByPosition(2)->GetItemLabelText(),
              ResourceString(IDS_REMOVE_FROM_FAVOURITE_LIST));
    EXPECT_EQ(menu->FindItemByPosition(7)->GetItemLabelText(),
              ResourceString(IDS_NEW_RADIO_CHANNEL));
}

TEST_F(ChannelList, ClicksAndEnterPointThePanesAtTheServiceAndTheTreeHearsOfIt)
{
    // The spy is owned by the test and deleted at the end; SetDocument makes it receive the
    // document's updates.
    auto* spy = new CHighlightSpy;
    spy->SetDocument(doc);
    SelectRows({3}); // arte HD
    // A left button release on the rows area makes the selected row's service current, along with
    // its transponder and that transponder's satellite.
    wxMouseEvent click(wxEVT_LEFT_UP);
    click.SetEventObject(list->ListCtrl()->RowsArea());
    list->ListCtrl()->RowsArea()->ProcessWindowEvent(click);
    const CServiceData* arte = Service("arte HD");
    EXPECT_EQ(doc->Current().service, arte);
    ASSERT_NE(doc->Current().transponder, nullptr);
    EXPECT_EQ(doc->Current().transponder, doc->Db().transponders.GetAt(arte->TransponderIndex()));
    EXPECT_EQ(doc->Current().satellite, doc->Db().satellites.SatelliteOf(*doc->Current().transponder));
    EXPECT_EQ(spy->services.back(), arte);

    SelectRows({});
    // Return with no selection clears the current service, and the highlight hint then carries
    // null.
    PressListKey(WXK_RETURN);
    EXPECT_EQ(doc->Current().service, nullptr);
    EXPECT_EQ(spy->services.back(), nullptr);

    // SelectService finds RTL at row 16, selects it and sends the same highlight as a click.
    list->SelectService(Service("RTL"));
    EXPECT_EQ(list->SelectedRows(), std::vector<int>{16});
    EXPECT_EQ(doc->Current().service, Service("RTL"));
    EXPECT_EQ(spy->services.back(), Service("RTL"));
    delete spy;
}

TEST_F(ChannelList, TheMarkedFavouriteListIsColouredUntilTheMarkingIsCleared)
{
    // Unmark is disabled while no favourite list is marked.
    EXPECT_FALSE(CommandState(ID_FAVOURITES_UNMARK).first);
    // The index is zero-based, so 3 is list 4; -1 means that no list is marked.
    list->SetMarkedFavouriteList(3);
    tree->SetMarkedFavourites(3);
    EXPECT_TRUE(list->IsMarkedFavouriteRow(9)) << "tagesschau24 is in list 4";
    EXPECT_FALSE(list->IsMarkedFavouriteRow(0));
    EXPECT_TRUE(CommandState(ID_FAVOURITES_UNMARK).first);
    Command(ID_FAVOURITES_UNMARK);
    EXPECT_EQ(list->MarkedFavouriteList(), -1);
    EXPECT_EQ(tree->MarkedFavourites(), -1);
    EXPECT_FALSE(list->IsMarkedFavouriteRow(9));
}

TEST_F(ChannelList, TheZoomLaysTheListPresentationOutAtOnce)
{
    Command(ID_VIEW_LIST);
    CRowFlowCtrl* flow = list->FlowCtrl();
    ASSERT_NE(flow, nullptr);
    // The column width becomes each entry's width; the entry at index perColumn starts the second
    // column, at x equal to that width.
    list->SetListColumnWidth(200);
    EXPECT_EQ(flow->EntryWidth(), 200);
    const long perColumn = flow->EntriesPerLine();
    EXPECT_EQ(flow->EntryRect(perColumn).x, 200);
    list->SetListColumnWidth(120);
    EXPECT_EQ(flow->EntryRect(perColumn).x, 120);

    SelectRows({3});
    // The Delete key works in the list presentation too and keeps the selection on row 3.
    PressListKey(WXK_DELETE);
    EXPECT_EQ(list->RowCount(), 29);
    EXPECT_EQ(list->SelectedRows(), std::vector<int>{3});
}
TEST_F(ChannelList, LargeIconsShowEveryLabelWholeInsideItsOwnEntry)
{
    const std::vector<std::string> names{"Supercalifragilisticexpialidocious",
                                         "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
                                         "A very long channel name indeed", "Das Erste HD"};
    // The first four used channels get long names, including one without blanks, so that the
    // labels have to wrap.
    doc->Edit("long names",
              [&names](CChannelDatabase& db)
              {
                  size_t next = 0;
                  for (CServiceData* s : db.services)
                  {
                      if (s->IsUsed() && next < names.size())
                          SetServiceName(*s, names[next++]);
                  }
              });
    ChooseNode(tree->SatellitesRoot());
    Command(ID_VIEW_LARGE_ICONS);
    // Flush lets the new presentation lay itself out before its rectangles are measured.
    Flush();
    CRowFlowCtrl* flow = list->FlowCtrl();
    ASSERT_NE(flow, nullptr);
    ASSERT_EQ(flow->GetFlow(), CRowFlowCtrl::Flow::LargeIcons);
    ASSERT_EQ(flow->RowCount(), 30);

    wxClientDC dc(flow);
    dc.SetFont(flow->GetFont());
    // Each label line is one character height tall, so n lines need n times that height.
    const int line = flow->GetCharHeight();
    std::vector<wxRect> labels;
    size_t longest = 0;
    for (long row = 0; row < flow->RowCount(); ++row)
    {
        const wxRect label = flow->LabelRect(row);
        EXPECT_TRUE(flow->EntryRect(row).Contains(label)) << row;
        const std::vector<wxString> lines = flow->LabelLines(row);
        longest = std::max(longest, lines.size());
        EXPECT_LE(static_cast<int>(lines.size()) * line, label.height)
            << "lines cut off in " << row;
        wxString shown;
        for (const wxString& text : lines)
        {
            EXPECT_LE(dc.GetTextExtent(text).x, label.width) << "\"" << text << "\" is cut";
            shown += text;
        }
        // Nothing left out: the lines break only at blanks or inside a word too long.
        wxString whole = list->ListEntryText(row);
        whole.Replace(" ", "");
        shown.Replace(" ", "");
        EXPECT_EQ(shown, whole);
        // Each label is compared with every earlier one, so no two labels overlap anywhere.
        for (const wxRect& other : labels)
            EXPECT_FALSE(other.Intersects(label)) << "label " << row << " overlaps another";
        labels.push_back(label);
    }
    // At least one name must wrap to three or more lines, or the test would not exercise the
    // wrapping.
    EXPECT_GE(longest, 3u) << "the long names wrap";
    // QUELLORIN_SHOT_DIR=folder keeps a picture of the screen.
    if (const char* folder = std::getenv("QUELLORIN_SHOT_DIR"))
    {
        // Moving the frame and sleeping let the window settle before an external import command
        // captures the whole screen into the folder.
        MainFrame()->Move(0, 0);
        Flush();
        wxMilliSleep(300);
        Flush();
        wxExecute(wxString::Format("import -window root %s/large-icons.png", folder), wxEXEC_SYNC);
    }
}
} // namespace
