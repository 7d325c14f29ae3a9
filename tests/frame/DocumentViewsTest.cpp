// The tree and the list of a document window together: what choosing a
// node shows and selects, and what the document's hints do to both.
#include "DocumentFixture.h"

#include "channellist/Quellorin9750View.h"
#include "database/RecordText.h"
#include "document/DocumentHints.h"
#include "document/Quellorin9750Doc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "languages/ResourceIds.h"
#include "tree/LeftView.h"

#include <functional>

namespace
{
// Caches the window's tree view, its tree control and its list view; the helpers and tests read
// through these.
class DocumentViews : public DocumentFixture
{
protected:
    void SetUp() override
    {
        DocumentFixture::SetUp();
        // On a fatal failure the pointers stay null and the test body is not run.
        if (HasFatalFailure())
            return;
        treeView = child->TreeView();
        tree = treeView->Tree();
        list = child->ListView();
    }

    // The first node below `parent` whose label contains `text`.
    wxTreeItemId Node(const wxTreeItemId& parent, const wxString& text)
    {
        wxTreeItemIdValue cookie;
        // Only direct children are searched; when none match, an invalid id comes back, which
        // Choose's ASSERT catches.
        for (wxTreeItemId c = tree->GetFirstChild(parent, cookie); c.IsOk(); c = tree->GetNextChild(parent, cookie))
        {
            if (tree->GetItemText(c).Contains(text))
                return c;
        }
        return wxTreeItemId();
    }
    wxTreeItemId Astra() { return Node(treeView->SatellitesRoot(), "Astra"); }
    // The transponder of the ZDF channels (11362 MHz horizontal at 19.2 E).
    wxTreeItemId ZdfTransponder() { return Node(Astra(), "11362 H"); }

    // Chooses a node as the user does: the tree's selection event follows.
    void Choose(const wxTreeItemId& node)
    {
        ASSERT_TRUE(node.IsOk());
        // SelectItem raises the tree's selection event, and Flush delivers it, so the list and the
        // current records are updated before the checks.
        tree->SelectItem(node);
        Flush();
    }

    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (int row = 0; row < list->RowCount(); ++row)
            names.push_back(ServiceName(*list->RowService(row)));
        return names;
    }
    std::vector<int> Numbers()
    {
        std::vector<int> numbers;
        for (int row = 0; row < list->RowCount(); ++row)
            numbers.push_back(list->RowNumber(row));
        return numbers;
    }
    CLeftView* treeView = nullptr;
    wxTreeCtrl* tree = nullptr;
    CQuellorin9750View* list = nullptr;
};

TEST_F(DocumentViews, ChoosingANodeShowsItsChannelsAndSetsTheCurrentRecords)
{
    // Start from a channel, so that each choice shows what it clears.
    CCurrentRecords current = doc->Current();
    // A current channel is set first, so the first choice shows that choosing a satellite clears
    // it.
    current.service = list->RowService(0);
    doc->SetCurrent(current);

    Choose(Astra());
    EXPECT_EQ(list->Content(), ListContent::Satellite);
    EXPECT_EQ(list->RowCount(), 30) << "every TV channel of the built-in database is on Astra";
    EXPECT_EQ(doc->Current().satellite, treeView->RecordOf(Astra()));
    EXPECT_EQ(doc->Current().transponder, nullptr);
    EXPECT_EQ(doc->Current().service, nullptr);

    Choose(ZdfTransponder());
    EXPECT_EQ(list->Content(), ListContent::Transponder);
    EXPECT_EQ(Names(), (std::vector<std::string>{"ZDF HD", "3sat HD", "KiKA HD", "ZDFinfo HD", "ZDFneo HD"}));
    // The numbers are positions in the whole TV list, not 1 to 5 within the transponder.
    EXPECT_EQ(Numbers(), (std::vector<int>{2, 3, 5, 7, 8})) << "channel positions";
    EXPECT_EQ(doc->Current().transponder, treeView->RecordOf(ZdfTransponder()));
    EXPECT_EQ(doc->Current().satellite, treeView->RecordOf(Astra()));

    // Kept to show that choosing a provider leaves the transponder where it was.
    const CTransponderData* transponder = doc->Current().transponder;
    Choose(Node(treeView->ProvidersRoot(), "ZDF"));
    EXPECT_EQ(list->Content(), ListContent::Network);
    EXPECT_EQ(list->RowCount(), 5);
    EXPECT_EQ(doc->Current().transponder, transponder) << "a provider leaves the panes' records alone";

    Choose(Node(treeView->FavouritesRoot(), "FAV 1"));
    EXPECT_EQ(list->Content(), ListContent::FavouriteList);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Das Erste HD", "ZDF HD", "RTL", "SAT.1", "ProSieben"}));
    EXPECT_EQ(treeView->SelectedFavouriteList(), 0);

    // The root shows all services, numbered through 30, and clears both satellite and transponder.
    Choose(treeView->SatellitesRoot());
    EXPECT_EQ(list->Content(), ListContent::AllServices);
    EXPECT_EQ(list->RowCount(), 30);
    EXPECT_EQ(Numbers().back(), 30);
    EXPECT_EQ(doc->Current().satellite, nullptr);
    EXPECT_EQ(doc->Current().transponder, nullptr);
}

