// Dragging the selected rows of the channel list.
#include "channellist/RowsDrag.h"

#include "channellist/ListEvents.h"

#include <wx/popupwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>
#include <wx/utils.h>
#include <wx/window.h>

namespace
{
// Scrolling steps while the mouse is beyond the list's edge: the fastest
// the toolkit's timers run on the receiver's home platform.
constexpr int kAutoscrollMs = 15;
// The label stays off the pointer, so the pointer never points at it.
const wxPoint kLabelOffset(18, 10);

// Whether a point of the screen lies on a window. The list and the tree
// stand side by side in their document window, so their places on the
// screen tell; asking the toolkit which window is at a point walks every
// window of the program, and takes longer than the drag itself.
bool IsOver(const wxWindow* window, const wxPoint& screen)
{
    return window && window->IsShownOnScreen() && window->GetScreenRect().Contains(screen);
}
} // namespace

CRowsDrag::CRowsDrag(CRowsWindow& rows, CListOwner& owner) : rows(rows), owner(owner), timer(this)
{
    Bind(wxEVT_TIMER, &CRowsDrag::OnTimer, this);
}

CRowsDrag::~CRowsDrag()
{
    timer.Stop();
}

void CRowsDrag::Begin()
{
    if (active)
        return;
    selectedAtStart = rows.SelectedCount();
    dragged.clear();
    for (long row = rows.NextSelected(-1); row != -1; row = rows.NextSelected(row))
        dragged.push_back(row);
    if (dragged.empty())
        return;
    if (!label)
    {
        // Made once: a window of its own per drag costs the toolkit more
        // than the drag itself.
        label = new wxPopupWindow(rows.Window(), wxBORDER_SIMPLE);
        label->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK));
        caption = new wxStaticText(label, wxID_ANY, wxString());
        caption->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(caption, 0, wxALL, 3);
        label->SetSizer(sizer);
    }
    active = true;
    dropRow = -1;
    direction = kNoScroll;
    wxWindow* window = rows.Window();
    window->Bind(wxEVT_MOTION, &CRowsDrag::OnMotion, this);
    window->Bind(wxEVT_LEFT_UP, &CRowsDrag::OnLeftUp, this);
    window->Bind(wxEVT_MOUSE_CAPTURE_LOST, &CRowsDrag::OnCaptureLost, this);
    if (!window->HasCapture())
        window->CaptureMouse();
    ShowLabel(wxGetMousePosition());
}

void CRowsDrag::ShowLabel(const wxPoint& screen)
{
    if (!label->IsShown())
    {
        // The first dragged row, and how many more come with it.
        wxString text = owner.ListEntryText(dragged.front()).Strip(wxString::both);
        if (dragged.size() > 1)
            text += wxString::Format("  (+%zu)", dragged.size() - 1);
        caption->SetLabel(text);
        label->Fit();
    }
    label->Move(screen + kLabelOffset);
    if (!label->IsShown())
        label->Show();
}

void CRowsDrag::OnMotion(wxMouseEvent& event)
{
    MoveTo(static_cast<wxWindow*>(event.GetEventObject())->ClientToScreen(event.GetPosition()));
}

void CRowsDrag::OnLeftUp(wxMouseEvent& event)
{
    DropAt(static_cast<wxWindow*>(event.GetEventObject())->ClientToScreen(event.GetPosition()));
}

void CRowsDrag::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    Finish();
}

bool CRowsDrag::IsOverList(const wxPoint& screen) const
{
    wxWindow* window = rows.Window();
    // In the details presentation any point of a row's line counts, as if
    // the mouse were at the list's left edge.
    wxPoint probe = screen;
    if (!rows.FlowsSideways())
        probe.x = window->GetScreenPosition().x + 8;
    return IsOver(window, probe);
}

