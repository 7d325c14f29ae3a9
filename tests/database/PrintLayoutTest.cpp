// The page layout of a channel printout without a printer: which services
// print, how they fall onto pages, and what a page shows.
#include "PrintTestDatabase.h"

#include "database/PrintPages.h"
#include "database/PrintSelection.h"
#include "database/PrintedPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace print_test;

namespace
{
// The measurer in Page gives every text this height, so row positions are exact multiples of it.
constexpr int kLineHeight = 20;
// A page of this height holds `lines` rows of kLineHeight.
int PageHeightFor(int lines)
{
    // For 45 lines: 400 + 50 * 20 + 10 = 1410, and LinesPerPage(1410, 20) must give back 45.
    return 400 + (lines + 5) * kLineHeight + kLineHeight / 2;
}

class PrintLayoutTest : public ::testing::Test
{
  protected:
    // gtest builds a new fixture for each test, so each test starts from freshly filled print test
    // tables.
    void SetUp() override { FillPrintTestTables(db); }

    // Table indices of the services the filter accepts, in table order.
    std::vector<int> Printed(const CPrintSelection& selection) const
    {
        const CPrintFilter filter(db, selection);
        std::vector<int> slots;
        for (int i = 0; i < db.services.GetCount(); ++i)
        {
            if (filter.Prints(db.services[i]))
                slots.push_back(i);
        }
        return slots;
    }

    // Every row of every page, in order.
    std::vector<CPrintRow> AllRows(const CPrintFilter& filter, const CPrintPages& pages) const
    {
        // Joins pages 1 to PageCount, so tests can check that numbering runs across pages without
        // gaps or repeats.
        std::vector<CPrintRow> rows;
        for (int p = 1; p <= pages.PageCount(); ++p)
        {
            const std::vector<CPrintRow> page = pages.RowsOfPage(db, filter, p);
            rows.insert(rows.end(), page.begin(), page.end());
        }
        return rows;
    }

    // The scale maps kPageWidthUnits by kPageHeightUnits, and the measurer returns kLineHeight for
    // any string.
    CPrintedPage Page(const CPrintFilter& filter, const CPrintPages& pages, int page) const
    {
        const CPageRequest request{db,    filter,
                                   pages, CPageScale::Of(kPageWidthUnits, kPageHeightUnits),
                                   texts, [](const std::string&) { return kLineHeight; }};
        return BuildPrintedPage(request, page);
    }

    CChannelDatabase db;
    // An immediately invoked lambda fills the fixed strings that headings, empty pages and footers
    // are checked against.
    CPrintTexts texts = []
    {
        CPrintTexts t;
        t.emptyPrintout = "Nothing";
        t.page = "Page";
        t.tvList = "TV list";
        t.radioList = "Radio list";
        t.titleWords = {"Favourites", "Satellite", "Provider", "Transponder"};
        t.documentTitle = "channels.cdb";
        return t;
    }();
};

// Returns the first text placed exactly at (x, y), or null if there is none; cells are found by
// their coordinates.
const CPageText* TextAt(const CPrintedPage& page, int x, int y)
{
    for (const CPageText& text : page.texts)
    {
        if (text.x == x && text.y == y)
            return &text;
    }
    return nullptr;
}
} // namespace

TEST(PrintGeometryTest, LinesPerPageKeepRoomForHeadingAndFooter)
{
    EXPECT_EQ(LinesPerPage(PageHeightFor(45), kLineHeight), 45);
    EXPECT_EQ(LinesPerPage(6600, 100), 57);
    // A page too small for its font still prints one row per page.
    EXPECT_EQ(LinesPerPage(500, 100), 1);
    EXPECT_EQ(LinesPerPage(6600, 0), 1);
}

TEST(PrintGeometryTest, PageUnitsScaleToThePrintableArea)
{
    // Of(4892 * 2, 6950 / 2) doubles X and halves Y, so one unit maps to width/4892 horizontally
    // and height/6950 vertically.
    const CPageScale scale = CPageScale::Of(4892 * 2, 6950 / 2);
    EXPECT_EQ(scale.X(250), 500);
    EXPECT_EQ(scale.Y(550), 275);
    // Truncated, not rounded.
    EXPECT_EQ(CPageScale::Of(1000, 1000).X(4640), 948);
}

