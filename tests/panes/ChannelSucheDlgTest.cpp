// The channel search pane: what a search finds, its numbers, and the pane
// following the document windows.
#include "DocumentFixture.h"

#include "channellist/Quellorin9750View.h"
#include "database/RecordText.h"
#include "document/Quellorin9750Doc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "languages/ResourceIds.h"
#include "languages/Resources.h"
#include "panes/ChannelSearch.h"
#include "panes/ChannelSucheDlg.h"
#include "panes/MyListCtrl.h"
#include "panes/TransponderWnd.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

namespace
{
// FoldCase is expected to lowercase text the same way whatever the process locale is, across Latin
// letters with accents, Polish, Turkish, Greek and Cyrillic.
TEST(ChannelSearchText, CaseIsFoldedTheSameWhateverTheLocale)
{
    EXPECT_EQ(FoldCase("ZDF HD"), "zdf hd");
    EXPECT_EQ(FoldCase("ÄÖÜ ÉÇ Ÿ"), "äöü éç ÿ");
    EXPECT_EQ(FoldCase("ŁÓDŹ İ Ş"), "łódź i ş");
    // Greek capital sigma folds to the medial σ even at the end of a word, so an upper-case name
    // and its lower-case spelling with final ς give the same text.
    EXPECT_EQ(FoldCase("ΕΡΤ ΆΛΦΑ ΟΔΟΣ"), "ερτ άλφα οδοσ");
    EXPECT_EQ(FoldCase("ΕΡΤ άλφα οδος"), "ερτ άλφα οδοσ") << "final sigma is sigma";
    EXPECT_EQ(FoldCase("ПЕРВЫЙ ЁЖ"), "первый ёж");
    // Characters with no lower-case form, such as ß, € and an emoji, pass through unchanged.
    EXPECT_EQ(FoldCase("ß € 😀"), "ß € 😀");
}

// Adds to DocumentFixture's open document and child window the channel search pane, opened by its
// command, which every test in this group reads through pane.
class SearchPane : public DocumentFixture
{
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // If the base setup has already failed, the search command is not sent to a frame that may
        // not exist.
        if (HasFatalFailure())
            return;
        Command(ID_CHANNEL_SEARCH);
        pane = &MainFrame()->SearchPane();
    }

    // Types the text as the user's keystrokes leave it.
    void Type(const std::string& text)
    {
        // SetValue replaces the whole field in one step, and the results are read only after
        // Flush.
        pane->SearchText()->SetValue(wxString::FromUTF8(text));
        Flush();
    }
    // Rows are read in the order they are shown, so comparisons with Names check the order too.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (long row = 0; row < pane->ResultList()->GetItemCount(); ++row)
            names.push_back(Cell(row, CChannelSearch::kColName));
        return names;
    }
    std::string Cell(long row, int column) const
    {
        return pane->ResultList()->GetItemText(row, column).utf8_string();
    }
    // The pane's count label, for example "3 channels".
    std::string Count() const { return pane->CountText()->GetLabel().utf8_string(); }
    CChannelSucheDlg* pane = nullptr;
};

TEST_F(SearchPane, SearchStartsWithTheSecondCharacterAndIgnoresCase)
{
    EXPECT_EQ(pane->ResultList()->GetColumnCount(), 4);
    EXPECT_EQ(pane->ResultList()->GetItemCount(), 0);
    // One character does not start a search: the list stays empty and the count reads zero.
    Type("z");
    EXPECT_EQ(Count(), "0 channels");
    EXPECT_EQ(pane->ResultList()->GetItemCount(), 0);

    Type("zd");
    EXPECT_EQ(Names(), (std::vector<std::string>{"ZDF HD", "ZDFinfo HD", "ZDFneo HD"}));
    EXPECT_EQ(Count(), "3 channels");
    // The first ZDF row carries its channel number, its list kind and its satellite in separate
    // columns.
    EXPECT_EQ(Cell(0, CChannelSearch::kColNumber), "2");
    EXPECT_EQ(Cell(0, CChannelSearch::kColListKind), "TV");
    EXPECT_EQ(Cell(0, CChannelSearch::kColSatellite), "Astra 1");

    // "SÜD" finds "Süd" because both sides are case-folded; "rtl z" finds only the name that
    // contains that whole text.
    Type("SÜD");
    EXPECT_EQ(Names(), std::vector<std::string>{"BR Fernsehen Süd HD"});
    Type("rtl z");
    EXPECT_EQ(Names(), std::vector<std::string>{"RTL ZWEI"});
}