void CRowsDrag::MoveTo(const wxPoint& screen)
{
    if (!active)
    {
        timer.Stop();
        return;
    }
    ShowLabel(screen);
    wxWindow* window = rows.Window();
    wxTreeCtrl* tree = owner.DropTree();
    if (IsOver(tree, screen))
    {
        int flags = 0;
        const wxTreeItemId node = tree->HitTest(tree->ScreenToClient(screen), flags);
        SetTreeDropItem(node);
        window->SetCursor(owner.FavouriteListAt(screen) ? wxCursor(wxCURSOR_HAND)
                                                        : wxCursor(wxCURSOR_NO_ENTRY));
    }
    else
    {
        SetTreeDropItem(wxTreeItemId());
        if (IsOverList(screen))
        {
            wxPoint probe = screen;
            if (!rows.FlowsSideways())
                probe.x = window->GetScreenPosition().x + 8;
            const long row = rows.RowAtScreen(probe);
            if (row >= 0)
                SetHoverRow(row);
            window->SetCursor(wxCursor(wxCURSOR_HAND));
        }
        else
        {
            window->SetCursor(wxCursor(wxCURSOR_NO_ENTRY));
        }
    }

    const wxRect area = rows.RowsAreaOnScreen();
    int wanted = kNoScroll;
    if (rows.FlowsSideways())
    {
        if (screen.x < area.GetLeft())
            wanted = kScrollBack;
        else if (screen.x > area.GetRight())
            wanted = kScrollForward;
    }
    else
    {
        if (screen.y < area.GetTop())
            wanted = kScrollBack;
        else if (screen.y > area.GetBottom())
            wanted = kScrollForward;
    }
    direction = wanted;
    if (direction == kNoScroll)
        timer.Stop();
    else if (!timer.IsRunning())
        timer.Start(kAutoscrollMs);
}

void CRowsDrag::OnTimer(wxTimerEvent&)
{
    if (!active || direction == kNoScroll)
    {
        timer.Stop();
        return;
    }
    const int step = direction == kScrollBack ? -1 : 1;
    if (label)
        label->Hide();
    rows.ScrollOneLine(step);
    const long next = dropRow + step;
    if (next >= 0 && next < rows.RowCount())
    {
        SetHoverRow(next);
        rows.MakeVisible(next);
    }
}

void CRowsDrag::DropAt(const wxPoint& screen)
{
    if (!active)
        return;
    wxTreeCtrl* tree = owner.DropTree();
    const bool onTree = IsOver(tree, screen);
    const bool onList = !onTree && IsOverList(screen);
    const CFavoritenInfo* favourites = onTree ? owner.FavouriteListAt(screen) : nullptr;
    const long row = dropRow;
    const std::vector<long> rowsDragged = dragged;
    Finish();
    if (favourites)
        SendAddToFavourites(owner.ListEventTarget(), favourites);
    else if (onList)
        owner.MoveListRows(rowsDragged, row);
}

void CRowsDrag::Finish()
{
    timer.Stop();
    direction = kNoScroll;
    if (!active)
        return;
    active = false;
    wxWindow* window = rows.Window();
    window->Unbind(wxEVT_MOTION, &CRowsDrag::OnMotion, this);
    window->Unbind(wxEVT_LEFT_UP, &CRowsDrag::OnLeftUp, this);
    window->Unbind(wxEVT_MOUSE_CAPTURE_LOST, &CRowsDrag::OnCaptureLost, this);
    if (window->HasCapture())
        window->ReleaseMouse();
    window->SetCursor(wxNullCursor);
    SetTreeDropItem(wxTreeItemId());
    SetHoverRow(-1);
    if (label)
        label->Hide();
}

void CRowsDrag::SetTreeDropItem(const wxTreeItemId& node)
{
    if (node == treeDropItem)
        return;
    if (wxTreeCtrl* tree = owner.DropTree())
    {
        if (treeDropItem.IsOk())
            tree->SetItemDropHighlight(treeDropItem, false);
        if (node.IsOk())
            tree->SetItemDropHighlight(node, true);
    }
    treeDropItem = node;
}

void CRowsDrag::SetHoverRow(long row)
{
    if (row >= 0)
        dropRow = row;
    rows.SetDropRow(row);
}
