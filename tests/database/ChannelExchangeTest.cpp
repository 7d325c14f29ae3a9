// Export and import of channel lists: the text forms, the round trip, the
// matching and the plan, and every kind of bad file.
#include "ExchangeTestDatabase.h"

#include "database/ChannelExport.h"
#include "database/ChannelMatch.h"
#include "database/DatabaseFile.h"
#include "database/ReferenceOrder.h"
#include "resources/BuiltinDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace
{
// Clearing bytes 72 to 75 before sorting makes two tables compare equal when they hold the same
// records in any slots, whatever those four bytes hold.
std::vector<std::array<uint8_t, 76>> SortedRecordsWithoutNumbers(const CChannelDatabase& db)
{
    std::vector<std::array<uint8_t, 76>> records;
    for (const CServiceData* s : db.services)
    {
        std::array<uint8_t, 76> bytes = s->bytes;
        std::fill(bytes.begin() + 72, bytes.end(), 0);
        records.push_back(bytes);
    }
    std::sort(records.begin(), records.end());
    return records;
}

// Valid UTF-8 stays as it is; control bytes and bytes that are not valid UTF-8 become \xNN; a
// backslash is doubled, so "\x41" typed by a person reads back as itself rather than as "A".
TEST(ListText, EscapesAreReversibleAndLeaveTextAlone)
{
    const struct
    {
        std::string raw;
        std::string escaped;
    } cases[] = {
        {"Das Erste", "Das Erste"},
        {"Ελληνικά €", "Ελληνικά €"},
        {"a\tb\nc\rd", "a\\tb\\nc\\rd"},
        {"back\\slash", "back\\\\slash"},
        {"\x01\x1F\x7F", "\\x01\\x1F\\x7F"},
        // Windows-1252 bytes in a stored name, and a C1 control character.
        {"M\xFCller \xC2\x85", "M\\xFCller \\xC2\\x85"},
        {"cut \xE2\x82", "cut \\xE2\\x82"},
        {"\\x41 typed", "\\\\x41 typed"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(EscapeListText(c.raw), c.escaped) << c.escaped;
        EXPECT_EQ(UnescapeListText(c.escaped), c.raw) << c.escaped;
    }
    // What a person types stays as typed.
    EXPECT_EQ(UnescapeListText("AC\\DC \\x4"), "AC\\DC \\x4");
}

TEST(ChannelExport, WritesHeaderAndRowsInCsvAndTsv)
{
    CChannelDatabase db;
    MakeExchangeDatabase(db);
    SetServiceName(db.services[2], "3sat, \"Kultur\"");
    const std::string csv = ExportChannelList(db, ExportLists::both, ChannelListFormat::csv);
    // CSV output begins with the UTF-8 byte order mark, and each line ends in CR LF, which getline
    // leaves as a trailing '\r'.
    EXPECT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
    std::istringstream lines(csv.substr(3));
    std::string line;
    std::getline(lines, line);
    EXPECT_EQ(
        line,
        "list,number,name,satellite,position,frequency,polarisation,symbol rate,SID,TSID,ONID,"
        "provider,scrambled,marked,FAV 1,FAV 2,FAV 3,FAV 4\r");
    std::getline(lines, line);
    EXPECT_EQ(line, "TV,1,Das Erste,Astra 1,19.2E,11494,H,22000,100,1019,1,,,,,,,\r");
    std::getline(lines, line);
    EXPECT_EQ(line, "TV,2,ZDF,Astra 1,19.2E,11362,H,22000,200,1011,1,,,,X,,,\r");
    std::getline(lines, line);
    // A field containing a comma or quote is quoted as a whole, with each inner quote doubled.
    EXPECT_EQ(line,
              "TV,3,\"3sat, \"\"Kultur\"\"\",Astra 1,19.2E,11362,H,22000,300,1011,1,,,,,,,\r");

    const std::string tsv = ExportChannelList(db, ExportLists::radio, ChannelListFormat::tsv);
    // TSV rows end in a bare newline and carry no quoting; only the radio list is written.
    EXPECT_EQ(tsv.substr(tsv.find('\n') + 1),
              "Radio\t1\tBayern 1\tAstra 1\t19.2E\t11494\tH\t22000\t500\t1019\t1\t\t\t\t\t\t\t\n");
}

TEST(ChannelImport, RoundTripOfAnUnchangedListChangesNothing)
{
    CChannelDatabase small;
    MakeExchangeDatabase(small);
    // Names that only survive when every byte is escaped and quoted right.
    const char* awkward[] = {"tab\there",  "line\nbreak", " blanks ",   "semi;colon",
                             "\"quoted\"", "M\xFCller",   "back\\slash"};
    for (int i = 0; i < 7; ++i)
        MakeService(small, 4 + i, static_cast<uint16_t>(600 + i), 2, awkward[i]);
    // A channel that stands twice.
    MakeService(small, 11, 200, 0, "ZDF");
    CChannelDatabase builtin;
    LoadDatabase(BuiltinDatabaseData(), BuiltinDatabaseSize(), builtin);

    for (CChannelDatabase* db : {&small, &builtin})
    {
        for (const ChannelListFormat format : {ChannelListFormat::csv, ChannelListFormat::tsv})
        {
            const std::string text = ExportChannelList(*db, ExportLists::both, format);
            const CChannelPlan plan = PlanChannelList(*db, RowsOf(text));
            // Re-importing an unchanged export must plan no change, match every row, and leave
            // every byte of the body as it was.
            EXPECT_TRUE(plan.IsEmpty());
            EXPECT_EQ(plan.Matched(), plan.rows);
            EXPECT_TRUE(plan.unmatched.empty());
            const std::vector<uint8_t> before = BuildBody(*db);
            ApplyChannelPlan(*db, plan);
            EXPECT_EQ(BuildBody(*db), before);
        }
    }
}

TEST(ChannelImport, OrdersByTheRowsAndPutsUnmentionedChannelsAfterThem)
{
    CChannelDatabase db;
    MakeExchangeDatabase(db);
    // A header naming only "name": the two rows match by name and take places 1 and 2.
    const CChannelPlan plan = PlanChannelList(db, RowsOf("name\n3sat\nDas Erste\n"));
    EXPECT_EQ(plan.Matched(), 2);
    EXPECT_EQ(plan.matchedBy[CChannelPlan::kByName], 2);
    ASSERT_EQ(plan.unmentioned[kTvList].size(), 2u);
    // Order goes from Das Erste, ZDF, 3sat, RAI 1 to 3sat, Das Erste, ZDF, RAI 1: three places
    // change and RAI 1 stays fourth.
    EXPECT_EQ(plan.moved[kTvList], 3);
    EXPECT_FALSE(plan.orderChanged[kRadioList]);
    const auto records = SortedRecordsWithoutNumbers(db);

    ApplyChannelPlan(db, plan);
    EXPECT_EQ(ListNames(db, kTvList),
              (std::vector<std::string>{"3sat", "Das Erste", "ZDF", "RAI 1"}));
    EXPECT_EQ(db.services.GetCount(), 14999);
    EXPECT_EQ(db.services[0].channelNumber(), 1u);
    EXPECT_EQ(db.services[3].channelNumber(), 4u);
    // The same records, every byte kept; only their places changed.
    EXPECT_EQ(SortedRecordsWithoutNumbers(db), records);
}

TEST(ChannelImport, MatchesByIdsThenTransponderAndSidThenName)
{
    CChannelDatabase db;
    MakeExchangeDatabase(db);
    // The rows name: ZDF by its ids; RAI 1 by SID on its transponder (its
    // transponder has no ids); Das Erste by name only; one row nothing.
    const std::string text = "SID;ONID;TSID;position;frequency;polarisation;symbol rate;name\n"
                             "200;1;1011;;;;;whatever\n"
                             "400;0;0;13.0 E;10971;v;29700;RAI Uno\n"
                             "9;;;;;;;Das Erste\n"
                             "77;;;;;;;Unknown TV\n";
    const CChannelPlan plan = PlanChannelList(db, RowsOf(text));
    EXPECT_EQ(plan.matchedBy[CChannelPlan::kByIds], 1);
    EXPECT_EQ(plan.matchedBy[CChannelPlan::kByTransponderAndSid], 1);
    EXPECT_EQ(plan.matchedBy[CChannelPlan::kByName], 1);
    ASSERT_EQ(plan.unmatched.size(), 1u);
    EXPECT_EQ(plan.unmatched[0].origin, "line 5");
    EXPECT_EQ(plan.unmatched[0].sid, 77);
    // Rows that matched by ids or transponder rename their channel.
    ASSERT_EQ(plan.renames.size(), 2u);
    EXPECT_EQ(plan.renames[0].after, "whatever");
    EXPECT_EQ(plan.renames[1].before, "RAI 1");
    EXPECT_EQ(plan.renames[1].after, "RAI Uno");
    ApplyChannelPlan(db, plan);
    // Matched channels come first in row order, then the unmentioned 3sat.
    EXPECT_EQ(ListNames(db, kTvList),
              (std::vector<std::string>{"whatever", "RAI Uno", "Das Erste", "3sat"}));
}

TEST(ChannelImport, IdsPreferTheRowsTransponderAmongEqualIds)
{
    CChannelDatabase db;
    MakeExchangeDatabase(db);
    // Two transponders with the same (wrong) stream ids, each with SID 200.
    db.transponders[1].setTransportStreamId(1011);
    MakeService(db, 4, 200, 1, "ZDF copy");
    const CChannelPlan plan =
        PlanChannelList(db, RowsOf("SID,ONID,TSID,position,frequency,polarisation,symbol rate\n"
                                   "200,1,1011,19.2E,11494,H,22000\n"));
    // The TV list now has five services because of the copy.
    ASSERT_EQ(plan.order[kTvList].size(), 5u);
    EXPECT_EQ(ServiceNameBytes(*plan.order[kTvList][0]), "ZDF copy");
}

TEST(ChannelImport, NumberColumnOrdersAndFavouritesAreTakenOver)
{
    CChannelDatabase db;
    MakeExchangeDatabase(db);
    // As edited in a spreadsheet: renumbered, ZDF out of FAV 1 into FAV 3.
    const std::string text =
        "number,name,FAV 1,FAV 3\n4,Das Erste,,\n1,ZDF,,X\n2,3sat,x,\n3,RAI 1,no,\n";
    const CChannelPlan plan = PlanChannelList(db, RowsOf(text));
    ASSERT_EQ(plan.favouriteChanges.size(), 2u);
    EXPECT_EQ(plan.favouriteChanges[0].before, 0x01);
    EXPECT_EQ(plan.favouriteChanges[0].after, 0x04);
    EXPECT_EQ(plan.favouriteChanges[1].before, 0x00);
    EXPECT_EQ(plan.favouriteChanges[1].after, 0x01);
    // The high bits are set only after planning, so applying must replace only bits 0 to 3: 0xF1
    // becomes 0xF4.
    db.services[1].setFavourites(0xF1);
    ApplyChannelPlan(db, plan);
    EXPECT_EQ(ListNames(db, kTvList),
              (std::vector<std::string>{"ZDF", "3sat", "RAI 1", "Das Erste"}));
    // Bits 4-7 are the receiver's and stay.
    EXPECT_EQ(db.services[0].favourites(), 0xF4);
    EXPECT_EQ(db.services[1].favourites(), 0x01);
}

TEST(ChannelImport, SummaryCountsAndNamesEachChange)
{
    CChannelDatabase db;
    MakeExchangeDatabase(db);
    const CChannelPlan plan =
        PlanChannelList(db, RowsOf("list,name,FAV 2\nTV,3sat,X\nRadio,Nowhere,\n"));
    std::ostringstream out;
    plan.WriteSummary(db, out);
    EXPECT_EQ(
        out.str(),
        "rows: 2; matched: 1 (by ONID, TSID and SID 0, by SID on the transponder 0, by name 1); "
        "unmatched: 1\n"
        "TV list: 3 of 4 channels change their place; 3 not in the list follow the matched ones\n"
        "radio list: order unchanged; 1 not in the list follow the matched ones\n"
        "renamed: 0; favourites changed: 1\n"
        "unmatched line 3: \"Nowhere\"\n"
        "moved TV 3 -> TV 1: \"3sat\"\n"
        "moved TV 1 -> TV 2: \"Das Erste\"\n"
        "moved TV 2 -> TV 3: \"ZDF\"\n"
        "not in the list TV 1: \"Das Erste\"\n"
        "not in the list TV 2: \"ZDF\"\n"
        "not in the list TV 4: \"RAI 1\"\n"
        "not in the list radio 1: \"Bayern 1\"\n"
        "favourites TV 3 \"3sat\" (line 2): none -> FAV 2\n");
}

TEST(ChannelImport, BadFilesNameTheirLineAndChangeNothing)
{
    std::string manyRows = "name\n";
    // 100,000 rows after the header, far past the 15,000-row limit.
    for (int i = 0; i < 100000; ++i)
        manyRows += "Channel " + std::to_string(i) + "\n";
    const struct
    {
        const char* what;
        std::string text;
        std::string message;
    } cases[] = {
        {"Windows-1252", "name,SID\nZDF,200\nM\xFCller TV,7\n",
         "line 3: the byte 0xFC is not UTF-8"},
        {"unclosed quote", "name,SID\n\"ZDF,200\nDas Erste,100\n",
         "line 2: a quoted field is not closed"},
        {"text after a quote", "name,SID\n\"ZDF\"x,200\n", "line 2: text follows a closing quote"},
        {"no header", "TV,1,ZDF,Astra 1\n", "line 1: no header row"},
        {"empty file", "", "line 1: the file is empty"},
        {"only a BOM", "\xEF\xBB\xBF", "line 1: the file is empty"},
        {"no key column", "list,number\nTV,1\n",
         "line 1: the header names neither a name nor an SID"},
        {"column twice", "name,SID,Name\n", "line 1: the column name stands twice"},
        {"binary junk", std::string("name\nab\0\x01\xFF", 8),
         "line 2: holds the control byte 0x00"},
        {"bad number", "name,SID\nZDF,20x\n", "line 2: SID '20x' is not a number from 1 to 65535"},
        {"SID 0", "name,SID\nZDF,0\n", "line 2: SID '0' is not a number"},
        {"bad list", "list,name\nTelevision,ZDF\n",
         "line 2: list 'Television' is neither TV nor Radio"},
        {"bad position",
         "name,SID,position,frequency,polarisation,symbol rate\nZDF,1,19.2N,11362,H,22000\n",
         "line 2: position '19.2N' is not one like 19.2E"},
        {"bad flag", "name,FAV 1\nZDF,maybe\n", "line 2: FAV 1 'maybe' is neither X nor empty"},
        {"too many rows", manyRows, "line 15002: more than 15000 rows"},
        {"same SID twice",
         "name,SID,position,frequency,polarisation,symbol rate\n"
         "ZDF,200,19.2E,11362,H,22000\nZDF 2,200,19.2E,11362,H,22000\n",
         "line 3: SID 200 on this transponder stands on more rows"},
    };
    for (const auto& c : cases)
    {
        CChannelDatabase db;
        MakeExchangeDatabase(db);
        const std::vector<uint8_t> before = BuildBody(db);
        try
        {
            // Each bad text must throw during planning, before anything is applied.
            PlanChannelList(db, RowsOf(c.text));
            ADD_FAILURE() << c.what << ": no error";
        }
        catch (const CChannelListError& e)
        {
            // Only the start of the message is compared, so text after the named line and reason
            // may vary.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << c.what << ": " << e.what();
        }
        // Even a failed plan must leave the database body untouched.
        EXPECT_EQ(BuildBody(db), before) << c.what;
    }
}

TEST(ChannelImport, SpreadsheetVariantsAreRead)
{
    CChannelDatabase db;
    MakeExchangeDatabase(db);
    const struct
    {
        const char* what;
        std::string text;
    } cases[] = {
        {"semicolons, CRLF, BOM", "\xEF\xBB\xBF"
                                  "Name;sid\r\n3sat;300\r\nZDF;200\r\n"},
        {"tabs, blank line at the end", "name\tSID\n3sat\t300\nZDF\t200\n\n"},
        {"quoted, more columns than used",
         "\"name\",\"extra\",SID\n\"3sat\",\"a, b\",300\nZDF,,200\n"},
        {"short rows", "SID,name,provider,FAV 1\n300,3sat\n200,ZDF,,X\n"},
    };
    for (const auto& c : cases)
    {
        const CChannelPlan plan = PlanChannelList(db, RowsOf(c.text));
        EXPECT_EQ(plan.Matched(), 2) << c.what;
        EXPECT_TRUE(plan.renames.empty()) << c.what;
        EXPECT_TRUE(plan.favouriteChanges.empty()) << c.what;
        ASSERT_EQ(plan.order[kTvList].size(), 4u) << c.what;
        // In every variant 3sat is the first row, so it leads the TV list.
        EXPECT_EQ(ServiceNameBytes(*plan.order[kTvList][0]), "3sat") << c.what;
    }
}

TEST(ReferenceOrder, TakesTheOrderAndOnlyWhenAskedTheFavourites)
{
    CChannelDatabase reference;
    MakeExchangeDatabase(reference);
    // The reference: RAI 1 first, 3sat renamed (still matched by its ids),
    // Das Erste in FAV 4, and a channel the database does not have.
    reference.services.MoveRecord(&reference.services[3], 0);
    SetServiceName(reference.services[3], "3sat HD");
    reference.services[1].setFavourites(0x08);
    // Service id 999 exists only in the reference, giving the one unmatched entry.
    MakeService(reference, 4, 999, 2, "Only there");

    for (const bool favourites : {false, true})
    {
        CChannelDatabase db;
        MakeExchangeDatabase(db);
        const CChannelPlan plan = PlanReferenceOrder(db, reference, favourites);
        EXPECT_EQ(plan.unmatched.size(), 1u);
        // Names from the reference are never copied, so the renamed 3sat causes no rename.
        EXPECT_TRUE(plan.renames.empty());
        ApplyChannelPlan(db, plan);
        EXPECT_EQ(ListNames(db, kTvList),
                  (std::vector<std::string>{"RAI 1", "Das Erste", "ZDF", "3sat"}));
        // Das Erste's FAV 4 bit is copied only when favourites are asked for.
        EXPECT_EQ(db.services[1].favourites(), favourites ? 0x08 : 0x00);
    }
}
} // namespace
