// Which columns the channel list shows, in which order and how wide: the
// column table of the sortable list, with the display order its header
// shows. Plain C++, so that the order's rules are tested without a window.
#pragma once

#include <vector>

class CColumnLayout
{
  public:
    // `widths` by column index; a width of 0 is a hidden column.
    explicit CColumnLayout(const std::vector<int>& widths = {});

    int Count() const { return static_cast<int>(entries.size()); }
    // Every column, hidden ones included, from left to right. Hidden
    // columns stand at the front, where hiding puts them.
    const std::vector<int>& Order() const { return order; }
    // The visible columns from left to right: what the header shows.
    std::vector<int> VisibleOrder() const;
    // The column at a place of the header, -1 past its end; asked for every
    // cell drawn, so it makes no list.
    int VisibleAt(int display) const;
    int PositionOf(int column) const;

    bool IsVisible(int column) const;
    int Width(int column) const;
    void SetWidth(int column, int width);

    // Puts `column` at display position `position` of Order(), the others
    // keeping their order.
    void MoveTo(int column, int position);
    // A header drag: `column` dropped at position `visiblePosition` among
    // the visible columns.
    void MoveAmongVisible(int column, int visiblePosition);

    // Hiding remembers the column's place and width, moves it to the front
    // and gives it width 0.
    void Hide(int column);
    // Showing moves the column right, one neighbour at a time, until it
    // stands at its remembered place, then on past hidden columns only; it
    // gets its remembered width back, or `fallbackWidth` when none is known
    // (a column that was hidden when the program started).
    void Show(int column, int fallbackWidth);

    // The order as the settings keep it: every column's index from left to
    // right, a hidden column at the place showing it would give it, so that
    // it keeps that place across a restart.
    std::vector<int> StoredOrder() const;
    // The order from the settings: `stored[v]` is the value kept for
    // display position v, -1 when there is none. Positions are read from
    // the last to the first and fill the order from its end; a value that
    // names no column, or a column met already, is passed over; the places
    // left at the front take the remaining columns in their present order.
    // Without any value the number column (1) comes first, then the name
    // column (0), then the rest. The result is always a permutation.
    // Hidden columns then go to the front, remembering the places they were
    // stored at.
    void RestoreOrder(const std::vector<int>& stored);

  private:
    struct Entry
    {
        int width = 0;
        // Kept while the column is hidden.
        int savedWidth = 0;
        int savedPosition = -1;
    };
    bool Valid(int column) const { return column >= 0 && column < Count(); }
    // Moves the hidden columns to the front, each remembering its place.
    void TuckHiddenColumns();

    std::vector<Entry> entries;
    std::vector<int> order;
};
