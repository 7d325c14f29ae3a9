// The header of the channel list's table: sorting by a column, the column
// menu that hides and shows columns, dragging a column to another place,
// and the widths and order the settings keep.
#include "channellist/SortListCtrl.h"

#include "channellist/ListEvents.h"
#include "channellist/ListInnerWindows.h"
#include "document/Settings.h"

#include <wx/config.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

#include <algorithm>
#include <unordered_set>

namespace
{
// How near a divider a press resizes a column instead of moving it.
constexpr int kDividerReach = 4;
// How far a press must move before it drags the column.
constexpr int kDragThreshold = 5;
// Room beside the longest text of a column sized to its content.
constexpr int kContentMargin = 14;
// The column menu's entries: this id plus the column index.
constexpr int kColumnMenuFirstId = wxID_HIGHEST + 100;
} // namespace

// Each column's width comes from the settings under its column index, with the column's default
// width as the fallback. A width of zero or less marks a hidden column, which the all-hidden check
// below relies on. The stored order is applied only after the layout has been rebuilt from these
// widths, and then the control's columns are recreated.
void CSortListCtrl::SetColumns(const std::vector<CListColumn>& newColumns)
{
    columns = newColumns;
    const CAppSettings& settings = Settings();
    std::vector<int> widths;
    for (size_t column = 0; column < columns.size(); ++column)
        widths.push_back(
            settings.HeaderWidth(static_cast<int>(column), columns[column].defaultWidth));
    const std::vector<int> stored = settings.HeaderOrder(static_cast<int>(columns.size()));
    // Every column hidden would leave nothing to show them again by.
    if (std::all_of(widths.begin(), widths.end(), [](int w) { return w <= 0; }))
    {
        // Every column gets its default width back, so each one shows again at its default size.
        for (size_t column = 0; column < columns.size(); ++column)
            widths[column] = columns[column].defaultWidth;
    }
    layout = CColumnLayout(widths);
    // The order is applied to the layout just constructed from the widths, so it must come after
    // the assignment above.
    layout.RestoreOrder(stored);
    ApplyColumns();
}

// Rebuilds the control's columns from scratch. Display positions 0, 1, 2… take the visible columns
// in layout order, so a display index and a column index differ once a column is hidden or moved.
// Example: with columns 0 to 3 in their first order and column 1 hidden, the visible order is [0,
// 2, 3], and column 2 sits at display 1. The update locker holds back redrawing until the function
// returns.
void CSortListCtrl::ApplyColumns()
{
    wxWindowUpdateLocker noDrawing(this);
    DeleteAllColumns();
    const std::vector<int> visible = layout.VisibleOrder();
    for (size_t display = 0; display < visible.size(); ++display)
    {
        const CListColumn& column = columns[static_cast<size_t>(visible[display])];
        InsertColumn(static_cast<long>(display), column.header, column.align,
                     layout.Width(visible[display]));
    }
    // The indicator goes by display position, so it is worked out again after every rebuild. A
    // hidden sort column shows no indicator, but sortColumn is kept, so the arrow returns when
    // that column is shown again.
    if (DisplayOf(sortColumn) >= 0)
        ShowSortIndicator(DisplayOf(sortColumn), ascending);
    else
        RemoveSortIndicator();
}

// Maps a display position to a column index. A negative display gives -1, which SortByColumn's
// range check rejects.
int CSortListCtrl::ColumnAtDisplay(int display) const
{
    return display >= 0 ? layout.VisibleAt(display) : -1;
}

// The inverse of ColumnAtDisplay, found by a linear search of the visible order. It gives -1 for a
// hidden or unknown column.
int CSortListCtrl::DisplayOf(int column) const
{
    const std::vector<int> visible = layout.VisibleOrder();
    const auto found = std::find(visible.begin(), visible.end(), column);
    return found == visible.end() ? -1 : static_cast<int>(found - visible.begin());
}

void CSortListCtrl::StoreWidth(int column)
{
    // The width is stored under the column index, the same key that SetColumns reads back.
    Settings().SetHeaderWidth(column, layout.Width(column));
}

void CSortListCtrl::StoreOrder()
{
    Settings().SetHeaderOrder(layout.StoredOrder());
}