// With 45 rows a page, 100 channels start pages at numbers 1, 46 and 91, and 46 channels put one
// row on a second page.
TEST_F(PrintLayoutTest, PagesStartEveryLinesPerPageRows)
{
    struct Case
    {
        int channels;
        int pages;
        std::vector<int> firstNumbers;
    };
    const Case cases[] = {
        {100, 3, {1, 46, 91}},
        {90, 2, {1, 46}},
        {45, 1, {1}},
        {46, 2, {1, 46}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.channels);
        // Filled again so that each case starts from the same tables.
        FillPrintTestTables(db);
        // Every other slot, so that page starts are table indices, not rows.
        for (int i = 0; i < c.channels; ++i)
            PlaceChannel(db, 2 * i);
        const CPrintFilter filter(db, CPrintSelection{});
        CPrintPages pages;
        pages.Paginate(db, filter, 45);
        ASSERT_EQ(pages.PageCount(), c.pages);
        std::vector<int> firstNumbers;
        for (int p = 1; p <= pages.PageCount(); ++p)
        {
            const std::vector<CPrintRow> rows = pages.RowsOfPage(db, filter, p);
            ASSERT_FALSE(rows.empty());
            // PageStarts holds each page's first table index, not its row number; with even slots,
            // number n sits at slot 2(n - 1), so number 46 is slot 90.
            EXPECT_EQ(static_cast<int>(pages.PageStarts()[static_cast<size_t>(p - 1)]),
                      rows.front().serviceIndex);
            EXPECT_EQ(rows.front().serviceIndex, 2 * (rows.front().number - 1));
            firstNumbers.push_back(rows.front().number);
        }
        EXPECT_EQ(firstNumbers, c.firstNumbers);
        EXPECT_EQ(AllRows(filter, pages).back().number, c.channels);
        // Asking for one page past the last gives no rows.
        EXPECT_TRUE(pages.RowsOfPage(db, filter, c.pages + 1).empty());
    }
}

// With slot 9 unnamed, 100 channels print as 99 rows numbered 1 to 99 with no service twice.
TEST_F(PrintLayoutTest, ChannelWithoutNameIsLeftOutWithoutGapOrRepeat)
{
    PlaceChannels(db, 0, 100);
    SetServiceName(db.services[9], "");
    const CPrintFilter filter(db, CPrintSelection{});
    CPrintPages pages;
    pages.Paginate(db, filter, 45);
    EXPECT_EQ(pages.PageCount(), 3);

    const std::vector<CPrintRow> rows = AllRows(filter, pages);
    ASSERT_EQ(rows.size(), 99u);
    std::set<int> services;
    for (size_t r = 0; r < rows.size(); ++r)
    {
        EXPECT_EQ(rows[r].number, static_cast<int>(r) + 1);
        EXPECT_NE(rows[r].serviceIndex, 9);
        services.insert(rows[r].serviceIndex);
    }
    EXPECT_EQ(services.size(), rows.size()) << "a channel printed twice";
    // Slot 10 follows slot 8 as row 10; page 2 starts with the 46th named channel.
    EXPECT_EQ(rows[9].serviceIndex, 10);
    // Slots 0 to 8 are 9 named channels and slots 10 to 46 are 37 more, so the 46th named channel,
    // which starts page 2, is slot 46.
    EXPECT_EQ(pages.RowsOfPage(db, filter, 2).front().serviceIndex, 46);
}

