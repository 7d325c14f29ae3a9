// The document window's switches and commands.
#include "DocumentFixture.h"
#include "HintSpy.h"

#include "channellist/Quellorin9750View.h"
#include "channellist/SortListCtrl.h"
#include "document/DocumentHints.h"
#include "document/Quellorin9750Doc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "languages/Resources.h"
#include "languages/WindowIds.h"
#include "panes/ChannelSucheDlg.h"
#include "tree/LeftView.h"

#include <wx/splitter.h>

namespace
{
// Adds to DocumentFixture's document and window a spy that records, in order, every hint the
// document sends.
class DocumentWindow : public DocumentFixture
{
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // After a fatal failure in the base SetUp, the document may be missing, so no spy is made.
        if (HasFatalFailure())
            return;
        spy = new CHintSpy;
        spy->SetDocument(doc);
    }
    // The spy is deleted before the app shuts down, because closing the document would take it
    // along; deleting null is harmless after a test has already removed it.
    void TearDown() override
    {
        delete spy;
        AppFixture::TearDown();
    }

    // Passing false counts only the direct children of the satellites root, one node per
    // satellite.
    int SatelliteNodes()
    {
        wxTreeCtrl* tree = child->TreeView()->Tree();
        return static_cast<int>(tree->GetChildrenCount(child->TreeView()->SatellitesRoot(), false));
    }
    CHintSpy* spy = nullptr;
};

TEST_F(DocumentWindow, SplitterHoldsTreeAndList)
{
    EXPECT_EQ(child->Splitter()->GetWindow1(), child->TreeView()->Tree());
    EXPECT_EQ(child->Splitter()->GetWindow2(), child->ListView()->List());
    EXPECT_EQ(child->Splitter()->GetSashPosition(), 270);
    EXPECT_EQ(child->ListView()->RowCount(), 30);
}

TEST_F(DocumentWindow, TelevisionAndRadioAreExclusive)
{
    // The `.second` of CommandState is the checked mark; exactly one of television and radio
    // carries it.
    EXPECT_TRUE(CommandState(ID_VIEW_TELEVISION).second);
    EXPECT_FALSE(CommandState(ID_VIEW_RADIO).second);
    Command(ID_VIEW_RADIO);
    EXPECT_FALSE(CommandState(ID_VIEW_TELEVISION).second);
    EXPECT_TRUE(CommandState(ID_VIEW_RADIO).second);
    // Kind 0 is the radio list, in the window and in the main frame alike.
    EXPECT_EQ(child->ListKind(), 0);
    EXPECT_EQ(MainFrame()->CurrentListKind(), 0);
    // Switching sends exactly one hint, the refill, and nothing else.
    EXPECT_EQ(spy->hints, std::vector<int>{kHintRefillList});
    EXPECT_EQ(child->ListView()->RowCount(), 6);
    for (int row = 0; row < child->ListView()->RowCount(); ++row)
        EXPECT_EQ(child->ListView()->RowService(row)->listKind, 0);
    EXPECT_EQ(MainFrame()->SearchPane().ListKind(), 0) << "the search pane follows the kind";

    Command(ID_VIEW_TELEVISION);
    EXPECT_EQ(child->ListView()->RowCount(), 30);
}

TEST_F(DocumentWindow, ViewModesAreRadioMarkedAndKeepTheSelection)
{
    // The selection is set once; every mode switch must keep it.
    child->ListView()->SelectServices({&doc->Db().services[4]});
    EXPECT_TRUE(CommandState(ID_VIEW_DETAILS).second);
    EXPECT_FALSE(CommandState(ID_VIEW_LINE_UP).first);

    // Details comes last, so the loop ends in the mode it started in.
    const int modes[] = {ID_VIEW_SMALL_ICONS, ID_VIEW_LARGE_ICONS, ID_VIEW_LIST, ID_VIEW_DETAILS};
    for (int mode : modes)
    {
        spy->hints.clear();
        Command(mode);
        for (int other : modes)
            EXPECT_EQ(CommandState(other).second, other == mode) << mode << " " << other;
        // Line up is available only in the two icon modes.
        EXPECT_EQ(CommandState(ID_VIEW_LINE_UP).first, mode == ID_VIEW_SMALL_ICONS || mode == ID_VIEW_LARGE_ICONS);
        EXPECT_EQ(spy->hints, std::vector<int>{kHintRefillList});
        EXPECT_EQ(child->ListView()->SelectedServices(), std::vector<const CServiceData*>{&doc->Db().services[4]}) << mode;
    }
    EXPECT_TRUE(child->DetailsMode());
    Command(ID_VIEW_LIST);
    // One numbered name cell per entry, cut to the column width.
    EXPECT_TRUE(child->ListView()->CellText(0, 0).StartsWith("   1 Das Erste"));
    // At 250 wide the whole name fits; Trim drops the padding behind it.
    child->ListView()->SetListColumnWidth(250);
    EXPECT_EQ(child->ListView()->CellText(0, 0).Trim(), "   1 Das Erste HD");
}

