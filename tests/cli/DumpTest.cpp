// The dump command: column lines, the --used filter and the values and
// text forms of each table's rows, on the built-in image and on a small
// database with awkward slots.
#include "CliTestSupport.h"

#include "cli/DumpTables.h"
#include "database/ChannelDatabase.h"
#include "database/DatabaseFile.h"

#include <gtest/gtest.h>

#include <map>

namespace
{
using CRows = std::vector<std::vector<std::string>>;
using CRow = std::vector<std::string>;

// The byte sequence that the expected position texts below put before the E or W.
const std::string kDegree = "\xC2\xB0";

// Runs dump on an image and returns its rows, column line first.
CRows Dump(const std::vector<uint8_t>& image, const std::string& table, bool used = false)
{
    // Each call gets its own scratch folder, so several dumps in one test do not see each other's
    // files.
    CScratchFolder dir;
    WriteBytes(dir.File("in.cdb"), image);
    std::vector<std::string> args = {"dump", dir.File("in.cdb"), table};
    if (used)
        args.push_back("--used");
    const CCliRun run = RunCliCaptured(args);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros cannot be used in a function that
    // returns a value; on failure the rows parsed so far are still returned.
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Row 0 of the result is the column line; data rows follow in the order the command printed
    // them.
    return SplitTsv(run.out);
}

// The data rows by their index column.
std::map<int, CRow> ByIndex(const CRows& rows)
{
    // The map sorts rows by index. A repeated index keeps the later row, because assignment
    // overwrites.
    std::map<int, CRow> byIndex;
    // Starts at 1 to skip the column line; column 0 of every data row is the slot index.
    for (size_t i = 1; i < rows.size(); ++i)
        byIndex[std::stoi(rows[i].at(0))] = rows[i];
    return byIndex;
}

// Unlike ByIndex, this keeps the printed order, so comparing against a literal vector also checks
// that rows come out sorted.
std::vector<int> Indices(const CRows& rows)
{
    std::vector<int> indices;
    for (size_t i = 1; i < rows.size(); ++i)
        indices.push_back(std::stoi(rows[i].at(0)));
    return indices;
}

// One table's expected column line, joined with tabs, and its data row counts: slots without
// --used, used with it.
struct CTableCase
{
    const char* table;
    const char* columns;
    size_t slots;
    size_t used;
};

// Checks every table's shape on the built-in image: the column line, the row counts with and
// without --used, and that --used only filters rows.
TEST(CliDump, BuiltinTablesHaveTheirColumnsAndSlots)
{
    // The used counts are the same figures the info test expects from the built-in image (103,
    // 2306, 255, and 30 + 6 = 36 services).
    const CTableCase cases[] = {
        {"satellites",
         "index\tposition\tpositionTenths\twestFlag\tPositionText\tPositionValueText\t"
         "SatelliteName\tSatelliteLabel\tactive",
         255, 103},
        {"transponders",
         "index\tsatPosition\tFrequencyText\tPlaneText\tSymbolRateText\toriginNetworkId\t"
         "transportStreamId\tTransponderLabel\tsatelliteIndex",
         3000, 2306},
        {"networks", "index\tNetworkName", 256, 255},
        {"services",
         "index\tlistKind\tserviceId\tServiceIdText\tServiceName\ttransponderRef\tnetworkRef\t"
         "favourites\tFavouriteIndices\tScrambledText\tMarkedText\tchannelNumber\t"
         "ServiceOrdinal\tsatelliteIndex\tnetworkName",
         14999, 36},
    };
    const std::vector<uint8_t> image = BuiltinImage();
    for (const CTableCase& c : cases)
    {
        SCOPED_TRACE(c.table);
        // Both dumps read the same image, so any difference between them comes only from the
        // --used filter.
        const CRows all = Dump(image, c.table);
        const CRows used = Dump(image, c.table, true);
        ASSERT_FALSE(all.empty());
        ASSERT_FALSE(used.empty());
        // The expected column string has no newline, so SplitTsv yields exactly one row.
        const CRow columns = SplitTsv(c.columns).at(0);
        EXPECT_EQ(all[0], columns);
        EXPECT_EQ(used[0], columns);
        // Minus 1 removes the column line. For example, the satellites case expects 256 rows in
        // all, that is 255 slots.
        EXPECT_EQ(all.size() - 1, c.slots);
        EXPECT_EQ(used.size() - 1, c.used);
        for (size_t i = 1; i < all.size(); ++i)
        {
            // ASSERT stops at the first bad row rather than reporting all several thousand slots.
            ASSERT_EQ(all[i].size(), columns.size()) << "row " << i - 1;
            // A full dump lists every slot once, in order from 0, so row i holds slot i - 1.
            ASSERT_EQ(all[i][0], std::to_string(i - 1));
        }
        // --used keeps rows unchanged, in table order.
        const std::map<int, CRow> allByIndex = ByIndex(all);
        // Starting at -1 lets slot 0 pass the strict increase check below.
        int previous = -1;
        for (size_t i = 1; i < used.size(); ++i)
        {
            const int index = std::stoi(used[i][0]);
            EXPECT_GT(index, previous);
            // at() throws if --used printed an index that the full dump lacks, which fails the
            // test.
            EXPECT_EQ(used[i], allByIndex.at(index));
            previous = index;
        }
    }
}

TEST(CliDump, BuiltinSatellitesAndTransponderOfAstra)
{
    const std::vector<uint8_t> image = BuiltinImage();
    const CRows satellites = Dump(image, "satellites");
    ASSERT_GT(satellites.size(), 1u);
    // 177.0 degrees west in the 12-bit rule; shown as 102.4 minus 27.8.
    const CRow& first = satellites[1];
    // Only the first six columns are compared; the name, label and active columns of this slot are
    // not checked.
    EXPECT_EQ(CRow(first.begin(), first.begin() + 6),
              (CRow{"0", "0x1916", "278", "1", "   74.6 " + kDegree + "W ", "74.6"}));

    int astra = -1;
    for (size_t i = 1; i < satellites.size(); ++i)
    {
        // The stored position word picks the satellite; its slot number is not fixed in this test.
        if (satellites[i][1] == "0x10C0")
        {
            astra = std::stoi(satellites[i][0]);
            // Columns from positionTenths onwards: 192 tenths, west flag 0, the padded position
            // text, the value text, name, label (name padded, then position) and active.
            EXPECT_EQ(CRow(satellites[i].begin() + 2, satellites[i].end()),
                      (CRow{"192", "0", "    19.2 " + kDegree + "E ", "19.2", "Astra 1",
                            "Astra 1      "
                            "    19.2 " +
                                kDegree + "E ",
                            "1"}));
            break;
        }
    }
    // Guards the transponder check below, which needs the slot of this satellite.
    ASSERT_GE(astra, 0) << "no satellite stored as 0x10C0";

    const std::map<int, CRow> transponders = ByIndex(Dump(image, "transponders"));
    // Slot 778 of the built-in transponder table is expected to be the 11362 H 22000 transponder.
    const CRow& t = transponders.at(778);
    // Masking with 0xBFF clears bit 0x400 and everything from 0x1000 up. For example, the mixed
    // database's 0x44C0 also masks to 0x0C0, and that transponder belongs to satellite 0.
    EXPECT_EQ(std::stoi(t[1], nullptr, 16) & 0xBFF, 0x0C0) << "not at 19.2 east: " << t[1];
    EXPECT_EQ(CRow(t.begin() + 2, t.end()),
              (CRow{"11362", "H", "22000", "1", "1011", "11362 H 22000 ", std::to_string(astra)}));
}

// Cross-checks the dump's ServiceOrdinal and satelliteIndex columns against the loaded database
// and the transponder dump.
TEST(CliDump, BuiltinServicesNumberEachListAndReachTheirSatellite)
{
    const std::vector<uint8_t> image = BuiltinImage();
    const CRows services = Dump(image, "services");
    const std::map<int, CRow> transponders = ByIndex(Dump(image, "transponders"));
    CChannelDatabase db;
    LoadDatabase(image.data(), image.size(), db);
    // The dump has one row per service slot that the library loads from the same image.
    ASSERT_EQ(services.size() - 1, static_cast<size_t>(db.services.GetCount()));

    // Per-list counters: element 1 for listKind 1 (TV), element 0 for the radio list.
    int used[2] = {0, 0};
    for (size_t i = 1; i < services.size(); ++i)
    {
        const CRow& row = services[i];
        const CServiceData& s = db.services[static_cast<int>(i - 1)];
        // A serviceId of "0" marks an unused slot, whose ordinal column shows 65535.
        if (row[2] == "0")
        {
            EXPECT_EQ(row[12], "65535") << "row " << i - 1;
            continue;
        }
        const int list = row[1] == "1" ? 1 : 0;
        ++used[list];
        // The ordinal is the 1-based count of used services in the same list up to this row.
        EXPECT_EQ(row[12], std::to_string(used[list])) << "row " << i - 1;
        // Used services stand at the front of their list, so this is cheap.
        EXPECT_EQ(row[12], std::to_string(db.services.ServiceOrdinal(&s, s.listKind)));
        // The satellite of a service is that of its transponder.
        const int transponder = std::stoi(row[5], nullptr, 16) % 0x1000 - 1;
        EXPECT_EQ(row[13], transponders.at(transponder).at(8)) << "row " << i - 1;
    }
    // 30 TV and 6 radio services, matching the counts info reports for the built-in image.
    EXPECT_EQ(used[1], 30);
    EXPECT_EQ(used[0], 6);
}

// Each table decides on its own which slots count as used. These index lists match the counts info
// gives for the same database: 3, 4, 3 and 5 + 2.
TEST(CliDump, UsedRowsFollowEachTablesOwnRule)
{
    const std::vector<uint8_t> image = PackImage(MixedDatabase().body);
    EXPECT_EQ(Indices(Dump(image, "satellites", true)), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(Indices(Dump(image, "transponders", true)), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(Indices(Dump(image, "networks", true)), (std::vector<int>{0, 5, 6}));
    EXPECT_EQ(Indices(Dump(image, "services", true)),
              (std::vector<int>{0, 2, 3, 5, 6, 10000, 10003}));
}

TEST(CliDump, SatelliteAndTransponderRowsMatchByPositionIdentity)
{
    const std::vector<uint8_t> image = PackImage(MixedDatabase().body);
    const std::map<int, CRow> satellites = ByIndex(Dump(image, "satellites"));
    const std::string east = "    19.2 " + kDegree + "E ";
    const std::string west = "   74.6 " + kDegree + "W ";
    // Slot 0 is stored east (flag 0); slot 2 is stored as 0x1916 with the west flag, shown as 74.6
    // W.
    EXPECT_EQ(satellites.at(0), (CRow{"0", "0x10C0", "192", "0", east, "19.2", "Astra 1",
                                      "Astra 1      " + east, "1"}));
    EXPECT_EQ(satellites.at(2), (CRow{"2", "0x1916", "278", "1", west, "74.6", "Far West",
                                      "Far West     " + west, "1"}));
    // Same identity as slot 0, so its transponders belong to slot 0.
    EXPECT_EQ(satellites.at(3).at(8), "0");

    const std::map<int, CRow> transponders = ByIndex(Dump(image, "transponders"));
    // Transponder 0 carries the same position word as satellite 0, so its satellite column is 0.
    EXPECT_EQ(transponders.at(0),
              (CRow{"0", "0x10C0", "11362", "H", "22000", "1", "1011", "11362 H 22000 ", "0"}));
    // 0x44C0 differs from satellite 0's word only in bit 0x400, yet still resolves to satellite 0.
    EXPECT_EQ(transponders.at(1),
              (CRow{"1", "0x44C0", "12188", "V", "27500", "0", "0", "12188 V 27500 ", "0"}));
    // -1: no satellite matches this transponder's position.
    EXPECT_EQ(transponders.at(3).at(8), "-1");
    EXPECT_EQ(transponders.at(4).at(8), "2");
}

// Checks the service rows of the mixed database: name escaping, text columns and how each link to
// a transponder, satellite and network is resolved.
TEST(CliDump, ServiceRowsEscapeNamesAndResolveTheirLinks)
{
    const std::vector<uint8_t> image = PackImage(MixedDatabase().body);
    const std::map<int, CRow> services = ByIndex(Dump(image, "services"));
    const std::string euro = "\xE2\x82\xAC";
    // Columns: index, listKind, serviceId, id text padded to five places, escaped name,
    // transponder reference, network reference, favourite bits, their indices, scrambled mark,
    // marked mark, channel number, ordinal, satellite index and network name.
    const std::map<int, CRow> expected = {
        {0,
         {"0", "1", "28006", "28006", "Das Erste", "0x4001", "1", "0x0A", "1,3", euro, "X", "1",
          "1", "0", "ARD"}},
        {1,
         {"1", "1", "0", "    0", "ghost", "0x0000", "0", "0x00", "", euro, "", "2", "65535", "0",
          ""}},
        // No satellite at the transponder's position; an erased network slot.
        {2,
         {"2", "1", "42", "   42", "Tab\\there \\\\ new\\nline\\r", "0x4004", "2", "0xF0", "", "",
          "", "3", "2", "-1", ""}},
        // No transponder at all: satellite index 0, as the editor has it.
        {3,
         {"3", "1", "7", "    7", "  spaced  ", "0x0000", "0", "0x00", "", "", "", "4", "3", "0",
          ""}},
        // A reference beyond the transponder table counts as none.
        {5,
         {"5", "1", "9", "    9", "", "0x4FFF", "7", "0x00", "", "", "", "6", "4", "0",
          "M\xC3\xBCnchen"}},
        {6, {"6", "1", "10", "   10", "", "0x4002", "0", "0x00", "", "", "", "7", "5", "0", ""}},
        {10000,
         {"10000", "0", "100", "  100", "Radio", "0x8005", "0", "0x00", "", euro, "", "1", "1", "2",
          ""}},
        {10001,
         {"10001", "0", "0", "    0", "", "0x0000", "0", "0x00", "", "", "", "2", "65535", "0",
          ""}},
        {10003,
         {"10003", "0", "101", "  101", "", "0x0000", "0", "0x00", "", "", "", "4", "2", "0", ""}},
    };
    for (const auto& [index, row] : expected)
        EXPECT_EQ(services.at(index), row) << "row " << index;
}

TEST(CliDump, NetworkNamesAreCutAndDecodedFromWindows1252)
{
    const std::map<int, CRow> networks = ByIndex(Dump(PackImage(MixedDatabase().body), "networks"));
    EXPECT_EQ(networks.at(0), (CRow{"0", "ARD"}));
    EXPECT_EQ(networks.at(1), (CRow{"1", ""}));
    // Long names are cut to 15 characters: "Long provider n".
    EXPECT_EQ(networks.at(5), (CRow{"5", "Long provider n"}));
    EXPECT_EQ(networks.at(6), (CRow{"6", "M\xC3\xBCnchen"}));
}
} // namespace
