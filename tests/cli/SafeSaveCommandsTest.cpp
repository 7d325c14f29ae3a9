// The trusted save in the command-line tool: backups of what a command
// replaces, the read-back check's exit code, the change report and diff.
#include "CliTestSupport.h"

#include "cli/CliCommands.h"
#include "database/SafeSave.h"

#include <gtest/gtest.h>

namespace
{
// Counts only '\n' characters, so a last line without a newline is not counted; each row of the
// backups listing ends in one.
size_t LineCount(const std::string& text)
{
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(CliSafeSave, WritingCommandsKeepBackupsUnlessToldNot)
{
    CScratchFolder dir;
    const std::string out = dir.File("out.cdb");
    // Before the file exists there is nothing to back up, so the listing is empty.
    ASSERT_EQ(RunCliCaptured({"backups", out}).out, "");
    ASSERT_EQ(RunCliCaptured({"new", out}).code, 0);
    // `new` writes where no file stood, so it replaces nothing and keeps no backup.
    EXPECT_EQ(RunCliCaptured({"backups", out}).out, "") << "nothing was replaced";
    // The bytes that the following resave replaces; the single backup must hold exactly these.
    const std::vector<uint8_t> first = ReadBytes(out);
    ASSERT_EQ(RunCliCaptured({"resave", out, out}).code, 0);
    const CCliRun listed = RunCliCaptured({"backups", out});
    ASSERT_EQ(listed.code, 0);
    ASSERT_EQ(LineCount(listed.out), 1u) << listed.out;
    // The backup path runs from after the first tab to just before the final newline: for "x\tp\n"
    // (size 4, tab at 1) it starts at 2 with length 4 - 1 - 2 = 1, giving "p".
    const std::string path = listed.out.substr(listed.out.find('\t') + 1, listed.out.size() - listed.out.find('\t') - 2);
    EXPECT_EQ(ReadBytes(path), first);

    // With --no-backup the replaced file is not kept, so the listing still shows only the first
    // backup.
    ASSERT_EQ(RunCliCaptured({"resave", out, out, "--no-backup"}).code, 0);
    EXPECT_EQ(LineCount(RunCliCaptured({"backups", out}).out), 1u);
    // `info` writes nothing, so --no-backup is a usage error there.
    EXPECT_EQ(RunCliCaptured({"info", out, "--no-backup"}).code, CliExit::usage) << "only writing commands";
}

TEST(CliSafeSave, AFileThatDoesNotReadBackExitsWithItsOwnCode)
{
    CScratchFolder dir;
    const std::string out = dir.File("out.cdb");
    ASSERT_EQ(RunCliCaptured({"new", out}).code, 0);
    const std::vector<uint8_t> before = ReadBytes(out);
    // Runs after the command writes and flips the lowest bit of byte 40, so the read-back no
    // longer matches what was written.
    SetAfterWriteHookForTests([](const std::string& path) {
        std::vector<uint8_t> bytes = ReadBytes(path);
        bytes[40] ^= 1;
        WriteBytes(path, bytes);
    });
    const CCliRun run = RunCliCaptured({"remove-unused-transponders", out, out});
    // The hook is cleared straight after the run so that later commands in the process are not
    // corrupted.
    SetAfterWriteHookForTests(nullptr);
    EXPECT_EQ(run.code, CliExit::notVerified);
    EXPECT_NE(run.err.find("did not verify"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("previous file was put back"), std::string::npos) << run.err;
    // After the failed check the original bytes are back in place.
    EXPECT_EQ(ReadBytes(out), before);
}

TEST(CliSafeSave, DiffAndReportSayWhatChanged)
{
    CScratchFolder dir;
    const std::string a = dir.File("a.cdb");
    const std::string b = dir.File("b.cdb");
    ASSERT_EQ(RunCliCaptured({"new", a}).code, 0);
    // Comparing a file with itself gives the ok code and a single "no changes" line.
    const CCliRun same = RunCliCaptured({"diff", a, a});
    EXPECT_EQ(same.code, CliExit::ok);
    EXPECT_EQ(same.out, "no changes\n");

    ASSERT_EQ(RunCliCaptured({"remove-unused-transponders", a, b}).code, 0);
    const CCliRun differ = RunCliCaptured({"diff", a, b});
    // Differences have their own exit code, distinct from ok, and write nothing to the error
    // stream.
    EXPECT_EQ(differ.code, CliExit::differ);
    EXPECT_EQ(differ.err, "");
    EXPECT_NE(differ.out.find("\ntransponder removed: "), std::string::npos);
    EXPECT_NE(differ.out.find("\n2292 transponders removed\n"), std::string::npos) << differ.out.substr(differ.out.size() - 200);

    const CCliRun tsv = RunCliCaptured({"diff", a, b, "--tsv"});
    EXPECT_EQ(tsv.code, CliExit::differ);
    EXPECT_EQ(tsv.out.rfind("change\tlist\tbefore\tafter\tname\twas\tnow\ntransponder removed\t", 0), 0u);
    // One header line plus one row per removed transponder: 1 + 2292 = 2293 newlines.
    EXPECT_EQ(LineCount(tsv.out), 2293u);

    // --report on a write tells the same against the file it replaces.
    const CCliRun report = RunCliCaptured({"remove-unused-transponders", a, a, "--report"});
    EXPECT_EQ(report.code, 0) << report.err;
    EXPECT_NE(report.out.find("\n2292 transponders removed\n"), std::string::npos);
    // Removing in place gave the same file as removing into b, so the two now compare equal.
    EXPECT_EQ(RunCliCaptured({"diff", a, b}).code, CliExit::ok);

    // An unreadable second file ends with the I/O exit code, not with differ.
    EXPECT_EQ(RunCliCaptured({"diff", a, dir.File("missing.cdb")}).code, CliExit::io);
}
} // namespace