void CSortListCtrl::ToggleColumn(int column)
{
    // Indices outside the layout are ignored.
    if (column < 0 || column >= layout.Count())
        return;
    if (layout.IsVisible(column))
    {
        // The last visible column stays: without it the menu could not be reached.
        if (layout.VisibleOrder().size() <= 1)
            return;
        layout.Hide(column);
    }
    else
    {
        layout.Show(column, columns[static_cast<size_t>(column)].defaultWidth);
    }
    // Both the width and the order are written, so the next SetColumns restores the same
    // visibility and arrangement.
    ApplyColumns();
    StoreWidth(column);
    StoreOrder();
}

// visiblePosition counts among visible columns only, like a display index, and a hidden column is
// not moved. Only the order is stored, since no width changes.
void CSortListCtrl::MoveColumn(int column, int visiblePosition)
{
    if (!layout.IsVisible(column))
        return;
    layout.MoveAmongVisible(column, visiblePosition);
    ApplyColumns();
    StoreOrder();
}

// A click on the current sort column flips the direction, and any other column starts ascending.
// Example: sorted by column 2 ascending, a second click on column 2 sorts descending, while a
// click on column 3 sorts that column ascending. A column of -1 or one past the layout is ignored.
void CSortListCtrl::SortByColumn(int column)
{
    if (column < 0 || column >= layout.Count())
        return;
    wxBusyCursor wait;
    if (column == sortColumn)
        ascending = !ascending;
    else
        ascending = true;
    // The state and indicator are set first, then the owner reorders its rows, then a
    // center-selection event goes to the owner's list event target.
    ShowSorted(column, ascending);
    owner.SortListRows(column, ascending);
    SendCenterSelection(owner.ListEventTarget());
}

void CSortListCtrl::ShowSorted(int column, bool up)
{
    // Only the sort state and the indicator change here; no rows are reordered. The indicator is
    // shown only while the column is visible.
    sortColumn = column;
    ascending = up;
    if (DisplayOf(column) >= 0)
        ShowSortIndicator(DisplayOf(column), up);
}

// The header text gets the margin plus 10 more pixels, and each distinct cell text gets the margin
// alone; the widest of these wins. Example: a header 60 pixels wide gives 84, and a cell 100
// pixels wide gives 114, so the result is 114.
int CSortListCtrl::ContentWidth(int column) const
{
    wxClientDC dc(const_cast<CSortListCtrl*>(this));
    dc.SetFont(GetFont());
    int widest =
        dc.GetTextExtent(columns[static_cast<size_t>(column)].header).x + kContentMargin + 10;
    // Many rows share their texts (list names, planes, satellites).
    std::unordered_set<std::wstring> measured;
    for (long row = 0; row < GetItemCount(); ++row)
    {
        const wxString text = owner.ListCellText(row, column);
        // insert().second is true only for a text's first occurrence, so each distinct text is
        // measured once.
        if (measured.insert(text.ToStdWstring()).second)
            widest = std::max(widest, dc.GetTextExtent(text).x + kContentMargin);
    }
    return widest;
}

// A hidden column is left alone. Otherwise the layout, the control and the settings all receive
// the new width.
void CSortListCtrl::SizeColumnToContent(int column)
{
    const int display = DisplayOf(column);
    if (display < 0)
        return;
    layout.SetWidth(column, ContentWidth(column));
    SetColumnWidth(display, layout.Width(column));
    StoreWidth(column);
}

void CSortListCtrl::OnColumnClick(wxListEvent& event)
{
    SortByColumn(ColumnAtDisplay(event.GetColumn()));
}

void CSortListCtrl::OnColumnRightClick(wxListEvent& event)
{
    ShowColumnMenu(event.GetPoint());
}

// The menu has one check item per column, in column index order rather than display order, and an
// item is checked when its column is visible.
void CSortListCtrl::ShowColumnMenu(const wxPoint& point)
{
    wxMenu menu;
    for (size_t column = 0; column < columns.size(); ++column)
    {
        const int index = static_cast<int>(column);
        wxString text = columns[column].header;
        // A single & in a menu label marks a mnemonic, so it is doubled to show literally.
        text.Replace("&", "&&");
        menu.AppendCheckItem(kColumnMenuFirstId + index, text)->Check(layout.IsVisible(index));
    }
    const int chosen = GetPopupMenuSelectionFromUser(menu, point);
    // A menu id maps back to its column by subtracting kColumnMenuFirstId. A dismissed menu
    // returns wxID_NONE, which lies outside this range, so nothing changes.
    if (chosen >= kColumnMenuFirstId && chosen < kColumnMenuFirstId + layout.Count())
        ToggleColumn(chosen - kColumnMenuFirstId);
}

