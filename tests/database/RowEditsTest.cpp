// Removing and moving rows in one pass gives what doing it row by row gives.
#include "RowTestDatabase.h"

#include "database/ChannelRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace
{
constexpr int kServices = 40;

class RandomRows : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // Forty services with ids 100 to 139 and names S0 to S39, none with a transponder, network
        // or favourite.
        db.CreateEmptyLayout();
        for (int i = 0; i < kServices; ++i)
            PlaceService(db, i, static_cast<uint16_t>(100 + i), 0, 0, 0, "S" + std::to_string(i));
    }

    // A list of the first `count` services.
    void Fill(CChannelRows& rows, int count)
    {
        // Building takes every TV service, then the rows from count on are removed, leaving the
        // first count in table order; count 0 leaves the list empty.
        rows.Build(CRowFilter::AllServices(kTvList));
        std::vector<int> beyond;
        for (int r = count; r < rows.Count(); ++r)
            beyond.push_back(r);
        rows.RemoveRows(beyond);
    }

    std::vector<int> RandomSubset(int count, int atLeast)
    {
        std::vector<int> subset;
        // Each try keeps every row with one random chance between 5 and 80 percent and starts over
        // until atLeast rows are kept; the result is ascending.
        while (static_cast<int>(subset.size()) < atLeast)
        {
            subset.clear();
            const int percent = std::uniform_int_distribution<int>(5, 80)(random);
            for (int r = 0; r < count; ++r)
            {
                if (std::uniform_int_distribution<int>(0, 99)(random) < percent)
                    subset.push_back(r);
            }
        }
        return subset;
    }

    // Every service is found at its row, and those without one not at all.
    void ExpectFindable(const CChannelRows& rows)
    {
        for (int i = 0; i < kServices; ++i)
        {
            const CServiceData* s = db.services.GetAt(i);
            const int r = rows.FindRow(s);
            if (r >= 0)
                EXPECT_EQ(rows.Service(r), s);
            else
                EXPECT_EQ(std::count_if(rows.Rows().begin(), rows.Rows().end(),
                                        [s](const CChannelRow& row) { return row.service == s; }),
                          0);
        }
    }

    static std::vector<const CServiceData*> Services(const CChannelRows& rows)
    {
        std::vector<const CServiceData*> services;
        for (const CChannelRow& row : rows.Rows())
            services.push_back(row.service);
        return services;
    }

    CChannelDatabase db;
    std::mt19937 random{9750};
};

TEST_F(RandomRows, BulkRemovalEqualsRemovingOneByOne)
{
    for (int trial = 0; trial < 300; ++trial)
    {
        const int count = std::uniform_int_distribution<int>(0, kServices)(random);
        CChannelRows bulk(db);
        CChannelRows single(db);
        Fill(bulk, count);
        Fill(single, count);
        std::vector<int> remove = RandomSubset(count, 0);
        // Shuffled, so the bulk removal may not rely on sorted input.
        std::shuffle(remove.begin(), remove.end(), random);
        // Repeats and indices beside the rows are ignored.
        if (!remove.empty())
            remove.push_back(remove.front());
        remove.push_back(count);
        remove.push_back(-1);
        bulk.RemoveRows(remove);

        // As the delete command does: always the first selected row.
        std::vector<int> selected = remove;
        // The one-by-one reference needs the same rows sorted, without repeats and without indices
        // outside 0 to count - 1.
        std::sort(selected.begin(), selected.end());
        selected.erase(std::unique(selected.begin(), selected.end()), selected.end());
        selected.erase(std::remove_if(selected.begin(), selected.end(),
                                      [count](int r) { return r < 0 || r >= count; }),
                       selected.end());
        for (size_t k = 0; k < selected.size(); ++k)
            single.RemoveRows({selected[k] - static_cast<int>(k)});

        ASSERT_EQ(Services(bulk), Services(single)) << "trial " << trial;
        for (int r = 0; r < bulk.Count(); ++r)
            EXPECT_EQ(bulk.Number(r), single.Number(r));
        ExpectFindable(bulk);
    }
}

