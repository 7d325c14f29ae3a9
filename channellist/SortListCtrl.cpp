// The channel list's table in the details presentation: its rows, colours,
// keys and clicks. Its header (sorting, column menu, widths and order) is
// in SortListHeader.cpp.
#include "channellist/SortListCtrl.h"

#include "channellist/EmptyListText.h"
#include "channellist/ListInnerWindows.h"
#include "channellist/ListEvents.h"
#include "channellist/RowsDrag.h"
#include "document/AppSettings.h"
#include "document/Settings.h"
#include "ui/ClassicScrollBars.h"

#include <wx/config.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/wupdlock.h>

#include <algorithm>

// The drag is a member, so it is destroyed before the wxListCtrl base, while the window and owner
// it refers to still exist.
CSortListCtrl::CSortListCtrl(wxWindow* parent, CListOwner& owner)
    : wxListCtrl(parent, kControlId, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_HRULES | wxLC_VRULES),
      owner(owner), drag(std::make_unique<CRowsDrag>(*this, owner))
{
    favouritesAttr.SetTextColour(Settings().favouritesTextColor);
    favouritesAttr.SetBackgroundColour(Settings().favouritesBackColor);
    // The drop row is drawn in the system's highlight colours; OnGetItemAttr hands these
    // attributes out by pointer.
    dropAttr.SetTextColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
    dropAttr.SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    SetDoubleBuffered(true);
    UseClassicScrollBars(*this);
    ApplyColours();

    // Either inner window may be missing, so every binding on them below is guarded.
    const CListInnerWindows inner = FindListInnerWindows(*this);
    header = inner.header;
    rowsArea = inner.rows;
    if (header)
    {
        header->Bind(wxEVT_LEFT_DOWN, &CSortListCtrl::OnHeaderMouse, this);
        header->Bind(wxEVT_LEFT_DCLICK, &CSortListCtrl::OnHeaderMouse, this);
        header->Bind(wxEVT_LEFT_UP, &CSortListCtrl::OnHeaderMouse, this);
        header->Bind(wxEVT_MOTION, &CSortListCtrl::OnHeaderMouse, this);
        // A lost capture ends the press, so a header press is not left half done when another
        // window takes the mouse.
        header->Bind(wxEVT_MOUSE_CAPTURE_LOST,
                     [this](wxMouseCaptureLostEvent&) { EndHeaderPress(); });
    }
    if (rowsArea)
    {
        rowsArea->Bind(wxEVT_PAINT, &CSortListCtrl::OnRowsPaint, this);
        rowsArea->Bind(wxEVT_KEY_DOWN, &CSortListCtrl::OnKeyDown, this);
        rowsArea->Bind(wxEVT_LEFT_UP,
                       [this](wxMouseEvent& event)
                       {
                           // Skip lets the toolkit's own handling of the click still run after
                           // this handler returns.
                           event.Skip();
                           SendListClick(this->owner.ListEventTarget(), false);
                       });
        rowsArea->Bind(wxEVT_LEFT_DCLICK,
                       [this](wxMouseEvent& event)
                       {
                           event.Skip();
                           SendListClick(this->owner.ListEventTarget(), true);
                       });
        rowsArea->Bind(wxEVT_RIGHT_UP,
                       [this](wxMouseEvent& event)
                       {
                           event.Skip();
                           // The position is in the rows area's coordinates, so it is turned into
                           // screen coordinates with that window, not with the control.
                           this->owner.ShowListContextMenu(
                               rowsArea->ClientToScreen(event.GetPosition()));
                       });
    }
    // A native header's column drags and divider double-clicks.
    HearNativeHeader(*this, {[this](int display, int newDisplay)
                             {
                                 // ColumnAtDisplay gives -1 for a place with no column; such a
                                 // move is ignored.
                                 if (ColumnAtDisplay(display) >= 0)
                                     MoveColumn(ColumnAtDisplay(display), newDisplay);
                             },
                             [this](int display) { SizeColumnToContent(ColumnAtDisplay(display)); }});
    Bind(wxEVT_LIST_COL_CLICK, &CSortListCtrl::OnColumnClick, this);
    Bind(wxEVT_LIST_COL_RIGHT_CLICK, &CSortListCtrl::OnColumnRightClick, this);
    Bind(wxEVT_LIST_COL_END_DRAG, &CSortListCtrl::OnColumnEndDrag, this);
    Bind(wxEVT_LIST_BEGIN_DRAG, &CSortListCtrl::OnBeginDrag, this);
    Bind(wxEVT_LIST_KEY_DOWN, &CSortListCtrl::OnListKey, this);
    // The toolkit tells of every row whose selection changes. Nothing above
    // listens, and each such event would travel up through the document's
    // frame, view and document: selecting thousands of rows at once spent
    // far more on that than on the selection. They end here.
    Bind(wxEVT_LIST_ITEM_SELECTED, [](wxListEvent&) {});
    Bind(wxEVT_LIST_ITEM_DESELECTED, [](wxListEvent&) {});
}