TEST_F(PrintLayoutTest, EachSelectionKindPrintsItsChannelsOfTheShownList)
{
    // TV: 0 favourites 1 and 2 on transponder 0, provider 0; 1 on
    // transponder 1, provider 1, favourites 1; 2 on transponder 2 (no
    // satellite); 3 an empty slot that still carries favourite bits.
    PlaceChannel(db, 0, 0, 0, 0x03);
    PlaceChannel(db, 1, 1, 1, 0x01);
    PlaceChannel(db, 2, 2, 0, 0x00);
    // Service id 0 makes slot 3 empty, so it never prints despite its favourite bit.
    PlaceChannel(db, 3, 0, 0, 0x01).setServiceId(0);
    // Radio: 10000 in favourites 1 on transponder 0; 10001 not.
    PlaceChannel(db, kFirstRadio, 0, 0, 0x01);
    PlaceChannel(db, kFirstRadio + 1, 0, 1, 0x00);

    const CFavoritenInfo* fav1 = db.favouriteLists.GetAt(0);
    const CFavoritenInfo* fav2 = db.favouriteLists.GetAt(1);
    // Same name as the first list but not in the document, so it selects nothing: lists are
    // matched by identity, not by name.
    const CFavoritenInfo foreignList("FAV 1");
    struct Case
    {
        const char* what;
        CPrintSelection selection;
        std::vector<int> slots;
    };
    const Case cases[] = {
        {"all TV", {nullptr, nullptr, nullptr, nullptr, kTvList}, {0, 1, 2}},
        {"all radio",
         {nullptr, nullptr, nullptr, nullptr, kRadioList},
         {kFirstRadio, kFirstRadio + 1}},
        {"favourites 1, TV", {nullptr, nullptr, nullptr, fav1, kTvList}, {0, 1}},
        {"favourites 1, radio", {nullptr, nullptr, nullptr, fav1, kRadioList}, {kFirstRadio}},
        {"favourites 2, TV", {nullptr, nullptr, nullptr, fav2, kTvList}, {0}},
        {"transponder 1", {&db.transponders[1], nullptr, nullptr, nullptr, kTvList}, {1}},
        {"transponder 0, radio",
         {&db.transponders[0], nullptr, nullptr, nullptr, kRadioList},
         {kFirstRadio, kFirstRadio + 1}},
        {"satellite Astra", {nullptr, &db.satellites[0], nullptr, nullptr, kTvList}, {0}},
        {"its twin at the same position",
         {nullptr, &db.satellites[2], nullptr, nullptr, kTvList},
         {0}},
        {"provider 1", {nullptr, nullptr, &db.networks[1], nullptr, kTvList}, {1}},
        {"provider 1, radio",
         {nullptr, nullptr, &db.networks[1], nullptr, kRadioList},
         {kFirstRadio + 1}},
        {"a list not in the document", {nullptr, nullptr, nullptr, &foreignList, kTvList}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Printed(c.selection), c.slots);
    }
}

// With several parts set, transponder wins, then satellite, provider and favourites; both Kind and
// the heading follow that order.
TEST_F(PrintLayoutTest, TransponderComesBeforeSatelliteBeforeProviderBeforeFavourites)
{
    const CTransponderData* t = &db.transponders[1];
    const CSatelliteData* s = &db.satellites[0];
    const CNetworkData* n = &db.networks[0];
    const CFavoritenInfo* f = db.favouriteLists.GetAt(0);
    struct Case
    {
        CPrintSelection selection;
        PrintKind kind;
        std::string title;
    };
    const Case cases[] = {
        {{t, s, n, f, kTvList}, PrintKind::Transponder, "TV list Transponder: 11100 V 27500 "},
        {{nullptr, s, n, f, kTvList},
         PrintKind::Satellite,
         "TV list Satellite: " + SatelliteLabel(*s)},
        {{nullptr, nullptr, n, f, kRadioList},
         PrintKind::Network,
         "Radio list Provider: Alpha Media"},
        {{nullptr, nullptr, nullptr, f, kTvList},
         PrintKind::FavouriteList,
         "TV list Favourites: FAV 1"},
        {{nullptr, nullptr, nullptr, nullptr, kRadioList}, PrintKind::All, "Radio list "},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(c.selection.Kind(), c.kind);
        EXPECT_EQ(PrintHeading(CPrintFilter(db, c.selection), texts), c.title);
    }
}

// Only TV channels exist, so the radio selection prints nothing and gives one page with no rows
// and the empty text at (500, 500).
TEST_F(PrintLayoutTest, NothingToPrintGivesOnePageThatSaysSo)
{
    PlaceChannels(db, 0, 3);
    CPrintSelection radio;
    radio.listKind = kRadioList;
    const CPrintFilter filter(db, radio);
    CPrintPages pages;
    pages.Paginate(db, filter, 2);
    EXPECT_TRUE(pages.NothingToPrint());
    EXPECT_EQ(pages.PageCount(), 1);

    const CPrintedPage page = Page(filter, pages, 1);
    EXPECT_TRUE(page.rows.empty());
    const CPageText* empty = TextAt(page, 500, 500);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->text, "Nothing");
}