// The list control's way: each dragged row in turn is copied to the
// insertion place and its old row deleted.
std::vector<const CServiceData*> MoveOneByOne(std::vector<const CServiceData*> rows,
                                              std::vector<int> dragged, int drop)
{
    // A drop on a dragged row moves nothing.
    if (std::find(dragged.begin(), dragged.end(), drop) != dragged.end())
        return rows;
    // Dragging down inserts below the drop row, dragging up above it; a place outside 0 to size -
    // 1 means the end.
    int insertAt = dragged.front() < drop ? drop + 1 : drop;
    if (insertAt < 0 || insertAt > static_cast<int>(rows.size()) - 1)
        insertAt = static_cast<int>(rows.size());
    for (size_t k = 0; k < dragged.size(); ++k)
    {
        const int j = dragged[k];
        const CServiceData* copy = rows[static_cast<size_t>(j)];
        rows.insert(rows.begin() + insertAt, copy);
        const bool insertedBefore = insertAt <= j;
        // When the copy went in at or above the old row, the old row has slid down one.
        rows.erase(rows.begin() + (insertedBefore ? j + 1 : j));
        for (size_t m = k + 1; m < dragged.size(); ++m)
        {
            // Erasing row j lifts the dragged rows between it and the insertion place by one; this
            // only happens when inserting below j.
            if (dragged[m] > j && dragged[m] < insertAt)
                --dragged[m];
        }
        // The next copy goes below this one, so the block keeps its order. Example: rows A to F
        // with B and C dragged onto E give A D E B C F.
        if (insertedBefore)
            ++insertAt;
    }
    return rows;
}

TEST_F(RandomRows, MovingDraggedRowsEqualsMovingThemOneByOne)
{
    int moves = 0;
    for (int trial = 0; trial < 1000; ++trial)
    {
        // At least one row, so the drop row range is never empty.
        const int count = std::uniform_int_distribution<int>(1, kServices)(random);
        CChannelRows rows(db);
        Fill(rows, count);
        const std::vector<int> dragged = RandomSubset(count, 1);
        const int drop = std::uniform_int_distribution<int>(0, count - 1)(random);
        const std::vector<const CServiceData*> before = Services(rows);

        std::vector<int> shuffled = dragged;
        // MoveRows gets the dragged rows in random order, the reference in ascending order, so the
        // block must come out in row order either way.
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        const CRowMove move = rows.MoveRows(shuffled, drop);

        ASSERT_EQ(Services(rows), MoveOneByOne(before, dragged, drop)) << "trial " << trial;
        ExpectFindable(rows);
        const bool dropDragged = std::find(dragged.begin(), dragged.end(), drop) != dragged.end();
        EXPECT_EQ(move.moved, !dropDragged);
        if (!move.moved)
            continue;
        ++moves;
        // The anchor is the service that stood at the drop row.
        EXPECT_EQ(move.anchor, before[static_cast<size_t>(drop)]);
        ASSERT_EQ(move.count, static_cast<int>(dragged.size()));
        for (int k = 0; k < move.count; ++k)
            EXPECT_EQ(rows.Service(move.first + k),
                      before[static_cast<size_t>(dragged[static_cast<size_t>(k)])]);
        // The anchor stands right beside the moved block.
        const int anchorRow = rows.FindRow(move.anchor);
        EXPECT_TRUE(anchorRow == move.first - 1 || anchorRow == move.first + move.count);
        // It stands above the block when dragging down and below it when dragging up.
        EXPECT_EQ(anchorRow == move.first - 1, dragged.front() < drop);
    }
    // More than half the 1000 trials must be real moves, so the checks after continue are
    // exercised.
    EXPECT_GT(moves, 500);
}

TEST_F(RandomRows, DropBesideTheRowsCountsAsTheLastRow)
{
    // With six rows, -1, 6 and 99 all fall outside.
    for (int drop : {-1, 6, 99})
    {
        CChannelRows rows(db);
        Fill(rows, 6);
        const std::vector<const CServiceData*> before = Services(rows);
        const CRowMove move = rows.MoveRows({1, 2}, drop);
        EXPECT_TRUE(move.moved);
        // An outside drop acts as a drop on row 5, the last.
        EXPECT_EQ(move.anchor, before[5]);
        EXPECT_EQ(Services(rows), MoveOneByOne(before, {1, 2}, 5)) << drop;

        // Not when the last row is among them.
        const std::vector<const CServiceData*> moved = Services(rows);
        EXPECT_FALSE(rows.MoveRows({0, 5}, drop).moved);
        EXPECT_EQ(Services(rows), moved);
    }
    CChannelRows empty(db);
    Fill(empty, 0);
    // An empty list moves nothing, with a row given or with none.
    EXPECT_FALSE(empty.MoveRows({0}, 0).moved);
    EXPECT_FALSE(empty.MoveRows({}, 0).moved);
}
} // namespace
