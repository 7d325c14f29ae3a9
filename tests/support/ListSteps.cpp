// What the window tests do with the channel list and the tree.
#include "ListSteps.h"

#include "RowsKey.h"

#include "channellist/Quellorin9750View.h"
#include "channellist/RowFlowCtrl.h"
#include "channellist/RowsDrag.h"
#include "channellist/SortListCtrl.h"
#include "database/RecordText.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "tree/LeftView.h"

#include <wx/app.h>
#include <wx/treectrl.h>

namespace
{
// Three rounds, because an idle handler or a pending event can post new events that a single round
// would leave waiting.
void Flush()
{
    for (int i = 0; i < 3; ++i)
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
}
} // namespace

CQuellorin9750View* ActiveList()
{
    // Null when there is no main window or no active document window; the steps below use the
    // result without checking, so they need an open document window.
    CChildFrame* child = MainFrame() ? MainFrame()->ActiveDocumentWindow() : nullptr;
    return child ? child->ListView() : nullptr;
}

CLeftView* ActiveTree()
{
    CChildFrame* child = MainFrame() ? MainFrame()->ActiveDocumentWindow() : nullptr;
    return child ? child->TreeView() : nullptr;
}

void ChooseNode(const wxTreeItemId& node)
{
    // SelectItem raises the tree's selection events as a click does; the flush lets the list
    // follow the new node.
    ActiveTree()->Tree()->SelectItem(node);
    Flush();
}

wxTreeItemId ChildNode(const wxTreeItemId& parent, const wxString& text)
{
    wxTreeCtrl* tree = ActiveTree()->Tree();
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = tree->GetFirstChild(parent, cookie); c.IsOk();
         c = tree->GetNextChild(parent, cookie))
    {
        // A partial match: the label may carry more text around `text`. The first matching child
        // wins, and an invalid id means none matched.
        if (tree->GetItemText(c).Contains(text))
            return c;
    }
    return wxTreeItemId();
}

wxTreeItemId FavouriteNode(int list)
{
    return ChildNode(ActiveTree()->FavouritesRoot(), wxString::Format("FAV %d", list));
}

void SelectRows(const std::vector<int>& rows)
{
    CQuellorin9750View* view = ActiveList();
    // The old selection is cleared first, so only the given rows end up selected; with an empty
    // vector nothing is selected and the focus is left alone.
    view->SelectNone();
    for (int row : rows)
        view->RowsWindow().Select(row, true);
    if (!rows.empty())
        view->RowsWindow().SetFocusedRow(rows.front());
}

std::vector<std::string> RowNames()
{
    std::vector<std::string> names;
    CQuellorin9750View* view = ActiveList();
    for (int row = 0; row < view->RowCount(); ++row)
        names.push_back(ServiceName(*view->RowService(row)));
    return names;
}

std::vector<int> RowNumbers()
{
    std::vector<int> numbers;
    CQuellorin9750View* view = ActiveList();
    for (int row = 0; row < view->RowCount(); ++row)
        numbers.push_back(view->RowNumber(row));
    return numbers;
}

void PressListKey(int keyCode)
{
    CQuellorin9750View* view = ActiveList();
    // The table view takes keys on its rows area; the flow view has no table and takes them on its
    // list window.
    wxWindow* target = view->ListCtrl() ? view->ListCtrl()->RowsArea() : view->List();
    PressKeyOnRows(*target, keyCode);
    Flush();
}

wxPoint RowOnScreen(int row)
{
    CQuellorin9750View* view = ActiveList();
    // In the table the point is 20 pixels into the row at half its height.
    if (CSortListCtrl* table = view->ListCtrl())
    {
        wxRect rect;
        table->GetItemRect(row, rect);
        return table->ClientToScreen(wxPoint(rect.x + 20, rect.y + rect.height / 2));
    }
    CRowFlowCtrl* flow = view->FlowCtrl();
    // The entry rectangle is in unscrolled coordinates, so it goes through CalcScrolledPosition
    // before ClientToScreen; the point is 10 pixels in, at half height.
    const wxRect rect = flow->EntryRect(row);
    return flow->ClientToScreen(flow->CalcScrolledPosition(rect.GetPosition()) +
                                wxPoint(10, rect.height / 2));
}

wxPoint NodeOnScreen(const wxTreeItemId& node)
{
    wxTreeCtrl* tree = ActiveTree()->Tree();
    wxRect rect;
    // With true the rectangle covers only the label text, so the point is the label's centre.
    tree->GetBoundingRect(node, rect, true);
    return tree->ClientToScreen(wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
}

void DragSelectedTo(const wxPoint& screen)
{
    CQuellorin9750View* view = ActiveList();
    // The table and the flow view each own a drag object; it is begun, moved and dropped at the
    // same point, in that order, as the mouse would.
    CRowsDrag& drag = view->ListCtrl() ? view->ListCtrl()->Drag() : view->FlowCtrl()->Drag();
    drag.Begin();
    drag.MoveTo(screen);
    drag.DropAt(screen);
    Flush();
}
