// The channel list's column table: the order kept in the settings comes
// back as a valid order whatever the settings hold, and hidden columns come
// back where they were.
#include "database/ColumnLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace
{
// The number of columns in the channel list.
constexpr int kColumns = 11;
// The placeholder for a display position that has no stored value.
constexpr int kNone = -1;

// A width for every column; a width of 0 marks a column as hidden.
std::vector<int> Widths(int width = 50)
{
    return std::vector<int>(kColumns, width);
}

// The stored values by display position, -1 where none is kept.
std::vector<int> Stored(std::vector<int> values)
{
    // Pads with kNone up to kColumns. resize would also cut a longer list, which is why the "more
    // values than columns" case builds its vector directly.
    values.resize(kColumns, kNone);
    return values;
}

// Sorts a copy and compares it with 0..10, so each column must appear exactly once.
bool IsPermutation(const std::vector<int>& order)
{
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> all(kColumns);
    std::iota(all.begin(), all.end(), 0);
    return sorted == all;
}

struct RestoreCase
{
    const char* what;
    std::vector<int> stored;
    std::vector<int> order;
};

TEST(ColumnLayout, AStoredOrderComesBackAsEveryColumnOnce)
{
    // Values that name no column, kNone and a column's earlier repeat are dropped. The columns
    // they leave out are put in front in ascending order, and the kept values follow in stored
    // order. For example {1, 0, 99, -7, 2} keeps 1, 0, 2 behind 3 to 10.
    const RestoreCase cases[] = {
        {"nothing stored: number, name, then the rest",
         Stored({}),
         {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"a full order",
         Stored({3, 1, 0, 2, 4, 5, 6, 7, 8, 9, 10}),
         {3, 1, 0, 2, 4, 5, 6, 7, 8, 9, 10}},
        // Two columns hidden: nine values; the hidden ones stand in front.
        {"fewer values", Stored({1, 0, 3, 4, 5, 6, 7, 8, 10}), {2, 9, 1, 0, 3, 4, 5, 6, 7, 8, 10}},
        {"a column named twice",
         Stored({1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 1}),
         {10, 0, 2, 3, 4, 5, 6, 7, 8, 9, 1}},
        {"values that name no column",
         Stored({1, 0, 99, -7, 2}),
         {3, 4, 5, 6, 7, 8, 9, 10, 1, 0, 2}},
        {"a gap in the values", Stored({4, kNone, 2}), {0, 1, 3, 5, 6, 7, 8, 9, 10, 4, 2}},
        // An earlier, longer save left values beyond the count.
        {"more values than columns",
         {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 4, 3},
         {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    for (const RestoreCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Every column starts visible at width 50.
        CColumnLayout layout(Widths());
        layout.RestoreOrder(c.stored);
        EXPECT_TRUE(IsPermutation(layout.Order()));
        EXPECT_EQ(layout.Order(), c.order);
    }
}

TEST(ColumnLayout, HidingAndShowingAColumnPutsItBackWithItsWidth)
{
    std::vector<int> widths = Widths();
    widths[3] = 80;
    CColumnLayout layout(widths);
    layout.RestoreOrder(Stored({}));
    const std::vector<int> before = layout.Order();

    // Hiding sets the width to 0 and moves the column in front, but StoredOrder still lists column
    // 3 at its former place.
    layout.Hide(3);
    EXPECT_FALSE(layout.IsVisible(3));
    EXPECT_EQ(layout.Width(3), 0);
    EXPECT_EQ(layout.PositionOf(3), 0) << "a hidden column stands in front";
    EXPECT_EQ(layout.StoredOrder(), (std::vector<int>{1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10}))
        << "the hidden column is kept at its place";

    // Restored from that order with the column still hidden, showing it puts
    // it back there.
    std::vector<int> hiddenWidths = widths;
    hiddenWidths[3] = 0;
    CColumnLayout restarted(hiddenWidths);
    restarted.RestoreOrder(layout.StoredOrder());
    EXPECT_EQ(restarted.PositionOf(3), 0);
    restarted.Show(3, 40);
    EXPECT_EQ(restarted.Order(), before);
    // The restarted layout has no earlier width for column 3, so it takes the 40 passed to Show.
    EXPECT_EQ(restarted.Width(3), 40);

    layout.Show(3, 40);
    EXPECT_EQ(layout.Order(), before);
    // The layout that hid column 3 remembers its width of 80, which wins over the 40 passed to
    // Show.
    EXPECT_EQ(layout.Width(3), 80);
}

TEST(ColumnLayout, AColumnHiddenAtStartShowsWithItsDefaultWidthBehindTheHiddenOnes)
{
    std::vector<int> widths = Widths();
    widths[2] = 0;
    widths[9] = 0;
    CColumnLayout layout(widths);
    // Columns 2 and 9 are missing from the nine stored values, so both stand in front as hidden.
    layout.RestoreOrder(Stored({1, 0, 3, 4, 5, 6, 7, 8, 10}));
    ASSERT_EQ(layout.Order(), (std::vector<int>{2, 9, 1, 0, 3, 4, 5, 6, 7, 8, 10}));
    // With no stored place, column 2 comes back right after the columns still hidden, which makes
    // it the first visible one.
    layout.Show(2, 40);
    EXPECT_EQ(layout.Width(2), 40);
    EXPECT_EQ(layout.Order(), (std::vector<int>{9, 2, 1, 0, 3, 4, 5, 6, 7, 8, 10}));
    EXPECT_EQ(layout.VisibleOrder().front(), 2);
}

TEST(ColumnLayout, DraggingAHeaderMovesItAmongTheVisibleColumns)
{
    CColumnLayout layout(Widths());
    layout.RestoreOrder(Stored({}));
    layout.Hide(5);
    // The first argument is the column and the second a position among the visible ones. Column 3
    // goes first, and the other visible columns keep their order.
    layout.MoveAmongVisible(3, 0);
    EXPECT_EQ(layout.VisibleOrder(), (std::vector<int>{3, 1, 0, 2, 4, 6, 7, 8, 9, 10}));
    for (int display = 0; display < 10; ++display)
        EXPECT_EQ(layout.VisibleAt(display), layout.VisibleOrder()[static_cast<size_t>(display)]);
    // A visible position past the ten visible columns gives -1.
    EXPECT_EQ(layout.VisibleAt(10), -1);
    EXPECT_EQ(layout.Order().front(), 5) << "the hidden column keeps its place";
    // A position past the end puts the column last among the visible ones.
    layout.MoveAmongVisible(3, 99);
    EXPECT_EQ(layout.VisibleOrder().back(), 3);
    EXPECT_TRUE(IsPermutation(layout.Order()));
}
} // namespace