// Defined here, where CRowsDrag is a complete type, as the destructor of its unique_ptr requires.
CSortListCtrl::~CSortListCtrl() = default;

void CSortListCtrl::ApplyColours()
{
    const CAppSettings& settings = Settings();
    SetBackgroundColour(settings.channelBackColor);
    SetTextColour(settings.channelTextColor);
    Refresh();
}

wxString CSortListCtrl::OnGetItemText(long item, long column) const
{
    // While a selection changes, the cells are fetched for nothing, so the owner is not asked.
    if (changingSelection)
        return wxString();
    // The toolkit counts columns by display place; the owner counts them by the view's column
    // index.
    return owner.ListCellText(item, ColumnAtDisplay(static_cast<int>(column)));
}

wxItemAttr* CSortListCtrl::OnGetItemAttr(long item) const
{
    if (changingSelection)
        return nullptr;
    // The drop row's colours come before the favourites colours. The attributes are mutable
    // members because this method is const.
    if (item == dropRow)
        return &dropAttr;
    return owner.IsMarkedFavouriteRow(item) ? &favouritesAttr : nullptr;
}

void CSortListCtrl::OnRowsPaint(wxPaintEvent& event)
{
    // With rows, the toolkit paints as usual; only an empty list gets the text below.
    if (GetItemCount() > 0)
    {
        event.Skip();
        return;
    }
    wxPaintDC dc(rowsArea);
    dc.SetFont(GetFont());
    wxRect rows(rowsArea->GetClientSize());
    // The text stays below the header: with rowsTop 20 and a client height of 300, it is drawn in
    // a rectangle from y 20, 280 high.
    const int top = FindListInnerWindows(*this).rowsTop;
    rows.y += top;
    rows.height -= top;
    DrawEmptyListText(dc, rows, 10);
}

void CSortListCtrl::OnListKey(wxListEvent& event)
{
    event.Skip();
    SendListKey(owner.ListEventTarget(), event.GetKeyCode());
}

void CSortListCtrl::OnKeyDown(wxKeyEvent& event)
{
    // Enter is told here, before the list acts on it: the native Windows
    // list turns Enter on a selected row into an activation and sends no
    // list key event, so the panes never heard of it there.
    if (event.GetKeyCode() == WXK_RETURN || event.GetKeyCode() == WXK_NUMPAD_ENTER)
    {
        SendListKey(owner.ListEventTarget(), event.GetKeyCode());
        // Not skipped, so the list itself never acts on Enter.
        return;
    }
    if (event.GetKeyCode() == WXK_NUMPAD_ADD && event.ControlDown())
    {
        // The lock keeps the control from redrawing after each column is sized.
        wxWindowUpdateLocker noDrawing(this);
        for (int column : layout.VisibleOrder())
            SizeColumnToContent(column);
        return;
    }
    event.Skip();
}

