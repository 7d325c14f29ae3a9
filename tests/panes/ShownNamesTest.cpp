// Names that hold line breaks and control characters: every window shows
// them on one line with visible marks, and showing them changes no byte.
#include "DocumentFixture.h"
#include "ListSteps.h"
#include "PaneTestSupport.h"

#include "database/ChannelCells.h"
#include "channellist/Quellorin9750View.h"
#include "channellist/SortListCtrl.h"
#include "database/DatabaseFile.h"
#include "database/RecordText.h"
#include "languages/ResourceIds.h"
#include "panes/ChannelSucheDlg.h"
#include "panes/MyListCtrl.h"
#include "panes/PropertiesWnd.h"
#include "panes/SatelliteWnd.h"
#include "tree/LeftView.h"

#include <wx/treectrl.h>

#include <cstring>

namespace
{
// The stored form of the service name, which SetUp writes into the database; the second test
// compares the model's bytes with it to show that displaying the name never rewrote it.
const char* const kStoredName = "Car\r\nRet\x01\xC2\x85";
// CR LF as U+240D U+240A, SOH as U+2401, NEL as U+FFFD.
const char* const kShownName = "Car\xE2\x90\x8D\xE2\x90\x8ARet\xE2\x90\x81\xEF\xBF\xBD";
// Its shown form on the next line differs only by the mark for the one line break, so any other
// change made by the tree, a pane or the search list fails the equality checks.
const char* const kStoredSatellite = "Sat\nNord";
const char* const kShownSatellite = "Sat\xE2\x90\x8ANord";

// Used where only the absence of breaks can be checked, because the tree label and the properties
// satellite row may carry text besides the bare name.
bool OneLine(const wxString& text)
{
    return !text.Contains("\n") && !text.Contains("\r");
}

// Before each test, points at the first service, its transponder and its satellite, stores the
// names with control characters and lets the windows refresh.
class ShownNames : public DocumentFixture
{
  protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // A fatal failure in the base SetUp leaves doc unusable, so nothing below may dereference
        // it.
        if (HasFatalFailure())
            return;
        service = &doc->Db().services[0];
        transponder = &doc->Db().transponders[service->TransponderIndex()];
        // The satellite must exist, since its name is changed next; ASSERT_NE ends SetUp when it
        // is missing.
        satellite = doc->Db().satellites.SatelliteOf(*transponder);
        ASSERT_NE(satellite, nullptr);
        // The index is captured by value, so the lambda takes a plain int rather than the pointer.
        const int satelliteIndex = satellite->tableIndex;
        Prepare(*doc,
                [satelliteIndex](CChannelDatabase& db)
                {
                    SetServiceName(db.services[0], kStoredName);
                    SetSatelliteName(db.satellites[satelliteIndex], kStoredSatellite);
                });
        // Confirms the bytes reached the model unchanged before any window shows them, so later
        // checks start from a known value.
        ASSERT_EQ(ServiceName(*service), kStoredName);
        // Runs pending events so every window shows the new names before a test reads them.
        Flush();
    }
    // The cell of a column in the details presentation; the one cell in the list presentation.
    wxString ListCell(int column)
    {
        CQuellorin9750View* list = child->ListView();
        // In the list presentation ListCtrl() is null, as the first test asserts, so display falls
        // back to 0; in details the model column is mapped to its displayed position.
        const int display = list->ListCtrl() ? list->ListCtrl()->DisplayOf(column) : 0;
        // FindRow locates the fixture's service, so the cell is read wherever that row sits.
        return list->CellText(list->FindRow(service), display);
    }
    // These point into doc's database; ShowInPanes receives them to select the same records in the
    // panes.
    const CServiceData* service = nullptr;
    const CTransponderData* transponder = nullptr;
    const CSatelliteData* satellite = nullptr;
};

