// The column table of the channel list: order, widths, hidden columns.
#include "database/ColumnLayout.h"

#include <algorithm>
#include <numeric>
#include <utility>

// Negative widths are stored as 0, so those columns count as hidden. The order starts as 0, 1, 2
// and so on, and nothing here moves hidden columns to the front.
CColumnLayout::CColumnLayout(const std::vector<int>& widths) : order(widths.size())
{
    entries.reserve(widths.size());
    for (int width : widths)
        entries.push_back({std::max(width, 0), 0, -1});
    std::iota(order.begin(), order.end(), 0);
}

std::vector<int> CColumnLayout::VisibleOrder() const
{
    std::vector<int> visible;
    for (int column : order)
    {
        if (IsVisible(column))
            visible.push_back(column);
    }
    return visible;
}

int CColumnLayout::VisibleAt(int display) const
{
    for (int column : order)
    {
        // The post-decrement counts down on each visible column. With display 1 and order {5, 2,
        // 0, 1}, where 5 is hidden, 5 is passed over, 2 meets 1, and 0 meets 0 and is returned.
        if (IsVisible(column) && display-- == 0)
            return column;
    }
    return -1;
}

int CColumnLayout::PositionOf(int column) const
{
    const auto found = std::find(order.begin(), order.end(), column);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

bool CColumnLayout::IsVisible(int column) const
{
    return Valid(column) && entries[static_cast<size_t>(column)].width > 0;
}

int CColumnLayout::Width(int column) const
{
    return Valid(column) ? entries[static_cast<size_t>(column)].width : 0;
}

void CColumnLayout::SetWidth(int column, int width)
{
    // A width of 0 set here hides the column without recording its place or width, as Hide does.
    if (Valid(column))
        entries[static_cast<size_t>(column)].width = std::max(width, 0);
}

void CColumnLayout::MoveTo(int column, int position)
{
    const int from = PositionOf(column);
    if (from < 0)
        return;
    // The clamp keeps the insert inside the vector that the erase shortened. With five columns, a
    // position of 9 becomes 4 and puts the column last.
    position = std::clamp(position, 0, Count() - 1);
    order.erase(order.begin() + from);
    order.insert(order.begin() + position, column);
}

void CColumnLayout::MoveAmongVisible(int column, int visiblePosition)
{
    if (!IsVisible(column))
        return;
    std::vector<int> visible = VisibleOrder();
    visible.erase(std::find(visible.begin(), visible.end(), column));
    visiblePosition = std::clamp(visiblePosition, 0, static_cast<int>(visible.size()));
    visible.insert(visible.begin() + visiblePosition, column);
    // The hidden columns keep their places; the visible ones fill the rest
    // in their new order.
    size_t next = 0;
    // With order {3, 0, 1, 2}, 3 hidden, and column 2 dropped at visible position 0, visible is
    // {2, 0, 1} and the order becomes {3, 2, 0, 1}.
    for (int& slot : order)
    {
        if (IsVisible(slot))
            slot = visible[next++];
    }
}

void CColumnLayout::Hide(int column)
{
    if (!IsVisible(column))
        return;
    Entry& entry = entries[static_cast<size_t>(column)];
    entry.savedPosition = PositionOf(column);
    entry.savedWidth = entry.width;
    entry.width = 0;
    MoveTo(column, 0);
}

void CColumnLayout::Show(int column, int fallbackWidth)
{
    if (!Valid(column) || IsVisible(column))
        return;
    Entry& entry = entries[static_cast<size_t>(column)];
    int at = PositionOf(column);
    // A column with no remembered place (-1) skips this loop. The second loop then carries the
    // column past hidden neighbours only, so it stops before the first visible column to its
    // right.
    while (at + 1 < Count() && at < entry.savedPosition)
    {
        std::swap(order[static_cast<size_t>(at)], order[static_cast<size_t>(at) + 1]);
        ++at;
    }
    while (at + 1 < Count() && !IsVisible(order[static_cast<size_t>(at) + 1]))
    {
        std::swap(order[static_cast<size_t>(at)], order[static_cast<size_t>(at) + 1]);
        ++at;
    }
    // The fallback is at least 1, so the column is visible afterwards.
    entry.width = entry.savedWidth > 0 ? entry.savedWidth : std::max(fallbackWidth, 1);
    entry.savedWidth = 0;
    entry.savedPosition = -1;
}

std::vector<int> CColumnLayout::StoredOrder() const
{
    // Every column at the place it has when shown: the hidden ones where
    // showing them would put them, the one hidden last shown first.
    CColumnLayout shown = *this;
    for (int column : order)
    {
        if (!IsVisible(column))
            shown.Show(column, 1);
    }
    return shown.order;
}

void CColumnLayout::RestoreOrder(const std::vector<int>& stored)
{
    const int count = Count();
    std::vector<int> placed;
    std::vector<char> taken(static_cast<size_t>(count), 0);
    // Only the first Count() stored values are read, and placed gets its columns from right to
    // left.
    for (int v = std::min(static_cast<int>(stored.size()), count) - 1; v >= 0; --v)
    {
        // The value is a display position of the present order.
        const int value = stored[static_cast<size_t>(v)];
        if (value < 0 || value >= count)
            continue;
        const int column = order[static_cast<size_t>(value)];
        if (taken[static_cast<size_t>(column)])
            continue;
        taken[static_cast<size_t>(column)] = 1;
        placed.push_back(column);
    }
    if (placed.empty())
    {
        // With three columns and no usable value, the order becomes {1, 0, 2}; a single column
        // stays as it is.
        std::iota(order.begin(), order.end(), 0);
        if (count > 1)
            std::swap(order[0], order[1]);
        TuckHiddenColumns();
        return;
    }
    std::vector<int> restored;
    restored.reserve(order.size());
    for (int column : order)
    {
        if (!taken[static_cast<size_t>(column)])
            restored.push_back(column);
    }
    // With order {0, 1, 2, 3} and stored {-1, -1, 3, 2}, position 3 places column 2 and position 2
    // places column 3. Placed is {2, 3} and the result is {0, 1, 3, 2}.
    restored.insert(restored.end(), placed.rbegin(), placed.rend());
    order = std::move(restored);
    TuckHiddenColumns();
}

void CColumnLayout::TuckHiddenColumns()
{
    // From the right, so that they stay in their order at the front and
    // showing the first one first puts each back at its place.
    std::vector<int> hidden;
    for (int column : order)
    {
        if (!IsVisible(column))
            hidden.push_back(column);
    }
    for (auto column = hidden.rbegin(); column != hidden.rend(); ++column)
    {
        // With order {0, 1, 2, 3} and columns 1 and 3 hidden, 3 saves 3 and the order becomes {3,
        // 0, 1, 2}. Then 1 saves 2 and the order becomes {1, 3, 0, 2}. Show(1) and then Show(3)
        // give back {0, 1, 2, 3}.
        entries[static_cast<size_t>(*column)].savedPosition = PositionOf(*column);
        MoveTo(*column, 0);
    }
}
