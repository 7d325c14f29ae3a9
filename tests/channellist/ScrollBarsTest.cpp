// The list's and the tree's scroll bars stand beside what they scroll, as on
// Windows. Overlay bars drawn over the rows fade in and out with each change,
// and every frame of the fade drew all the visible rows again.
#include "DocumentFixture.h"
#include "ListSteps.h"
#include "Resize.h"

#include "channellist/Quellorin9750View.h"
#include "channellist/RowFlowCtrl.h"
#include "channellist/SortListCtrl.h"
#include "languages/WindowIds.h"
#include "tree/LeftView.h"

#include <wx/treectrl.h>

namespace
{
class ScrollBars : public DocumentFixture
{
  protected:
    // The room the window's scroll bars take from the part that draws what
    // it shows, across (vertical bar) or down (horizontal bar), with the
    // main window at a size.
    wxSize BarRoom(wxWindow& window, const wxSize& mainSize, wxWindow* drawn = nullptr)
    {
        EXPECT_TRUE(ResizeAndSettle(*MainFrame(), mainSize));
        return window.GetSize() - (drawn ? drawn->GetSize() : window.GetClientSize());
    }
};

TEST_F(ScrollBars, TheRowsScrollBarTakesRoomBesideTheRows)
{
    CSortListCtrl* table = child->ListView()->ListCtrl();
    // The toolkit's own list draws its rows in an inner window; the native
    // Windows list draws them itself, within its client area.
    wxWindow* rows = table->RowsArea() == table ? nullptr : table->RowsArea();
    const wxSize roomy = BarRoom(*table, wxSize(1600, 1000), rows);
    ASSERT_GE(table->GetCountPerPage(), table->GetItemCount());
    const wxSize crowded = BarRoom(*table, wxSize(700, 300), rows);
    ASSERT_LT(table->GetCountPerPage(), table->GetItemCount());
    EXPECT_GT(crowded.x, roomy.x) << "the vertical bar lies over the rows";
}

TEST_F(ScrollBars, TheListPresentationsBarTakesRoomBelowTheEntries)
{
    Command(ID_VIEW_LIST);
    CRowFlowCtrl* flow = child->ListView()->FlowCtrl();
    ASSERT_NE(flow, nullptr);
    const wxSize roomy = BarRoom(*flow, wxSize(1600, 1000));
    const wxSize crowded = BarRoom(*flow, wxSize(900, 400));
    ASSERT_GT(flow->GetClientSize().x, 0);
    ASSERT_GT(flow->GetVirtualSize().x, flow->GetClientSize().x);
    EXPECT_GT(crowded.y, roomy.y) << "the horizontal bar lies over the entries";
}

TEST_F(ScrollBars, TheTreesScrollBarTakesRoomBesideTheNodes)
{
    wxTreeCtrl* tree = child->TreeView()->Tree();
    const wxSize roomy = BarRoom(*tree, wxSize(1600, 1000));
    tree->ExpandAll();
    const wxSize crowded = BarRoom(*tree, wxSize(1600, 1000));
    ASSERT_GT(tree->GetCount(), 100u);
    EXPECT_GT(crowded.x, roomy.x) << "the vertical bar lies over the nodes";
}
} // namespace
