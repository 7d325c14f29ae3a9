// The two sides of the channel list's control: what its view asks of the
// window that shows the rows (the details table or the flowing entries of
// the other presentations), and what that window asks of its view. The
// window knows rows only by their index; the view knows the records.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

class CFavoritenInfo;
class wxEvtHandler;
class wxTreeCtrl;
class wxWindow;

// The control id of the window that shows the rows, in every presentation.
inline constexpr int kListControlId = 1;

class CRowsWindow
{
  public:
    virtual ~CRowsWindow() = default;

    virtual wxWindow* Window() = 0;
    // Rows of a new content: none selected or focused, scrolled to the start.
    virtual void ResetRows(long count) = 0;
    // The same list with rows added, removed or rewritten: it stays where
    // it is scrolled to; the caller sets the selection again.
    virtual void SetRowCount(long count) = 0;
    virtual long RowCount() const = 0;
    virtual void RefreshRows(long from, long to) = 0;

    // The selection, walked in ascending row order from after `row` (-1 to
    // start); -1 when there is no further selected row.
    virtual long NextSelected(long row) const = 0;
    virtual long SelectedCount() const = 0;
    virtual bool IsSelected(long row) const = 0;
    virtual void Select(long row, bool on) = 0;
    virtual void SelectNone() = 0;
    virtual void SelectAll() = 0;
    // The row with the keyboard focus (the focus rectangle), -1 for none.
    virtual long FocusedRow() const = 0;
    virtual void SetFocusedRow(long row) = 0;

    virtual void MakeVisible(long row) = 0;
    virtual long RowsPerPage() const = 0;

    // What a drag asks: the row under a point of the screen (-1 for none),
    // the part of the window the rows are drawn in (below the header), and
    // whether the rows flow sideways (the list presentation scrolls left
    // and right).
    virtual long RowAtScreen(const wxPoint& screen) const = 0;
    virtual wxRect RowsAreaOnScreen() const = 0;
    virtual bool FlowsSideways() const = 0;
    // Scrolls by one line or column: -1 up or left, 1 down or right.
    virtual void ScrollOneLine(int direction) = 0;
    // The row drawn as the drop place while rows are dragged over it.
    virtual void SetDropRow(long row) = 0;
};

class CListOwner
{
  public:
    virtual ~CListOwner() = default;

    // Texts by column index (the view's columns, not their display place);
    // the entry text of the presentations without columns.
    virtual wxString ListCellText(long row, int column) const = 0;
    virtual wxString ListEntryText(long row) const = 0;
    // Rows drawn in the favourites colours.
    virtual bool IsMarkedFavouriteRow(long row) const = 0;
    // Sorts the rows by a column; the selection stays on the same rows.
    virtual void SortListRows(int column, bool ascending) = 0;
    // The dragged rows were dropped on `dropRow` of the list: the view moves
    // them beside it and applies the order to its document. False when
    // nothing moved.
    virtual bool MoveListRows(const std::vector<long>& dragged, long dropRow) = 0;
    // The tree of the same document window, which takes drops on its
    // favourite lists, and the favourite list under a point of the screen.
    virtual wxTreeCtrl* DropTree() const = 0;
    virtual const CFavoritenInfo* FavouriteListAt(const wxPoint& screen) const = 0;
    // The right mouse button was released over the rows.
    virtual void ShowListContextMenu(const wxPoint& screen) = 0;
    // Where the control sends UM_LIST_KEY, UM_LIST_CLICK,
    // UM_CENTER_SELECTION and UM_ADD_TO_FAVOURITES.
    virtual wxEvtHandler* ListEventTarget() = 0;
};