TEST_F(DocumentViews, RadioShowsOnlyRadioChannelsOfTheChosenNode)
{
    Choose(Node(treeView->FavouritesRoot(), "FAV 1"));
    // The node stays FAV 1; only its radio entries are listed, and they are numbered from 1.
    Command(ID_VIEW_RADIO);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Bayern 1", "Deutschlandfunk"}));
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2}));
    Choose(Astra());
    EXPECT_EQ(list->RowCount(), 6);
    for (int row = 0; row < list->RowCount(); ++row)
        EXPECT_EQ(list->RowService(row)->listKind, kRadioList);
}

TEST_F(DocumentViews, HintsRebuildTheTreeAndKeepTheList)
{
    Choose(ZdfTransponder());
    ASSERT_EQ(list->RowCount(), 5);

    // After removing unused transponders: the tree is built anew, the
    // favourites root selected by the program, which refills nothing.
    Command(ID_REMOVE_UNUSED_TRANSPONDERS);
    EXPECT_EQ(tree->GetSelection(), treeView->FavouritesRoot());
    EXPECT_TRUE(tree->IsExpanded(treeView->SatellitesRoot()));
    EXPECT_EQ(tree->GetChildrenCount(Astra(), false), 14u) << "only the 14 transponders in use are left";
    EXPECT_EQ(list->Content(), ListContent::Transponder);
    EXPECT_EQ(list->RowCount(), 5);

    // 1507 makes the list show the selected node again.
    doc->SendHint(kHintRefillList);
    // The selected node is now the favourites root, and showing it gives the all-services content.
    EXPECT_EQ(list->Content(), ListContent::AllServices);
}

TEST_F(DocumentViews, UndoKeepsTheTreesNodesAndTheListsContent)
{
    Choose(ZdfTransponder());
    // Collapsing the favourites root lets the test check that undo's rebuild keeps each node's
    // expanded state.
    tree->Collapse(treeView->FavouritesRoot());
    // Deleting record 1 from the transponder's channels leaves 4 rows; the tables-replaced hint
    // goes with the edit.
    doc->Edit("delete", [](CChannelDatabase& db) { db.services.DeleteService(db.services.GetAt(1)); },
              {CDocHint(kHintTablesReplaced)});
    Flush();
    EXPECT_EQ(list->RowCount(), 4);

    // Undo rebuilds the tree, yet the same transponder node is found and chosen again, the
    // expanded states return as they were, and the current transponder is that node's record.
    Command(ID_EDIT_UNDO);
    EXPECT_EQ(list->Content(), ListContent::Transponder);
    EXPECT_EQ(list->RowCount(), 5);
    EXPECT_EQ(tree->GetSelection(), ZdfTransponder()) << "the same node chosen, found again after the rebuild";
    EXPECT_TRUE(tree->IsExpanded(Astra()));
    EXPECT_FALSE(tree->IsExpanded(treeView->FavouritesRoot()));
    EXPECT_EQ(doc->Current().transponder, treeView->RecordOf(ZdfTransponder()));
}
} // namespace