TEST_F(DocumentWindow, SatellitesInUseOnlyStoresSettingAndRebuilds)
{
    EXPECT_TRUE(CommandState(ID_VIEW_SATELLITES_IN_USE).second);
    EXPECT_EQ(SatelliteNodes(), 1) << "only Astra 1 carries services";
    Command(ID_VIEW_SATELLITES_IN_USE);
    EXPECT_FALSE(CommandState(ID_VIEW_SATELLITES_IN_USE).second);
    EXPECT_EQ(App().settings.satelliteOnlyActive, 0);
    // With the switch off, all 103 satellites get nodes, and the rebuilt tree selects its root.
    EXPECT_EQ(SatelliteNodes(), 103);
    EXPECT_EQ(child->TreeView()->Tree()->GetSelection(), child->TreeView()->SatellitesRoot());
    delete spy; // closing the document would take the spy with it
    spy = nullptr;
    // Stop shuts the app down, which writes the settings; the stored key is read afterwards under
    // its name as spelt there.
    Stop();
    EXPECT_EQ(StoredLong("Workspace/SatelliteOnlyAcitve"), 0);
}

TEST_F(DocumentWindow, RenumberingSelectAllAndSearch)
{
    EXPECT_TRUE(CommandState(ID_VIEW_AUTO_RENUMBER).second);
    Command(ID_VIEW_AUTO_RENUMBER);
    EXPECT_FALSE(CommandState(ID_VIEW_AUTO_RENUMBER).second);
    EXPECT_FALSE(child->AutomaticRenumbering());

    // The number is set through an edit, so the explicit renumber must bring it back to 1 while
    // automatic renumbering is off.
    doc->Edit("number", [](CChannelDatabase& db) { db.services[0].setChannelNumber(77); });
    Command(ID_RENUMBER);
    EXPECT_EQ(doc->Db().services[0].channelNumber(), 1u) << "renumber works whatever the switch says";

    Command(ID_EDIT_SELECT_ALL);
    EXPECT_EQ(child->ListView()->SelectedServices().size(), 30u);

    // The pane is hidden first, so the command is what shows it again.
    MainFrame()->DockManager().GetPane("search").Hide();
    Command(ID_CHANNEL_SEARCH);
    EXPECT_TRUE(MainFrame()->DockManager().GetPane("search").IsShown());
    EXPECT_EQ(MainFrame()->SearchPane().Services(), &doc->Db().services);
}
using ListColumns = AppFixture;

TEST_F(ListColumns, DefaultWidthsFitTheHeadersAndStoredWidthsStay)
{
    for (int language : {9, 7, 12, 8})
    {
        SCOPED_TRACE(language);
        // Both settings are stored before Start, so the app reads them at startup; each pass
        // starts and stops the app anew.
        Store("Language/ActiveLanguage", language);
        // The frequency column as the user left it.
        Store("Header/Width/Column04", 33);
        ASSERT_TRUE(Start());
        ASSERT_NE(NewDocument(), nullptr);
        wxListCtrl* list = MainFrame()->ActiveDocumentWindow()->ListView()->ListCtrl();
        ASSERT_EQ(list->GetColumnCount(), CQuellorin9750View::kColumnCount);
        for (int column = 0; column < list->GetColumnCount(); ++column)
        {
            wxListItem header;
            header.SetMask(wxLIST_MASK_TEXT);
            list->GetColumn(column, header);
            const int width = list->GetColumnWidth(column);
            // The frequency column is found by its header text in the current language. It keeps
            // its stored 33 even if that is narrower than the header; every other column must fit
            // its header plus the margin.
            if (header.GetText() == ResourceString(IDS_COLUMN_FREQUENCY))
                EXPECT_EQ(width, 33);
            else
                EXPECT_GE(width, list->GetTextExtent(header.GetText()).x +
                                     CQuellorin9750View::kHeaderTextMargin)
                    << header.GetText().utf8_str();
        }
        Stop();
    }
}
} // namespace
