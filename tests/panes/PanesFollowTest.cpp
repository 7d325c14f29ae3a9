// The panes follow the active document window and the edits made in them:
// another document opened, created or chosen, a channel moved to another
// satellite, a favourite ticked and undone, a number too large for its field.
#include "AppFixture.h"
#include "ListSteps.h"
#include "PaneTestSupport.h"

#include "database/ChannelCells.h"
#include "channellist/Quellorin9750View.h"
#include "database/RecordText.h"
#include "languages/ResourceIds.h"
#include "panes/PropertiesWnd.h"
#include "panes/SatelliteWnd.h"
#include "panes/TransponderWnd.h"
#include "tree/LeftView.h"

#include <wx/aui/auibook.h>
#include <wx/treectrl.h>

namespace
{
// The tree background expected on a favourite node once the chosen channel is in that favourite.
// The test compares it exactly, and otherwise only checks that it is not this colour.
const wxColour kHighlight(244, 248, 137);

class PanesFollow : public AppFixture
{
  protected:
    // Every test here starts the application in SetUp. A failed start is a fatal failure there,
    // and gtest then skips the test body.
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
    }
    // Writes the built-in database to a temporary file with this name and opens it, so each call
    // with a new name gives a separate document window.
    CQuellorin9750Doc* OpenBuiltin(const wxString& name)
    {
        const wxString path = TempPath(name);
        WriteBuiltinTo(path);
        return OpenDocument(path);
    }
    // The first row chosen with Enter, as the user opens its properties.
    const CServiceData* ChooseFirstRow()
    {
        // Selects row 0 and presses Enter, then flushes so the panes take the row before the row's
        // service is returned.
        SelectRows({0});
        PressListKey(WXK_RETURN);
        Flush();
        return ActiveList()->RowService(0);
    }
    CPropertiesWnd& ServicePane() { return MainFrame()->PropertiesPane(); }
    CTransponderWnd& TransponderPane() { return MainFrame()->TransponderPane(); }
    CSatelliteWnd& SatellitePane() { return MainFrame()->SatellitePane(); }
    // Scans the notebook for the child frame whose document is doc and selects it. Pages that are
    // not child frames are skipped, and if nothing matches the selection stays as it was.
    void ChooseTab(CQuellorin9750Doc* doc)
    {
        wxAuiNotebook* tabs = MainFrame()->GetNotebook();
        for (size_t i = 0; i < tabs->GetPageCount(); ++i)
        {
            auto* window = dynamic_cast<CChildFrame*>(tabs->GetPage(i));
            if (window && window->Document() == doc)
                tabs->SetSelection(i);
        }
        Flush();
    }
};

TEST_F(PanesFollow, ThePanesFollowTheActiveDocumentWindowAndEditNoOther)
{
    CQuellorin9750Doc* first = OpenBuiltin("first.cdb");
    ASSERT_NE(first, nullptr);
    const CServiceData* chosen = ChooseFirstRow();
    ASSERT_NE(chosen, nullptr);
    ASSERT_EQ(ServicePane().CurrentRecord(), chosen);
    ASSERT_NE(TransponderPane().CurrentRecord(), nullptr);
    // Kept as a copy of the name so a later check can tell whether the record changed.
    const std::string name = ServiceName(*chosen);

    // Opening a second file: the panes show its (no) records at once.
    CQuellorin9750Doc* second = OpenBuiltin("second.cdb");
    ASSERT_NE(second, nullptr);
    Flush();
    EXPECT_EQ(ServicePane().Document(), second);
    EXPECT_EQ(ServicePane().CurrentRecord(), nullptr);
    EXPECT_EQ(TransponderPane().CurrentRecord(), nullptr);
    EXPECT_EQ(SatellitePane().CurrentRecord(), nullptr);
    // Nothing typed into the pane reaches the hidden document.
    ChangeItem(*this, ServicePane(), CPropertiesWnd::kName, wxString("Typed"));
    // The edit went to the pane showing the second document, so the first document's record and
    // its modified flag must both be untouched.
    EXPECT_EQ(ServiceName(*chosen), name);
    EXPECT_FALSE(first->IsModified());

    // Back on the first tab: its channel again.
    ChooseTab(first);
    EXPECT_EQ(ServicePane().Document(), first);
    EXPECT_EQ(ServicePane().CurrentRecord(), chosen);
    EXPECT_NE(TransponderPane().CurrentRecord(), nullptr);

    // A new document: none of the first one's records stays in a pane.
    CQuellorin9750Doc* created = NewDocument();
    ASSERT_NE(created, nullptr);
    Flush();
    EXPECT_EQ(ServicePane().CurrentRecord(), nullptr);
    EXPECT_EQ(TransponderPane().CurrentRecord(), nullptr);
    EXPECT_EQ(SatellitePane().CurrentRecord(), nullptr);

    // Closing it shows the first one's records again.
    ChooseTab(first);
    // Choosing first and then created makes created the active window again. Its close then
    // removes the active window, and the panes must move to whichever window becomes active.
    ChooseTab(created);
    created->GetDocumentManager()->CloseDocument(created, true);
    Flush();
    // Compared with whatever document is active after the close, not with a fixed one.
    EXPECT_EQ(ServicePane().Document(), MainFrame()->ActiveDocumentWindow()->Document());
}