TEST_F(SearchPane, AnEmptySlotNeverMatchesWhateverItsName)
{
    // Slot 200 is unused, and giving it a name that contains "zdf" must not add a fourth row: the
    // search passes over slots that IsUsed reports empty.
    doc->Edit("ghost", [](CChannelDatabase& db) {
        CServiceData& ghost = db.services[200];
        ASSERT_FALSE(ghost.IsUsed());
        SetServiceName(ghost, "ZDF ghost");
    });
    Type("zdf");
    EXPECT_EQ(pane->ResultList()->GetItemCount(), 3);
}

TEST_F(SearchPane, EveryEditUndoAndRedoSearchAgain)
{
    Type("kika");
    ASSERT_EQ(pane->ResultList()->GetItemCount(), 1);
    // The edit, the undo and the redo each run the standing search again, without the text being
    // typed anew.
    doc->Edit("rename", [](CChannelDatabase& db) { SetServiceName(db.services[7], "KiKA two"); });
    EXPECT_EQ(Names(), (std::vector<std::string>{"KiKA HD", "KiKA two"}));
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(Names(), (std::vector<std::string>{"KiKA HD"}));
    Command(ID_EDIT_REDO);
    EXPECT_EQ(Names(), (std::vector<std::string>{"KiKA HD", "KiKA two"}));

    // Deleted from the list: its slot is empty and found no more.
    CQuellorin9750View* list = child->ListView();
    // Deleting through the list view's own command empties slot 7, and the search then drops it.
    list->SelectRows({list->FindRow(&doc->Db().services[7])});
    Command(ID_CHANNEL_DELETE);
    EXPECT_EQ(Names(), (std::vector<std::string>{"KiKA HD"}));
}

TEST_F(SearchPane, TheRadioSwitchSearchesAgainAndNumbersFollowAutomaticRenumbering)
{
    Type("wdr");
    EXPECT_EQ(Names(), std::vector<std::string>{"WDR Köln"});
    // Switching to the radio list runs the same text against radio channels, so another WDR is
    // found.
    Command(ID_VIEW_RADIO);
    EXPECT_EQ(Names(), std::vector<std::string>{"WDR 2"});
    EXPECT_EQ(Cell(0, CChannelSearch::kColListKind), "Radio");
    EXPECT_EQ(Cell(0, CChannelSearch::kColNumber), "5") << "its place among the radio channels";

    Command(ID_VIEW_AUTO_RENUMBER);
    // The command turns automatic renumbering off, and the number column then shows the table
    // position plus one, for example 10005 for position 10004.
    ASSERT_FALSE(child->AutomaticRenumbering());
    Type("wdr 2");
    EXPECT_EQ(Cell(0, CChannelSearch::kColNumber), "10005") << "its table position + 1";
}

