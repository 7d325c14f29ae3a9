// The list's two sort rules and sorting the rows by every column.
#include "RowTestDatabase.h"

#include "database/ChannelCells.h"
#include "database/ChannelRows.h"
#include "database/RowSortKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
int Sign(int v)
{
    return (v > 0) - (v < 0);
}

TEST(SortRules, CompareAsTheListDoes)
{
    struct Case
    {
        SortRule rule;
        std::string a;
        std::string b;
        int order; // sign of a compared with b
    };
    const SortRule text = SortRule::Text;
    const SortRule number = SortRule::Numeric;
    const Case cases[] = {
        {number, "9", "10", -1},
        {number, "10", "9", 1},
        {number, "    9", "   10", -1}, // service ids, "%5i"
        {number, "TV", "Radio", -1},    // shorter first under the numeric rule
        {number, "", "X", -1},
        {number, "\xE2\x82\xAC", "XX", -1},        // "€" is one character, not three
        {number, "123456789012345678901", "9", 1}, // 21 characters: no zeros in front
        {text, "zdf", "ZDF", 0},
        {text, "arte", "ZDF", -1},
        {text, "beta", "Beyond", -1},
        {text, "\xC3\xA4pfel", "\xC3\x84PFEL", 0}, // äpfel, ÄPFEL
        {text, "\xC3\x84rger", "Zebra", 1},        // code-point order: Ä after Z
        {text, "\xCE\xB5\xCF\x81\xCF\x84", "\xCE\x95\xCE\xA1\xCE\xA4", 0}, // ερτ, ΕΡΤ
        {text, "\xCF\x82", "\xCE\xA3", 0},                                 // final sigma
        {text, "\xCE\xAC", "\xCE\x86", 0},                                 // ά, Ά
        {text, "\xD1\x80\xD0\xBE\xD1\x81\xD1\x81\xD0\xB8\xD1\x8F",
         "\xD0\xA0\xD0\x9E\xD0\xA1\xD0\xA1\xD0\x98\xD0\xAF", 0},           // россия
        {text, "\xC5\x82\xC3\xB3\xC5\xBA", "\xC5\x81\xC3\x93\xC5\xB9", 0}, // łóź, ŁÓŹ
        {text, "\xC4\x9F\xC4\xB1", "\xC4\x9EI", 0},                        // ğı, ĞI
        {text, "a\xFF", "A\xFF", 0}, // a stray byte stays itself
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sign(SortKey(c.a, c.rule).compare(SortKey(c.b, c.rule))), c.order)
            << c.a << " / " << c.b;
    EXPECT_EQ(SortRuleOf(ChannelColumn::Name), SortRule::Text);
    EXPECT_EQ(SortRuleOf(ChannelColumn::Satellite), SortRule::Text);
    for (int column : {1, 2, 4, 5, 6, 7, 8, 9, 10})
        EXPECT_EQ(SortRuleOf(column), SortRule::Numeric) << column;
}

class SortedRows : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        FillRowTestDatabase(db);
        // Equal keys in both rules, a satellite that hides a later one at
        // the same position, and one more scrambled service.
        PlaceService(db, 7, 9, 2, 1, 0, "ZDF");
        PlaceService(db, 8, 9, 1, 1, 0, "zdf");
        PlaceSatellite(db, 3, kEast192, "AAA First Here");
        db.services.GetAt(2)->setScrambled(true);
        db.services.GetAt(8)->setScrambled(true);
        rows.Build(CRowFilter::AllServices(kTvList));
    }

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int r = 0; r < rows.Count(); ++r)
            names.push_back(rows.CellText(r, ChannelColumn::Name));
        return names;
    }

    CChannelDatabase db;
    CChannelRows rows{db};
};

TEST_F(SortedRows, ByNameIgnoringCaseBothWaysKeepingEqualRowsInOrder)
{
    rows.Sort(ChannelColumn::Name, true, false);
    EXPECT_EQ(Names(), (std::vector<std::string>{"Alpha", "beta", "Beyond", "delta",
                                                 "Free Transponder", "Gamma", "ZDF", "zdf"}));
    rows.Sort(ChannelColumn::Name, false, false);
    EXPECT_EQ(Names(), (std::vector<std::string>{"ZDF", "zdf", "Gamma", "Free Transponder", "delta",
                                                 "Beyond", "beta", "Alpha"}));
    for (int r = 0; r < rows.Count(); ++r)
        EXPECT_EQ(rows.FindRow(rows.Service(r)), r);
}

TEST_F(SortedRows, ByNumberNumericallyAlsoInTheListPresentation)
{
    const int numbers[] = {100, 9, 10, 1000, 99, 1, 10000, 5};
    for (int r = 0; r < rows.Count(); ++r)
        rows.SetNumber(r, numbers[r]);
    const std::vector<int> ascending = {1, 5, 9, 10, 99, 100, 1000, 10000};
    auto shownNumbers = [this]
    {
        std::vector<int> shown;
        for (int r = 0; r < rows.Count(); ++r)
            shown.push_back(rows.Number(r));
        return shown;
    };
    rows.Sort(ChannelColumn::Number, true, false);
    EXPECT_EQ(shownNumbers(), ascending);

    // The list presentation has the one cell "%4i %s": by number or by name.
    rows.Sort(ChannelColumn::Name, SortRule::Text, true, true);
    EXPECT_EQ(Names().front(), "Alpha");
    EXPECT_EQ(rows.ListCell(0), " 100 Alpha");
    rows.Sort(ChannelColumn::Name, SortRule::Numeric, true, true);
    EXPECT_EQ(shownNumbers(), ascending);
    rows.Sort(ChannelColumn::Name, SortRule::Numeric, false, true);
    EXPECT_EQ(shownNumbers(), std::vector<int>(ascending.rbegin(), ascending.rend()));
}

// Whatever the column and direction: the keys end up in order, rows with
// equal keys keep their table order, and the rows are found where they are.
TEST_F(SortedRows, EveryColumnBothWaysIsOrderedAndStable)
{
    for (int column = 0; column < ChannelColumn::Count; ++column)
    {
        for (bool ascending : {true, false})
        {
            rows.Build(CRowFilter::AllServices(kTvList));
            rows.Sort(column, ascending, false);
            const SortRule rule = SortRuleOf(column);
            for (int r = 1; r < rows.Count(); ++r)
            {
                const std::string before = SortKey(rows.CellText(r - 1, column), rule);
                const std::string after = SortKey(rows.CellText(r, column), rule);
                const int order = Sign(before.compare(after));
                EXPECT_TRUE(ascending ? order <= 0 : order >= 0)
                    << "column " << column << " row " << r;
                if (order == 0)
                {
                    EXPECT_LT(db.services.IndexOf(rows.Service(r - 1)),
                              db.services.IndexOf(rows.Service(r)))
                        << "column " << column << " row " << r;
                }
                EXPECT_EQ(rows.FindRow(rows.Service(r)), r);
            }
        }
    }
    // The first satellite at a position names it.
    rows.Sort(ChannelColumn::Satellite, true, false);
    EXPECT_EQ(rows.CellText(rows.FindRow(db.services.GetAt(3)), ChannelColumn::Satellite),
              "AAA First Here");
}
} // namespace