TEST_F(PanesFollow, UndoAndRedoLeaveTheFavouriteHighlightAsAClickWould)
{
    ASSERT_NE(OpenBuiltin("fav.cdb"), nullptr);
    const CServiceData* chosen = ChooseFirstRow();
    ASSERT_NE(chosen, nullptr);
    ASSERT_FALSE(IsInFavourite(*chosen, 2));
    wxTreeCtrl* tree = ActiveTree()->Tree();
    // The test pairs tree node 3 with favourite index 2, which is also the index used by
    // IsInFavourite and kFavourite1 + 2.
    const wxTreeItemId fav3 = FavouriteNode(3);
    ASSERT_TRUE(fav3.IsOk());

    ChangeItem(*this, ServicePane(), CPropertiesWnd::kFavourite1 + 2, true);
    ASSERT_TRUE(IsInFavourite(*chosen, 2));
    Flush();
    EXPECT_EQ(tree->GetItemBackgroundColour(fav3), kHighlight);

    // Undo and redo must leave the colour exactly as the click in the pane did.
    Command(ID_EDIT_UNDO);
    EXPECT_FALSE(IsInFavourite(*chosen, 2));
    EXPECT_NE(tree->GetItemBackgroundColour(fav3), kHighlight) << "after undo";
    Command(ID_EDIT_REDO);
    EXPECT_TRUE(IsInFavourite(*chosen, 2));
    EXPECT_EQ(tree->GetItemBackgroundColour(fav3), kHighlight) << "after redo";
}

TEST_F(PanesFollow, AnotherSatelliteChosenForTheChannelMovesTheOtherPanesAtOnce)
{
    CQuellorin9750Doc* doc = OpenBuiltin("move.cdb");
    ASSERT_NE(doc, nullptr);
    const CServiceData* chosen = ChooseFirstRow();
    ASSERT_NE(chosen, nullptr);
    const CSatelliteData* before = SatellitePane().CurrentRecord();
    ASSERT_NE(before, nullptr);
    // Looks for a satellite other than the current one that has at least one transponder with a
    // nonzero frequency and a non-empty label. The pane's list can then name it, and the channel
    // has a transponder to move to.
    const CSatelliteData* other = nullptr;
    for (const CSatelliteData* candidate : doc->Db().satellites)
    {
        bool hasTransponder = false;
        for (const CTransponderData* t : doc->Db().transponders)
            hasTransponder |=
                t->frequency() != 0 && doc->Db().satellites.SatelliteOf(*t) == candidate;
        if (candidate != before && hasTransponder && !SatelliteLabel(*candidate).empty())
        {
            other = candidate;
            break;
        }
    }
    ASSERT_NE(other, nullptr);

    // Chosen by the label text, the same way the list entry appears.
    ChangeItem(*this, ServicePane(), CPropertiesWnd::kSatellite,
               wxString::FromUTF8(SatelliteLabel(*other)));
    Flush();
    // The transponder the channel now uses must sit on the chosen satellite, and both other panes
    // must follow without ShowInPanes being called again.
    const CTransponderData* moved = ShownTransponder(doc->Db(), *chosen);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(doc->Db().satellites.SatelliteOf(*moved), other);
    EXPECT_EQ(TransponderPane().CurrentRecord(), moved);
    EXPECT_EQ(SatellitePane().CurrentRecord(), other);
    EXPECT_EQ(ItemText(SatellitePane(), CSatelliteWnd::kName),
              wxString::FromUTF8(SatelliteName(*other)));
}

TEST_F(PanesFollow, ANumberTooLargeForItsFieldShowsWhatWasStored)
{
    ASSERT_NE(OpenBuiltin("numbers.cdb"), nullptr);
    const CServiceData* chosen = ChooseFirstRow();
    ASSERT_NE(chosen, nullptr);
    // 70000 does not fit in 16 bits: 70000 − 65536 = 4464 is stored, and the pane shows the stored
    // value, not the typed text.
    ChangeItem(*this, ServicePane(), CPropertiesWnd::kServiceId, wxString("70000"));
    Flush();
    EXPECT_EQ(chosen->serviceId(), 4464);
    EXPECT_EQ(ItemText(ServicePane(), CPropertiesWnd::kServiceId), "4464");

    const CTransponderData* t = TransponderPane().CurrentRecord();
    ASSERT_NE(t, nullptr);
    // The frequency field keeps the same low 16 bits, so 70000 again becomes 4464.
    ChangeItem(*this, TransponderPane(), CTransponderWnd::kFrequency, wxString("70000"));
    Flush();
    EXPECT_EQ(t->frequency(), 4464);
    EXPECT_EQ(ItemText(TransponderPane(), CTransponderWnd::kFrequency), "4464");
}
} // namespace