void CSortListCtrl::OnBeginDrag(wxListEvent&)
{
    drag->Begin();
}

void CSortListCtrl::ResetRows(long count)
{
    // Deleting all items first drops the old selection and focus, as ResetRows promises.
    DeleteAllItems();
    SetItemCount(count);
    Refresh();
}

void CSortListCtrl::SetRowCount(long count)
{
    // Setting the count only when it differs; the refresh still redraws the rewritten rows.
    if (count != GetItemCount())
        SetItemCount(count);
    Refresh();
}

void CSortListCtrl::RefreshRows(long from, long to)
{
    // The range is clamped to the rows there are: with 10 rows, (-5, 50) refreshes 0 to 9; with
    // none, last is -1 and nothing is refreshed.
    const long last = GetItemCount() - 1;
    from = std::max(from, 0L);
    to = std::min(to, last);
    if (from <= to)
        RefreshItems(from, to);
}

long CSortListCtrl::NextSelected(long row) const
{
    // With nothing selected the toolkit's search still visits every row,
    // and the commands' update handlers ask on every idle.
    if (GetSelectedItemCount() == 0)
        return -1;
    return GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

bool CSortListCtrl::IsSelected(long row) const
{
    return row >= 0 && row < GetItemCount() && GetItemState(row, wxLIST_STATE_SELECTED) != 0;
}

void CSortListCtrl::Select(long row, bool on)
{
    if (row >= 0 && row < GetItemCount())
    {
        // Selecting thousands of rows fetched all their texts, for nothing.
        changingSelection = true;
        // The flag is cleared again right after, so text fetching is off only for this one change.
        SetItemState(row, on ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
        changingSelection = false;
    }
}

void CSortListCtrl::SelectNone()
{
    // The index -1 addresses all rows at once.
    if (GetSelectedItemCount() > 0)
        SetItemState(-1, 0, wxLIST_STATE_SELECTED);
}

void CSortListCtrl::SelectAll()
{
    if (GetItemCount() > 0)
        SetItemState(-1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

long CSortListCtrl::FocusedRow() const
{
    // Searching from -1 finds the first focused row, or gives -1 when none has the focus.
    return GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
}

void CSortListCtrl::SetFocusedRow(long row)
{
    if (row >= 0 && row < GetItemCount())
        SetItemState(row, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);
}

void CSortListCtrl::MakeVisible(long row)
{
    if (row >= 0 && row < GetItemCount())
        EnsureVisible(row);
}

long CSortListCtrl::RowAtScreen(const wxPoint& screen) const
{
    if (!rowsArea)
        return -1;
    int flags = 0;
    // The point is turned into the rows area's coordinates because HitTest measures there.
    const long row = HitTest(rowsArea->ScreenToClient(screen), flags);
    // Only a hit on a row counts; points outside every row give -1.
    return (flags & wxLIST_HITTEST_ONITEM) ? row : -1;
}

wxRect CSortListCtrl::RowsAreaOnScreen() const
{
    // Without a known rows area, the whole control stands in for it.
    wxWindow* area = rowsArea ? rowsArea : const_cast<CSortListCtrl*>(this);
    return wxRect(area->GetScreenPosition(), area->GetClientSize());
}

void CSortListCtrl::ScrollOneLine(int direction)
{
    // Back shows the row above the top one; forward shows the first row below the page. With top
    // 40 and 20 rows per page, forward makes row 60 visible. At row 0, MakeVisible(-1) does
    // nothing.
    const long top = GetTopItem();
    if (direction < 0)
        MakeVisible(top - 1);
    else
        MakeVisible(top + GetCountPerPage());
}

void CSortListCtrl::SetDropRow(long row)
{
    // Only the old and new drop rows are redrawn; -1 clears the drop row.
    if (row == dropRow)
        return;
    const long old = dropRow;
    dropRow = row;
    if (old >= 0 && old < GetItemCount())
        RefreshItem(old);
    if (row >= 0 && row < GetItemCount())
        RefreshItem(row);
}