TEST_F(SearchPane, HeaderClicksSortAscendingThenDescending)
{
    Type("hd");
    ASSERT_GT(pane->ResultList()->GetItemCount(), 10);
    // Sends a header-click event straight to the result list, as a click on that column would.
    auto click = [this](int column) {
        wxListEvent event(wxEVT_LIST_COL_CLICK, pane->ResultList()->GetId());
        event.m_col = column;
        event.SetEventObject(pane->ResultList());
        pane->ResultList()->ProcessWindowEvent(event);
    };
    click(CChannelSearch::kColName);
    EXPECT_EQ(Names().front(), "3sat HD");
    EXPECT_EQ(Names().back(), "ZDFneo HD");
    EXPECT_EQ(pane->ResultList()->GetSortIndicator(), CChannelSearch::kColName);
    EXPECT_TRUE(pane->ResultList()->IsAscendingSortIndicator());
    click(CChannelSearch::kColName);
    EXPECT_EQ(Names().front(), "ZDFneo HD");
    EXPECT_FALSE(pane->ResultList()->IsAscendingSortIndicator());
    click(CChannelSearch::kColNumber);
    EXPECT_EQ(Names().front(), "Das Erste HD");
    click(CChannelSearch::kColNumber);
    EXPECT_EQ(Names().back(), "Das Erste HD");
    EXPECT_EQ(Cell(0, CChannelSearch::kColNumber), "27") << "numbers compare as numbers";

    // Row 6 is selected before the new search, to show that new results clear both the selection
    // and the sort indicator.
    pane->ResultList()->SetItemState(6, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    Type("zdf");
    EXPECT_EQ(pane->ResultList()->GetSortIndicator(), -1) << "a new search lists in table order";
    EXPECT_EQ(Names().front(), "ZDF HD");
    EXPECT_EQ(pane->ResultList()->GetSelectedItemCount(), 0) << "new rows, none selected";
}

TEST_F(SearchPane, DoubleClickSelectsTheServiceInTheList)
{
    // Another channel on another transponder shown in the panes first.
    child->ListView()->SelectRows({0});
    child->ListView()->RefreshPanes(false);
    Type("vox");
    ASSERT_EQ(pane->ResultList()->GetItemCount(), 1);
    // A double-click arrives as an item-activated event for row 0.
    wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, pane->ResultList()->GetId());
    event.m_itemIndex = 0;
    event.SetEventObject(pane->ResultList());
    pane->ResultList()->ProcessWindowEvent(event);
    Flush();
    CQuellorin9750View* list = child->ListView();
    ASSERT_EQ(list->SelectedServices().size(), 1u);
    EXPECT_EQ(ServiceName(*list->SelectedServices()[0]), "VOX");
    EXPECT_EQ(doc->Current().service, list->SelectedServices()[0]) << "the panes follow it";
    const CServiceData& vox = *list->SelectedServices()[0];
    // The document's current transponder follows the selected service through its transponder
    // index, and the transponder pane shows that record.
    EXPECT_EQ(doc->Current().transponder, &doc->Db().transponders[vox.TransponderIndex()]);
    EXPECT_EQ(MainFrame()->TransponderPane().CurrentRecord(), doc->Current().transponder);
}

TEST_F(SearchPane, ClosingTheBoundDocumentEmptiesThePaneUntilTheNextWindowBindsIt)
{
    CQuellorin9750Doc* second = NewDocument();
    // The newest document's window binds the pane to that document's tables.
    ASSERT_EQ(pane->Tables(), &second->Db());
    Type("rtl");
    ASSERT_EQ(pane->ResultList()->GetItemCount(), 3);

    // The fixture's prepared answer to any prompt that comes up while the document closes.
    answer = wxNO;
    ASSERT_TRUE(second->GetDocumentManager()->CloseDocument(second));
    Flush();
    EXPECT_EQ(pane->ResultList()->GetItemCount(), 0) << "reset at once";
    EXPECT_EQ(pane->SearchText()->GetValue(), "");
    EXPECT_EQ(pane->Tables(), &doc->Db()) << "the remaining window took the focus and bound it";

    ASSERT_TRUE(doc->GetDocumentManager()->CloseDocument(doc));
    Flush();
    // With no document left, the pane is bound to nothing and its count label shows the
    // no-channels text.
    EXPECT_EQ(pane->Tables(), nullptr);
    EXPECT_EQ(Count(), ResourceString(IDS_STATUS_NO_CHANNELS).utf8_string());
    Type("rtl");
    EXPECT_EQ(pane->ResultList()->GetItemCount(), 0) << "nothing to search without a document";
}
} // namespace