// The heading is at (250, 180), column titles at y 400, the first rule at 500, and rows from 550
// down in steps of kLineHeight.
TEST_F(PrintLayoutTest, PageShowsHeadingTitlesRowsAndFooter)
{
    // Transponder 2 lies where no satellite is; 5000 is past the table.
    PlaceChannel(db, 0, 0, 0, 0, "Das Erste").setScrambled(true);
    PlaceChannel(db, 1, 2, 0, 0, "Nowhere");
    // 2999 + 5 is 3004, an index past the last transponder.
    PlaceChannel(db, 2, 0, 0, 0, "Lost").setTransponderIndex(2999 + 5);
    db.services[0].setChannelNumber(7);
    const CPrintFilter filter(db, CPrintSelection{});
    CPrintPages pages;
    pages.Paginate(db, filter, 45);
    const CPrintedPage page = Page(filter, pages, 1);

    ASSERT_NE(TextAt(page, 250, 180), nullptr);
    EXPECT_EQ(TextAt(page, 250, 180)->text, "TV list ");
    EXPECT_EQ(TextAt(page, 400, 400)->text, "#");
    EXPECT_EQ(TextAt(page, 4230, 400)->text, "SID");
    EXPECT_EQ(page.lines.front().y, 500);

    struct Cell
    {
        int x;
        int row;
        const char* text;
        PrintAlign align;
    };
    // Numbers and SIDs are right-aligned and padded; row 1 is on a transponder with no satellite,
    // so its satellite cell is empty while its transponder cell is filled, and it has no scrambled
    // mark.
    const Cell cells[] = {
        {400, 0, "   1", PrintAlign::Right},           {700, 0, "   7", PrintAlign::Right},
        {790, 0, "Das Erste", PrintAlign::Left},       {2420, 0, "Astra", PrintAlign::Left},
        {3450, 0, "11000 H 27500 ", PrintAlign::Left}, {4530, 0, "  100", PrintAlign::Right},
        {4640, 0, "\xE2\x82\xAC", PrintAlign::Right},  {2420, 1, "", PrintAlign::Left},
        {3450, 1, "11200 H 27500 ", PrintAlign::Left}, {4640, 1, "", PrintAlign::Right},
    };
    for (const Cell& cell : cells)
    {
        SCOPED_TRACE(cell.text);
        const CPageText* text = TextAt(page, cell.x, 550 + cell.row * kLineHeight);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, cell.text);
        EXPECT_EQ(text->align, cell.align);
    }
    // A transponder reference past the table leaves both cells out.
    EXPECT_EQ(TextAt(page, 2420, 550 + 2 * kLineHeight), nullptr);
    EXPECT_EQ(TextAt(page, 3450, 550 + 2 * kLineHeight), nullptr);

    // The footer rule is 50 below the end of the last row, and the footer texts 50 below that; for
    // 3 rows, 550 + 60 + 50 = 660.
    const int footerLine = 550 + 3 * kLineHeight + 50;
    EXPECT_EQ(page.footerLineY, footerLine);
    EXPECT_EQ(TextAt(page, 250, footerLine + 50)->text, "channels.cdb");
    EXPECT_EQ(TextAt(page, 4250, footerLine + 50)->text, "Page: 1");
}

// 50 channels split 45 and 5, so the footer of page 2 moves up: 550 + 100 + 50 = 700, against 1500
// on the full page.
TEST_F(PrintLayoutTest, FooterFollowsTheLastRowOfAShortPage)
{
    PlaceChannels(db, 0, 50);
    const CPrintFilter filter(db, CPrintSelection{});
    CPrintPages pages;
    pages.Paginate(db, filter, 45);
    const CPrintedPage full = Page(filter, pages, 1);
    const CPrintedPage last = Page(filter, pages, 2);
    EXPECT_EQ(full.rows.size(), 45u);
    EXPECT_EQ(last.rows.size(), 5u);
    EXPECT_EQ(full.footerLineY, 550 + 45 * kLineHeight + 50);
    EXPECT_EQ(last.footerLineY, 550 + 5 * kLineHeight + 50);
    EXPECT_EQ(TextAt(last, 4250, last.footerLineY + 50)->text, "Page: 2");
}
