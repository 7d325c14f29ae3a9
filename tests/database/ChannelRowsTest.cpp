// The rows each list content shows, their numbers and their cell texts.
#include "RowTestDatabase.h"

#include "database/ChannelCells.h"
#include "database/ChannelRows.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
using SlotNumbers = std::vector<std::pair<int, int>>; // service table slot, row number

// Each test gets its own database, filled by FillRowTestDatabase before the test body runs, so
// changes such as stored channel numbers or flags never carry over to the next test.
class RowsOfTheTestDatabase : public ::testing::Test
{
  protected:
    void SetUp() override { FillRowTestDatabase(db); }

    // Turns the built rows into (table slot, row number) pairs, using IndexOf on each row's
    // service, so expectations can name services by their slot instead of by pointer.
    SlotNumbers Shown(const CChannelRows& rows) const
    {
        SlotNumbers shown;
        for (const CChannelRow& row : rows.Rows())
            shown.emplace_back(db.services.IndexOf(row.service), row.number);
        return shown;
    }

    // Gives the record at a table slot, so the tests can refer to services by slot number.
    const CServiceData* Slot(int slot) const { return db.services.GetAt(slot); }

    // Shared by Shown, Slot and every test body; SetUp refills it for each test.
    CChannelDatabase db;
};

// Each case builds a fresh row set with its own favourites numbering and filter, then checks three
// things: which slots appear and with which numbers, that Content reports the filter's content,
// and that FindRow gives back the row of every shown service.
TEST_F(RowsOfTheTestDatabase, EachContentShowsItsServicesOfTheListKindNumberedByItsRule)
{
    const int tv = kTvList;
    const int radio = kRadioList;
    struct Case
    {
        const char* what;
        CRowFilter filter;
        // With 1 the rows of a favourite list are numbered 1..n in list order; with 0 they keep
        // their channel position. FAV 1 shows both: slot 4 gets number 2 in the first case and 4
        // in the second.
        int favouritesNumbering;
        SlotNumbers expected;
    };
    // Filtered rows keep the numbers they have in the full list: in "all TV" slot 2 is number 2,
    // and "278 E is another satellite" shows it as 2, not 1. Slot 1 never appears in any TV case.
    // An index outside a table, or -1, gives no rows instead of falling back to another entry. By
    // the case names, network 254 is stored as reference 255, so no network index can be stored as
    // reference 0.
    const Case cases[] = {
        {"all TV",
         CRowFilter::AllServices(tv),
         0,
         {{0, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}},
        {"all radio", CRowFilter::AllServices(radio), 0, {{10000, 1}, {10001, 2}, {14998, 3}}},
        {"satellite 278 W", CRowFilter::Satellite(0, tv), 0, {{0, 1}}},
        {"its twin with other unread bits", CRowFilter::Satellite(2, tv), 0, {{0, 1}}},
        {"278 E is another satellite", CRowFilter::Satellite(1, tv), 0, {{2, 2}}},
        {"last satellite slot", CRowFilter::Satellite(254, tv), 0, {{3, 3}}},
        {"last satellite slot, radio", CRowFilter::Satellite(254, radio), 0, {{10001, 2}}},
        {"satellite 278 W, radio", CRowFilter::Satellite(0, radio), 0, {{10000, 1}}},
        {"satellite past the table", CRowFilter::Satellite(255, tv), 0, {}},
        {"no satellite", CRowFilter::Satellite(-1, tv), 0, {}},
        {"first transponder", CRowFilter::Transponder(0, tv), 0, {{0, 1}}},
        {"last transponder", CRowFilter::Transponder(kLastTransponder, tv), 0, {{3, 3}}},
        {"last transponder, radio",
         CRowFilter::Transponder(kLastTransponder, radio),
         0,
         {{10001, 2}}},
        {"free transponder slot", CRowFilter::Transponder(kFreeTransponder, tv), 0, {{6, 6}}},
        {"transponder past the table", CRowFilter::Transponder(kLastTransponder + 1, tv), 0, {}},
        {"no transponder is not 'reference 0'", CRowFilter::Transponder(-1, tv), 0, {}},
        {"first network", CRowFilter::Network(0, tv), 0, {{0, 1}, {4, 4}}},
        {"network 254 (reference 255)", CRowFilter::Network(254, tv), 0, {{2, 2}}},
        {"network 254, radio", CRowFilter::Network(254, radio), 0, {{10001, 2}}},
        {"network 255 cannot be referred to", CRowFilter::Network(255, tv), 0, {}},
        {"no network is not 'reference 0'", CRowFilter::Network(-1, tv), 0, {}},
        {"FAV 1 numbered 1..n", CRowFilter::FavouriteList(0, tv), 1, {{0, 1}, {4, 2}}},
        {"FAV 1 by channel position", CRowFilter::FavouriteList(0, tv), 0, {{0, 1}, {4, 4}}},
        {"FAV 4 numbered 1..n", CRowFilter::FavouriteList(3, tv), 1, {{2, 1}, {4, 2}}},
        {"FAV 4 by channel position", CRowFilter::FavouriteList(3, tv), 0, {{2, 2}, {4, 4}}},
        {"bit 4 is no list", CRowFilter::FavouriteList(4, tv), 1, {}},
        {"no list", CRowFilter::FavouriteList(-1, tv), 1, {}},
        {"FAV 2, radio, by position", CRowFilter::FavouriteList(1, radio), 0, {{14998, 3}}},
        {"FAV 1, radio, numbered", CRowFilter::FavouriteList(0, radio), 1, {{10000, 1}}},
    };
    // Each case gets a new CChannelRows, so nothing left over from an earlier build can pass a
    // check.
    for (const Case& c : cases)
    {
        CChannelRows rows(db);
        rows.SetFavouritesNumbering(c.favouritesNumbering);
        rows.Build(c.filter);
        EXPECT_EQ(Shown(rows), c.expected) << c.what;
        EXPECT_EQ(rows.Content(), c.filter.content) << c.what;
        // FindRow must be the inverse of Service for every row. A stale lookup after Build would
        // fail here.
        for (int r = 0; r < rows.Count(); ++r)
            EXPECT_EQ(rows.FindRow(rows.Service(r)), r) << c.what;
    }
}

// A record whose list kind is neither TV nor radio is shown by AllServices for TV only. Every
// other filter leaves it out.
TEST_F(RowsOfTheTestDatabase, AllServicesTakesEveryKindButRadioAsTvTheOthersOnlyTheirOwn)
{
    // A record with an odd list kind, as a foreign clipboard could bring.
    CServiceData* odd = PlaceService(db, 7, 17, 1, 0, 0x01, "Odd kind");
    // The kind is set after PlaceService, which overrides whatever kind the placement gave it.
    odd->listKind = 2;
    CChannelRows rows(db);
    rows.Build(CRowFilter::AllServices(kTvList));
    // Row 6 is the seventh row: it comes after the six ordinary TV rows (slots 0 and 2 to 6) of
    // the "all TV" case.
    EXPECT_EQ(rows.FindRow(odd), 6);
    rows.Build(CRowFilter::AllServices(kRadioList));
    EXPECT_EQ(rows.FindRow(odd), -1);
    // Each count is the same as the matching case in the first test (Transponder 0 shows 1 row,
    // FAV 1 shows 2, Satellite 0 shows 1), so the odd record adds nothing to these lists.
    const std::pair<CRowFilter, int> others[] = {{CRowFilter::Transponder(0, kTvList), 1},
                                                 {CRowFilter::FavouriteList(0, kTvList), 2},
                                                 {CRowFilter::Satellite(0, kTvList), 1}};
    for (const auto& [filter, count] : others)
    {
        // The same rows object is rebuilt for each filter, so Build must replace the earlier rows
        // rather than add to them.
        rows.Build(filter);
        EXPECT_EQ(rows.FindRow(odd), -1);
        EXPECT_EQ(rows.Count(), count);
    }
}

// Renumber(true) takes each row's stored channel number. Renumber(false) keeps the row numbering,
// except in favourite lists, which follow their own rule.
TEST_F(RowsOfTheTestDatabase, RenumberingFollowsTheContent)
{
    // Stored channel numbers that differ from any row numbering.
    for (int slot : {0, 2, 3, 4, 5, 6})
        db.services.GetAt(slot)->setChannelNumber(static_cast<uint32_t>(700 + slot));

    CChannelRows rows(db);
    // Transponder 0 shows only slot 0, built with row number 1, while its stored channel number is
    // 700.
    rows.Build(CRowFilter::Transponder(0, kTvList));
    rows.Renumber(false);
    EXPECT_EQ(rows.Number(0), 1) << "without automatic renumbering the numbers stay";
    rows.Renumber(true);
    EXPECT_EQ(rows.Number(0), 700);

    rows.Build(CRowFilter::AllServices(kTvList));
    // Removing row 1 drops slot 2. Renumber(true) then gives each remaining row 700 plus its slot,
    // so the gap stays visible in the numbers.
    rows.RemoveRows({1});
    rows.Renumber(true);
    EXPECT_EQ(Shown(rows), (SlotNumbers{{0, 700}, {3, 703}, {4, 704}, {5, 705}, {6, 706}}));

    // A favourite list takes its own numbering whatever the caller says.
    rows.SetFavouritesNumbering(0);
    rows.Build(CRowFilter::FavouriteList(3, kTvList));
    // The rows themselves are not rebuilt, so row 0 is still "beta" and row 1 "delta". With
    // numbering 0 they take their new channel positions, 3 and 1.
    db.services.MoveRecord(Slot(4), 0); // "delta" becomes channel 1, "beta" channel 3
    rows.Renumber(false);
    EXPECT_EQ(rows.Number(0), 3);
    EXPECT_EQ(rows.Number(1), 1);
    // After switching to 1..n numbering and removing "beta", the only remaining row gets number 1.
    rows.SetFavouritesNumbering(1);
    rows.RemoveRows({0});
    rows.Renumber(false);
    EXPECT_EQ(rows.Number(0), 1);
}

// Cell texts are built from the database at the time of each call, so the flags and transponder
// changed after Build show up without a new Build.
TEST_F(RowsOfTheTestDatabase, CellTextsAsTheListShowsThem)
{
    CChannelRows rows(db);
    rows.Build(CRowFilter::AllServices(kTvList));
    using C = ChannelColumn;
    // The expected texts of row 0 in column order. The symbol rate column shows right-aligned
    // text, and the network name is cut to its first 15 bytes, trailing space included.
    const std::vector<std::string> alpha = {
        "Alpha", "1", "TV", "Sat West", "11362", "H", "22000", "   10", "", "", "First Provider "};
    std::vector<std::string> shown;
    // Reads every column from 0 up to the C::Count sentinel.
    for (int column = 0; column < C::Count; ++column)
        shown.push_back(rows.CellText(0, column));
    EXPECT_EQ(shown, alpha) << "network names show their first 15 bytes";

    // Slot 2 is on the other satellite and in the other polarisation, and its network is the one
    // at index 254, whose name is "Provider 255".
    CServiceData* beta = db.services.GetAt(2);
    beta->setScrambled(true);
    beta->setMarked(true);
    const int b = rows.FindRow(beta);
    EXPECT_EQ(rows.CellText(b, C::Satellite), "Sat East");
    EXPECT_EQ(rows.CellText(b, C::Plane), "V");
    // A scrambled service shows a fixed marker string in this column, not a yes/no word.
    EXPECT_EQ(rows.CellText(b, C::Scrambled), "\xE2\x82\xAC");
    EXPECT_EQ(rows.CellText(b, C::Marked), "X");
    EXPECT_EQ(rows.CellText(b, C::Network), "Provider 255");

    // No transponder, one beyond the table and a free slot leave columns 3
    // to 6 empty; network reference 0 leaves the provider empty.
    for (int slot : {4, 5, 6})
    {
        const int r = rows.FindRow(Slot(slot));
        for (int column = C::Satellite; column <= C::SymbolRate; ++column)
            EXPECT_EQ(rows.CellText(r, column), "") << slot << " column " << column;
    }
    // Slot 5 also has network reference 0, so its provider cell is empty as well.
    EXPECT_EQ(rows.CellText(rows.FindRow(Slot(5)), C::Network), "");
    // A transponder at a position no satellite has.
    PlaceTransponder(db, 0, 0x1001, 11000, false, 27500);
    EXPECT_EQ(rows.CellText(0, C::Satellite), "");
    EXPECT_EQ(rows.CellText(0, C::Frequency), "11000");

    // ListCell right-aligns the number in four characters and then adds the name. A five-digit
    // number takes its full width with no padding.
    EXPECT_EQ(rows.ListCell(0), "   1 Alpha");
    // SetNumber changes only this row's number, which both ListCell and the number column then
    // show.
    rows.SetNumber(0, 12345);
    EXPECT_EQ(rows.ListCell(0), "12345 Alpha");
    EXPECT_EQ(rows.CellText(0, C::Number), "12345");
    // C::Count is the number of columns, not a column, so it gives an empty text, as do row -1 and
    // the row just past the end.
    EXPECT_EQ(rows.CellText(0, C::Count), "");
    EXPECT_EQ(rows.CellText(-1, C::Name), "");
    EXPECT_EQ(rows.ListCell(rows.Count()), "");

    // The list kind column reads "Radio" for radio rows, where the TV rows showed "TV".
    rows.Build(CRowFilter::AllServices(kRadioList));
    EXPECT_EQ(rows.CellText(0, C::ListKind), "Radio");
}

// InsertRow returns the row the service lands in, or -1 when it refuses. An index out of range,
// negative included, appends at the end.
TEST_F(RowsOfTheTestDatabase, InsertedRowsAreFoundAndEmptySlotsOrRepeatsRefused)
{
    CChannelRows rows(db);
    rows.Build(CRowFilter::Transponder(0, kTvList));
    // Slot 7 is not among the rows of Transponder 0, so it can be inserted.
    CServiceData* fresh = PlaceService(db, 7, 99, 1, 0, 0, "Fresh");
    EXPECT_EQ(rows.InsertRow(0, fresh, 8), 0);
    EXPECT_EQ(rows.FindRow(fresh), 0);
    // The insert shifts the existing row down, and FindRow follows the shift.
    EXPECT_EQ(rows.FindRow(Slot(0)), 1);
    EXPECT_EQ(rows.InsertRow(0, fresh, 8), -1) << "a service has one row";
    // Slot 1 is empty in this database, so it cannot be given a row.
    EXPECT_EQ(rows.InsertRow(0, Slot(1), 2), -1) << "an empty slot has none";
    EXPECT_EQ(rows.InsertRow(0, nullptr, 2), -1);
    EXPECT_EQ(rows.InsertRow(99, Slot(2), 2), 2) << "past the end: appended";
    EXPECT_EQ(rows.InsertRow(-5, Slot(3), 3), 3) << "negative: appended";
    // The four rows are "Fresh", slot 0, slot 2 and slot 3; the refused inserts added nothing.
    EXPECT_EQ(rows.Count(), 4);
    EXPECT_EQ(rows.FindRow(Slot(6)), -1);
}
} // namespace
