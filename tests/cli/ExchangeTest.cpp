// The channel list commands: export, import, apply-order, duplicates and
// validate, their outputs, exit codes and what they leave on disk.
#include "CliTestSupport.h"

#include "cli/CliCommands.h"

#include <gtest/gtest.h>

namespace
{
// Turns file bytes into a string so they can be compared with captured stdout.
std::string Text(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

void WriteText(const std::string& path, const std::string& text)
{
    WriteBytes(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// The built-in database with a second "ZDF HD" on its transponder (a
// duplicate) and an empty slot before the last TV channel (a hole).
std::vector<uint8_t> SpoiltImage()
{
    // The builder is only used as a holder of the body that PackImage takes.
    CBodyBuilder b;
    const std::vector<uint8_t> builtin = UnpackImage(BuiltinImage());
    b.body = builtin;
    // Services start at 74828; slot 1 is ZDF HD, slot 29 the last used TV one.
    std::copy_n(&builtin[74828 + 76 * 1], 76, &b.body[74828 + 76 * 30]);
    // Slot 29's record moves to slot 31, so the service list keeps its last TV channel but now has
    // an empty slot in front of it.
    std::copy_n(&builtin[74828 + 76 * 29], 76, &b.body[74828 + 76 * 31]);
    std::fill_n(&b.body[74828 + 76 * 29], 76, 0);
    return PackImage(b.body);
}

class CliExchange : public ::testing::Test
{
  protected:
    // Each test starts from a fresh scratch folder holding the built-in image as in.cdb.
    void SetUp() override { WriteBytes(dir.File("in.cdb"), BuiltinImage()); }
    CScratchFolder dir;
};

TEST_F(CliExchange, ExportWritesCsvOrTsvOfTheChosenLists)
{
    const struct
    {
        std::vector<std::string> options;
        size_t lines;
        std::string start;
    } cases[] = {
        {{}, 37, "\xEF\xBB\xBFlist,number,name,"},
        {{"--tv"}, 31, "\xEF\xBB\xBFlist,number,name,"},
        {{"--radio", "--tsv"}, 7, "list\tnumber\tname\t"},
    };
    for (const auto& c : cases)
    {
        std::vector<std::string> args = {"export", dir.File("in.cdb"), "-"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CCliRun run = RunCliCaptured(args);
        ASSERT_EQ(run.code, 0) << run.err;
        // rfind with position 0 only matches at the start, so this is a starts-with test.
        EXPECT_EQ(run.out.rfind(c.start, 0), 0u);
        EXPECT_EQ(static_cast<size_t>(std::count(run.out.begin(), run.out.end(), '\n')), c.lines);
    }
    ASSERT_EQ(RunCliCaptured({"export", dir.File("in.cdb"), dir.File("list.csv")}).code, 0);
    // Writing to a file produces exactly the bytes that "-" sends to stdout.
    EXPECT_EQ(Text(ReadBytes(dir.File("list.csv"))),
              RunCliCaptured({"export", dir.File("in.cdb"), "-"}).out);
}

TEST_F(CliExchange, ImportOfTheExportedListChangesNothingAndDryRunWritesNothing)
{
    ASSERT_EQ(RunCliCaptured({"export", dir.File("in.cdb"), dir.File("list.csv")}).code, 0);
    const CCliRun dry = RunCliCaptured(
        {"import", dir.File("in.cdb"), dir.File("list.csv"), dir.File("out.cdb"), "--dry-run"});
    ASSERT_EQ(dry.code, 0) << dry.err;
    // All 36 exported channels are expected to be matched back.
    EXPECT_NE(dry.out.find("matched: 36 "), std::string::npos) << dry.out;
    EXPECT_NE(dry.out.find("nothing changes\n"), std::string::npos) << dry.out;
    EXPECT_FALSE(FileExists(dir.File("out.cdb")));

    ASSERT_EQ(
        RunCliCaptured({"import", dir.File("in.cdb"), dir.File("list.csv"), dir.File("out.cdb")})
            .code,
        0);
    // Importing the unchanged list must give the same bytes as a plain load-and-save, so the
    // import itself adds no change.
    ASSERT_EQ(RunCliCaptured({"resave", dir.File("in.cdb"), dir.File("resaved.cdb")}).code, 0);
    EXPECT_EQ(ReadBytes(dir.File("out.cdb")), ReadBytes(dir.File("resaved.cdb")));
}

TEST_F(CliExchange, ImportReordersRenamesAndSetsFavourites)
{
    // Only two channels are listed, and only 3sat HD is marked in the FAV 4 column.
    WriteText(dir.File("list.csv"), "name,FAV 4\n3sat HD,X\nZDF HD,\n");
    const CCliRun run =
        RunCliCaptured({"import", dir.File("in.cdb"), dir.File("list.csv"), dir.File("out.cdb")});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("TV list: 2 of 30 channels change their place; 28 not in the list"),
              std::string::npos)
        << run.out;
    // 3sat HD keeps its FAV 2 and gains FAV 4; the message names the channel's TV number and its
    // list line.
    EXPECT_NE(run.out.find("favourites TV 3 \"3sat HD\" (line 2): FAV 2 -> FAV 2, FAV 4\n"),
              std::string::npos)
        << run.out;
    const CCliRun list = RunCliCaptured({"export", dir.File("out.cdb"), "-", "--tv", "--tsv"});
    const auto rows = SplitTsv(list.out);
    ASSERT_GE(rows.size(), 4u);
    // The listed channels come first, in list order; the unlisted ones follow, starting with Das
    // Erste HD.
    EXPECT_EQ(rows[1][2], "3sat HD");
    EXPECT_EQ(rows[2][2], "ZDF HD");
    EXPECT_EQ(rows[3][2], "Das Erste HD");
    // Column 17 of the TSV export is the one where the imported FAV 4 mark shows up.
    EXPECT_EQ(rows[1][17], "X");
}

TEST_F(CliExchange, BadListsExitWithSevenNamingTheLineAndWriteNothing)
{
    const struct
    {
        std::string text;
        std::string message;
    } cases[] = {
        {"name\nM\xFCnchen TV\n", "list.csv: line 2: the byte 0xFC is not UTF-8"},
        {"name,SID\n\"ZDF HD,11110\n", "list.csv: line 2: a quoted field is not closed"},
        {"ZDF HD,11110\n", "list.csv: line 1: no header row"},
        {std::string("\x1F\x8B\x08\0junk", 8), "list.csv: line 1: holds the control byte 0x1F"},
    };
    for (const auto& c : cases)
    {
        WriteText(dir.File("list.csv"), c.text);
        const CCliRun run = RunCliCaptured(
            {"import", dir.File("in.cdb"), dir.File("list.csv"), dir.File("out.cdb")});
        EXPECT_EQ(run.code, CliExit::badList) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // A rejected list must leave no output file behind.
        EXPECT_FALSE(FileExists(dir.File("out.cdb")));
    }
}

TEST_F(CliExchange, ApplyOrderTakesTheReferencesOrderAndOnlyWithTheOptionItsFavourites)
{
    // The reference: the built-in database with its TV list reversed by an import.
    std::string reversed = "name\n";
    const auto rows =
        SplitTsv(RunCliCaptured({"export", dir.File("in.cdb"), "-", "--tv", "--tsv"}).out);
    // Walks the data rows from last to first. When r reaches 0 the condition fails, so the header
    // row is not added; only the original first channel gets the X mark.
    for (size_t r = rows.size() - 1; r >= 1; --r)
        reversed += rows[r][2] + (r == 1 ? ",X\n" : "\n");
    // Replaces the 4-character "name" header with one that also has the FAV 4 column.
    reversed.replace(0, 4, "name,FAV 4");
    WriteText(dir.File("reversed.csv"), reversed);
    ASSERT_EQ(RunCliCaptured(
                  {"import", dir.File("in.cdb"), dir.File("reversed.csv"), dir.File("ref.cdb")})
                  .code,
              0);

    for (const bool favourites : {false, true})
    {
        std::vector<std::string> args = {"apply-order", dir.File("in.cdb"), dir.File("ref.cdb"),
                                         dir.File("out.cdb")};
        if (favourites)
            args.push_back("--favourites");
        const CCliRun run = RunCliCaptured(args);
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_NE(run.out.find("TV list: 30 of 30 channels change their place"), std::string::npos)
            << run.out;
        const auto after =
            SplitTsv(RunCliCaptured({"export", dir.File("out.cdb"), "-", "--tv", "--tsv"}).out);
        // The old last channel now comes first and the old first comes last.
        EXPECT_EQ(after[1][2], rows.back()[2]);
        EXPECT_EQ(after.back()[2], rows[1][2]);
        // The reference's FAV 4 mark on the old first channel is only copied with --favourites.
        EXPECT_EQ(after.back()[17], favourites ? "X" : "");
    }
}

TEST_F(CliExchange, DuplicatesReportsAndRemoves)
{
    WriteBytes(dir.File("spoilt.cdb"), SpoiltImage());
    const CCliRun report = RunCliCaptured({"duplicates", dir.File("spoilt.cdb")});
    ASSERT_EQ(report.code, 0) << report.err;
    // The kept channel of the group is starred; the copy at TV 30 is the one reported as extra.
    EXPECT_EQ(report.out, "group 1: same SID on the transponder, same name on the satellite\n"
                          "  * TV 2 \"ZDF HD\" SID 11110 19.2E 11362 H 22000\n"
                          "    TV 30 \"ZDF HD\" SID 11110 19.2E 11362 H 22000\n"
                          "groups: 1; channels beside the kept ones: 1\n");

    ASSERT_EQ(
        RunCliCaptured({"duplicates", dir.File("spoilt.cdb"), "--remove", dir.File("clean.cdb")})
            .code,
        0);
    EXPECT_EQ(RunCliCaptured({"duplicates", dir.File("clean.cdb")}).out,
              "groups: 0; channels beside the kept ones: 0\n");
    // After removing the single extra copy, 30 TV services remain of the 31 in the spoilt image.
    EXPECT_NE(RunCliCaptured({"info", dir.File("clean.cdb")}).out.find("tvServices: 30\n"),
              std::string::npos);
}

TEST_F(CliExchange, ValidateExitsWithSixAndALinePerFinding)
{
    const CCliRun clean = RunCliCaptured({"validate", dir.File("in.cdb")});
    EXPECT_EQ(clean.code, 0);
    EXPECT_EQ(clean.out + clean.err, "");

    WriteBytes(dir.File("spoilt.cdb"), SpoiltImage());
    const CCliRun spoilt = RunCliCaptured({"validate", dir.File("spoilt.cdb")});
    EXPECT_EQ(spoilt.code, CliExit::findings);
    // One line per finding on stdout; the count goes to stderr with the program name.
    EXPECT_EQ(spoilt.out, "TV list slot 30: empty slot before the channel TV 30 \"ZDF HD\"\n");
    EXPECT_EQ(spoilt.err, "quellorin9750-cli: 1 finding\n");
}

TEST_F(CliExchange, UsageErrors)
{
    // Each case is rejected for its arguments or options alone, before any list is read.
    const std::vector<std::vector<std::string>> cases = {
        {"export", dir.File("in.cdb"), "-", "--tv", "--radio"},
        {"export", dir.File("in.cdb"), "-", "--dry-run"},
        {"import", dir.File("in.cdb"), "list.csv"},
        {"duplicates", dir.File("in.cdb"), "--remove"},
        {"validate", dir.File("in.cdb"), "--used"},
    };
    for (const auto& args : cases)
        EXPECT_EQ(RunCliCaptured(args).code, CliExit::usage) << args[0] << " " << args.back();
}
} // namespace
