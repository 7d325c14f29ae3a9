// The channel list's table in the details presentation: sorting by a
// clicked column, columns the user hides, resizes and reorders (kept in the
// settings under "Header\Width" and "Header\Order"), favourites colours, a
// text when the list is empty, and dragging rows. It is virtual: it asks its
// owner for the cells as it draws them, so 15,000 rows cost nothing to show.
#pragma once

#include "database/ColumnLayout.h"
#include "channellist/RowsWindow.h"

#include <wx/listctrl.h>

#include <memory>
#include <vector>

class CRowsDrag;

struct CListColumn
{
    wxString header;
    wxListColumnFormat align;
    // The width when the settings keep none.
    int defaultWidth;
};

class CSortListCtrl : public wxListCtrl, public CRowsWindow
{
  public:
    static constexpr int kControlId = kListControlId;

    CSortListCtrl(wxWindow* parent, CListOwner& owner);
    ~CSortListCtrl() override;

    // The columns by index, with the widths, hidden columns and order the
    // settings keep.
    void SetColumns(const std::vector<CListColumn>& columns);
    const CColumnLayout& Layout() const { return layout; }
    // The column index shown at a place of the header, and back (-1 when
    // hidden).
    int ColumnAtDisplay(int display) const;
    int DisplayOf(int column) const;
    // Hides or shows a column, as the header's column menu does.
    void ToggleColumn(int column);
    // Moves a column to a place among the visible ones, as dragging its
    // header does, and keeps the new order in the settings.
    void MoveColumn(int column, int visiblePosition);
    // Sorts by a column as a click on its header does: the column clicked
    // again sorts the other way round.
    void SortByColumn(int column);
    // The sort mark on a column (the view's sort commands sort ascending).
    void ShowSorted(int column, bool ascending);
    int SortColumn() const { return sortColumn; }
    bool SortAscending() const { return ascending; }
    // Sizes a column to its longest text and keeps the width.
    void SizeColumnToContent(int column);
    // The favourites colours were read when the control was made; the
    // channel colours follow the settings.
    void ApplyColours();
    CRowsDrag& Drag() { return *drag; }
    // The inner windows that draw the header and the rows and get their
    // mouse events.
    wxWindow* Header() const { return header; }
    wxWindow* RowsArea() const { return rowsArea; }

    // CRowsWindow
    wxWindow* Window() override { return this; }
    void ResetRows(long count) override;
    void SetRowCount(long count) override;
    long RowCount() const override { return GetItemCount(); }
    void RefreshRows(long from, long to) override;
    long NextSelected(long row) const override;
    long SelectedCount() const override { return GetSelectedItemCount(); }
    bool IsSelected(long row) const override;
    void Select(long row, bool on) override;
    void SelectNone() override;
    void SelectAll() override;
    long FocusedRow() const override;
    void SetFocusedRow(long row) override;
    void MakeVisible(long row) override;
    long RowsPerPage() const override { return GetCountPerPage(); }
    long RowAtScreen(const wxPoint& screen) const override;
    wxRect RowsAreaOnScreen() const override;
    bool FlowsSideways() const override { return false; }
    void ScrollOneLine(int direction) override;
    void SetDropRow(long row) override;

  protected:
    wxString OnGetItemText(long item, long column) const override;
    wxItemAttr* OnGetItemAttr(long item) const override;

  private:
    // Puts the visible columns into the control in their display order.
    void ApplyColumns();
    void StoreWidth(int column);
    void StoreOrder();
    // A column's width for its longest text.
    int ContentWidth(int column) const;
    void ShowColumnMenu(const wxPoint& point);
    void OnColumnClick(wxListEvent& event);
    void OnColumnRightClick(wxListEvent& event);
    void OnColumnEndDrag(wxListEvent& event);
    void OnBeginDrag(wxListEvent& event);
    void OnListKey(wxListEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnRowsPaint(wxPaintEvent& event);
    // The header's mouse: a press and release on a column sorts, a drag
    // moves the column; presses on a divider are the header's own.
    void OnHeaderMouse(wxMouseEvent& event);
    void EndHeaderPress();
    // The display column whose right divider is at x (header coordinates),
    // or -1.
    int DividerAt(int x) const;
    int DisplayAt(int x) const;

    CListOwner& owner;
    CColumnLayout layout;
    std::vector<CListColumn> columns;
    int sortColumn = -1;
    bool ascending = true;
    long dropRow = -1;
    // While a row's selection changes: the toolkit's list then fetches every
    // text of the row for an event nobody reads.
    bool changingSelection = false;
    mutable wxItemAttr favouritesAttr;
    mutable wxItemAttr dropAttr;
    std::unique_ptr<CRowsDrag> drag;
    wxWindow* header = nullptr;
    wxWindow* rowsArea = nullptr;
    // A press on a column of the header, and whether it became a drag.
    int pressedDisplay = -1;
    int pressedX = 0;
    bool movingColumn = false;
};