TEST_F(ShownNames, ListTreeSearchAndPanesShowOneLineWithMarks)
{
    const wxString shown = wxString::FromUTF8(kShownName);
    EXPECT_EQ(ListCell(ChannelColumn::Name), shown) << "details presentation";
    EXPECT_EQ(ListCell(ChannelColumn::Satellite), wxString::FromUTF8(kShownSatellite));

    // In the list presentation the single cell is the row number padded to four characters, then a
    // space, then the name: row 1 gives "   1 " followed by the shown name.
    Command(ID_VIEW_LIST);
    ASSERT_EQ(child->ListView()->ListCtrl(), nullptr);
    EXPECT_EQ(ListCell(0), wxString::FromUTF8("   1 ") + shown) << "list presentation";
    // Back to details, so the column mapping of ListCell holds again for later reads.
    Command(ID_VIEW_DETAILS);

    CLeftView* tree = child->TreeView();
    const wxTreeItemId node = ChildNode(tree->SatellitesRoot(), "Sat");
    ASSERT_TRUE(node.IsOk());
    const wxString label = tree->Tree()->GetItemText(node);
    EXPECT_TRUE(OneLine(label)) << label;
    // EndsWith, not equality, because the label may hold text before the satellite name.
    EXPECT_TRUE(label.EndsWith(wxString::FromUTF8(kShownSatellite))) << label;

    Command(ID_CHANNEL_SEARCH);
    CChannelSucheDlg& search = MainFrame()->SearchPane();
    // The lowercase query finds exactly one result; its name and satellite columns must show the
    // marks too.
    search.SearchText()->SetValue("car");
    Flush();
    ASSERT_EQ(search.ResultList()->GetItemCount(), 1);
    EXPECT_EQ(search.ResultList()->GetItemText(0, CChannelSearch::kColName), shown);
    EXPECT_EQ(search.ResultList()->GetItemText(0, CChannelSearch::kColSatellite),
              wxString::FromUTF8(kShownSatellite));

    ShowInPanes(*this, *doc, service, transponder, satellite);
    EXPECT_EQ(ItemText(MainFrame()->PropertiesPane(), CPropertiesWnd::kName), shown);
    EXPECT_TRUE(OneLine(ItemText(MainFrame()->PropertiesPane(), CPropertiesWnd::kSatellite)));
    EXPECT_EQ(ItemText(MainFrame()->SatellitePane(), CSatelliteWnd::kName),
              wxString::FromUTF8(kShownSatellite));
}

TEST_F(ShownNames, ANameLeftAsShownKeepsItsBytesAndAnEditedOneIsStored)
{
    ShowInPanes(*this, *doc, service, transponder, satellite);
    // BuildBody serialises the tables, so an unchanged byte vector proves that confirming the
    // shown text wrote nothing.
    const std::vector<uint8_t> before = BuildBody(doc->Db());
    // Kept so that any new undo step would show up as a changed undo name.
    const wxString undoBefore = doc->UndoName();

    // Confirming the shown text, as leaving the cell does, writes nothing.
    ChangeItem(*this, MainFrame()->PropertiesPane(), CPropertiesWnd::kName,
               wxString::FromUTF8(kShownName));
    ChangeItem(*this, MainFrame()->SatellitePane(), CSatelliteWnd::kName,
               wxString::FromUTF8(kShownSatellite));
    EXPECT_EQ(ServiceName(*service), kStoredName);
    EXPECT_EQ(SatelliteName(*satellite), kStoredSatellite);
    EXPECT_TRUE(BuildBody(doc->Db()) == before) << "no byte of the tables changed";
    EXPECT_EQ(doc->UndoName(), undoBefore) << "no undo step";

    // Text that differs from the shown form counts as a real edit: it is stored as typed and the
    // list cell follows it.
    ChangeItem(*this, MainFrame()->PropertiesPane(), CPropertiesWnd::kName, wxString("Car Ret"));
    EXPECT_EQ(ServiceName(*service), "Car Ret");
    EXPECT_EQ(ListCell(ChannelColumn::Name), "Car Ret");
}
} // namespace