void CSortListCtrl::OnColumnEndDrag(wxListEvent& event)
{
    // Skip lets the header complete its own resize. The column index is taken now, while the
    // display position still refers to it, and the deferred call reads the finished width.
    event.Skip();
    const int column = ColumnAtDisplay(event.GetColumn());
    // The header sets the new width once the notification is through.
    CallAfter(
        [this, column]
        {
            const int display = DisplayOf(column);
            if (display < 0)
                return;
            // A column dragged to zero width is stored as 1, because a stored width of zero or
            // less would count as hidden at the next SetColumns.
            const int width = std::max(GetColumnWidth(display), 1);
            // An unchanged width, such as a drag that ends where it began, writes nothing to the
            // settings.
            if (width == layout.Width(column))
                return;
            layout.SetWidth(column, width);
            StoreWidth(column);
        });
}

// Adds widths from the left to find each column's right edge. An x within kDividerReach pixels of
// an edge returns the display to the left of that edge. Example: with widths 100 and 80, x = 178
// is 78 from the first edge and 2 from the edge at 180, so the result is 1.
int CSortListCtrl::DividerAt(int x) const
{
    int right = 0;
    for (int display = 0; display < GetColumnCount(); ++display)
    {
        right += GetColumnWidth(display);
        if (std::abs(x - right) <= kDividerReach)
            return display;
    }
    return -1;
}

// An x past the last edge returns the last display, so a drag beyond the columns moves a column to
// the end. With no columns the result is -1.
int CSortListCtrl::DisplayAt(int x) const
{
    int right = 0;
    for (int display = 0; display < GetColumnCount(); ++display)
    {
        right += GetColumnWidth(display);
        if (x < right)
            return display;
    }
    return GetColumnCount() - 1;
}

// A press away from any divider becomes a pending press with the mouse captured. Moving more than
// kDragThreshold pixels turns it into a column move; otherwise the release sorts by that column.
void CSortListCtrl::OnHeaderMouse(wxMouseEvent& event)
{
    // Header positions count from the first column, which may be scrolled
    // out of sight to the left.
    const int x = HeaderUnscrolledX(*this, event.GetX());
    if (event.LeftDown() || event.LeftDClick())
    {
        // A double-click on a divider sizes the column to the left of that divider to its content.
        if (event.LeftDClick() && DividerAt(x) >= 0)
        {
            SizeColumnToContent(ColumnAtDisplay(DividerAt(x)));
            return;
        }
        // Presses on a divider are skipped, so the header's own resizing handles them. With no
        // columns there is nothing to press.
        if (DividerAt(x) >= 0 || GetColumnCount() == 0)
        {
            event.Skip();
            return;
        }
        pressedDisplay = DisplayAt(x);
        pressedX = x;
        movingColumn = false;
        // The capture makes the release arrive here even when it happens outside the header.
        if (!header->HasCapture())
            header->CaptureMouse();
        return;
    }
    // With no press pending, every other event goes on to the header.
    if (pressedDisplay < 0)
    {
        event.Skip();
        return;
    }
    if (event.Dragging())
    {
        if (!movingColumn && std::abs(x - pressedX) > kDragThreshold)
        {
            movingColumn = true;
            header->SetCursor(wxCursor(wxCURSOR_SIZEWE));
        }
        return;
    }
    if (event.LeftUp())
    {
        const int pressed = pressedDisplay;
        const bool moved = movingColumn;
        // The press is ended, releasing the capture and the cursor, before the sort or move runs.
        // Its state was copied first because ending the press clears it.
        EndHeaderPress();
        const int column = ColumnAtDisplay(pressed);
        // A move that ends over the display where it began does nothing. Example: pressed on
        // display 1 and released over display 3, the column moves to visible position 3.
        if (!moved)
            SortByColumn(column);
        else if (DisplayAt(x) != pressed)
            MoveColumn(column, DisplayAt(x));
        return;
    }
    event.Skip();
}

void CSortListCtrl::EndHeaderPress()
{
    // pressedDisplay = -1 makes OnHeaderMouse skip every later event until the next press.
    pressedDisplay = -1;
    movingColumn = false;
    header->SetCursor(wxNullCursor);
    if (header->HasCapture())
        header->ReleaseMouse();
}
