// The writing commands (new, resave, remove-unused-transponders), the exit
// codes and messages of every kind of failure, and the help texts.
#include "CliTestSupport.h"

#include "cli/CliCommands.h"
#include "database/ChannelDatabase.h"
#include "database/DatabaseFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <sstream>

namespace
{
std::vector<std::string> InfoLines(const std::string& path)
{
    // EXPECT rather than ASSERT, so a failed run still hands back its lines to the caller.
    const CCliRun run = RunCliCaptured({"info", path});
    EXPECT_EQ(run.code, 0) << run.err;
    return Lines(run.out);
}

TEST(CliCommands, NewWritesTheBuiltinImageByteForByte)
{
    CScratchFolder dir;
    const CCliRun run = RunCliCaptured({"new", dir.File("new.cdb")});
    ASSERT_EQ(run.code, 0) << run.err;
    // A successful command prints nothing on either stream.
    EXPECT_EQ(run.out + run.err, "");
    EXPECT_EQ(ReadBytes(dir.File("new.cdb")), BuiltinImage());
}

TEST(CliCommands, ResaveOfTheBuiltinImageKeepsItsCountsAndIsStable)
{
    CScratchFolder dir;
    WriteBytes(dir.File("in.cdb"), BuiltinImage());
    ASSERT_EQ(RunCliCaptured({"resave", dir.File("in.cdb"), dir.File("once.cdb")}).code, 0);
    ASSERT_EQ(RunCliCaptured({"resave", dir.File("once.cdb"), dir.File("twice.cdb")}).code, 0);

    // Only the stream may differ (the channel numbers are rewritten).
    std::vector<std::string> before = InfoLines(dir.File("in.cdb"));
    std::vector<std::string> after = InfoLines(dir.File("once.cdb"));
    ASSERT_EQ(before.size(), 16u);
    ASSERT_EQ(after.size(), 16u);
    // Indexes 1 and 3 are cleared in both lists before the rest is compared.
    for (const size_t streamLine : {1, 3})
        before[streamLine] = after[streamLine] = "";
    EXPECT_EQ(after, before);
    // A second resave is byte-identical to the first, and the input keeps its bytes.
    EXPECT_EQ(ReadBytes(dir.File("twice.cdb")), ReadBytes(dir.File("once.cdb")));
    EXPECT_EQ(ReadBytes(dir.File("in.cdb")), BuiltinImage());
}

TEST(CliCommands, ResaveKeepsEveryStoredByteButTheChannelNumbers)
{
    // A body in which every byte, interpreted or not, has its own value.
    std::vector<uint8_t> body(CBodyBuilder::kFullSize);
    // Byte values run 0 to 250 and start again, so byte 251 is 0 once more.
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<uint8_t>(i % 251);
    CScratchFolder dir;
    // An unusual format word shows that the header word is carried over unchanged.
    WriteBytes(dir.File("in.cdb"), PackImage(body, 0x12345678));
    const CCliRun run = RunCliCaptured({"resave", dir.File("in.cdb"), dir.File("out.cdb")});
    ASSERT_EQ(run.code, 0) << run.err;

    // The loader numbers every slot of each list 1, 2, 3 ...
    for (size_t slot = 0; slot < 14999; ++slot)
    {
        // Slots 0 to 9999 get 1 to 10000 and slots 10000 to 14998 get 1 to 4999; slot 10000, for
        // example, becomes 1.
        const uint32_t number = static_cast<uint32_t>(slot < 10000 ? slot + 1 : slot - 9999);
        for (size_t b = 0; b < 4; ++b)
            body[74828 + 76 * slot + 72 + b] = static_cast<uint8_t>(number >> (8 * b));
    }
    const std::vector<uint8_t> out = ReadBytes(dir.File("out.cdb"));
    EXPECT_EQ(Le32(out, 0), 0x12345678u);
    // EXPECT_TRUE rather than EXPECT_EQ keeps a failure from printing two bodies of over a million
    // bytes.
    EXPECT_TRUE(UnpackImage(out) == body);
}

TEST(CliCommands, RemoveUnusedTranspondersKeepsTheOnesServicesUse)
{
    CScratchFolder dir;
    WriteBytes(dir.File("in.cdb"), BuiltinImage());
    const CCliRun run =
        RunCliCaptured({"remove-unused-transponders", dir.File("in.cdb"), dir.File("out.cdb")});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.out + run.err, "");
    EXPECT_EQ(InfoLines(dir.File("out.cdb")).at(5), "transponders: 14");
    EXPECT_EQ(ReadBytes(dir.File("in.cdb")), BuiltinImage());

    // Every service still names the transponder it named before.
    const std::vector<uint8_t> inImage = BuiltinImage();
    const std::vector<uint8_t> outImage = ReadBytes(dir.File("out.cdb"));
    CChannelDatabase before;
    CChannelDatabase after;
    LoadDatabase(inImage.data(), inImage.size(), before);
    LoadDatabase(outImage.data(), outImage.size(), after);
    // The table keeps its 3000 slots: the kept transponders fill slots 0 to 13, and every later
    // slot holds the bytes of a default record, as the last loop checks.
    ASSERT_EQ(after.transponders.GetCount(), 3000);
    ASSERT_EQ(after.services.GetCount(), before.services.GetCount());
    for (int i = 0; i < before.services.GetCount(); ++i)
    {
        // Only used services are compared, since an unused one names no transponder that must be
        // kept.
        if (!before.services[i].IsUsed())
            continue;
        const CTransponderData* was =
            before.transponders.GetAt(before.services[i].TransponderIndex());
        const CTransponderData* is = after.transponders.GetAt(after.services[i].TransponderIndex());
        ASSERT_TRUE(was && is) << "service " << i;
        EXPECT_EQ(is->bytes, was->bytes) << "service " << i;
    }
    for (int i = 14; i < 3000; ++i)
        EXPECT_EQ(after.transponders[i].bytes, CTransponderData().bytes) << "slot " << i;
}

// How a case prepares its input file; missing and folder never write one.
enum class Input
{
    valid,
    appendedByte,
    truncated,
    garbage,
    empty,
    changedStreamByte,
    incompressible,
    missing,
    folder,
};

// Where a case puts its output: an ordinary file, a file in a folder that is never created, or an
// existing folder.
enum class Output
{
    plain,
    inMissingFolder,
    folder,
};

struct CExitCase
{
    const char* what;
    // "IN" and "OUT" stand for the case's files.
    std::vector<std::string> args;
    int code;
    // Which file the error line must name, if any.
    const char* named = nullptr;
    Input input = Input::valid;
    Output output = Output::plain;
};

std::vector<uint8_t> InputBytes(Input input)
{
    // valid, missing and folder keep the built-in image; missing and folder never write it.
    std::vector<uint8_t> image = BuiltinImage();
    switch (input)
    {
    case Input::appendedByte:
        image.push_back(0);
        break;
    case Input::truncated:
        image.resize(image.size() / 2);
        break;
    case Input::garbage:
    {
        const std::string text = "This is a shopping list, not a channel database.\n";
        image.assign(text.begin(), text.end());
        break;
    }
    case Input::empty:
        image.clear();
        break;
    case Input::changedStreamByte:
        // Flips one bit in the middle of the packed stream while the header stays intact.
        image[image.size() / 2] ^= 0x10;
        break;
    case Input::incompressible:
    {
        // Loads fine, but its tables cannot be stored smaller than they are.
        // It stops before the services, whose channel numbers the loader
        // would rewrite into something compressible.
        std::vector<uint8_t> body(74816);
        std::mt19937 random(9750);
        for (uint8_t& b : body)
            b = static_cast<uint8_t>(random());
        // PackImage reserves zlib's worst case, so random bytes still pack.
        image = PackImage(body);
        break;
    }
    default:
        break;
    }
    return image;
}

// Every file and folder under `root` with its content, to see that a
// failed command left nothing behind and changed nothing.
std::map<std::string, std::vector<uint8_t>> Snapshot(const std::string& root)
{
    std::map<std::string, std::vector<uint8_t>> files;
    // Keys are path strings; a folder is given the content "/" so it never compares equal to an
    // empty file.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        files[entry.path().string()] =
            entry.is_directory() ? std::vector<uint8_t>{'/'} : ReadBytes(entry.path().string());
    return files;
}

TEST(CliCommands, FailuresExitWithTheirCodeAndLeaveOutAlone)
{
    const int usage = CliExit::usage;
    const int refused = CliExit::refused;
    const int notStored = CliExit::notStored;
    const int io = CliExit::io;
    // Grouped by exit code: usage, refused, notStored and io.
    const CExitCase cases[] = {
        {"no command", {}, usage},
        {"unknown command", {"frobnicate", "IN"}, usage},
        {"unknown option", {"--frobnicate"}, usage},
        {"info without a file", {"info"}, usage},
        {"info with two files", {"info", "IN", "OUT"}, usage},
        {"info with --used", {"info", "IN", "--used"}, usage},
        {"dump without a table", {"dump", "IN"}, usage},
        {"dump of an unknown table", {"dump", "IN", "channels"}, usage},
        {"dump with an unknown option", {"dump", "IN", "services", "--all"}, usage},
        {"usage checked before the file",
         {"dump", "IN", "channels"},
         usage,
         nullptr,
         Input::missing},
        {"new without OUT", {"new"}, usage},
        {"new with two files", {"new", "OUT", "IN"}, usage},
        {"resave without OUT", {"resave", "IN"}, usage},
        {"resave with three files", {"resave", "IN", "OUT", "IN"}, usage},
        {"remove without OUT", {"remove-unused-transponders", "IN"}, usage},

        {"one byte appended", {"resave", "IN", "OUT"}, refused, "IN", Input::appendedByte},
        {"truncated", {"resave", "IN", "OUT"}, refused, "IN", Input::truncated},
        {"garbage", {"resave", "IN", "OUT"}, refused, "IN", Input::garbage},
        {"empty file", {"resave", "IN", "OUT"}, refused, "IN", Input::empty},
        {"stream byte changed", {"resave", "IN", "OUT"}, refused, "IN", Input::changedStreamByte},
        {"remove on a truncated file",
         {"remove-unused-transponders", "IN", "OUT"},
         refused,
         "IN",
         Input::truncated},
        {"info on garbage", {"info", "IN"}, refused, "IN", Input::garbage},
        {"dump of an empty file", {"dump", "IN", "services"}, refused, "IN", Input::empty},

        {"tables that do not compress",
         {"resave", "IN", "OUT"},
         notStored,
         "OUT",
         Input::incompressible},

        {"info on a missing file", {"info", "IN"}, io, "IN", Input::missing},
        {"info on a folder", {"info", "IN"}, io, "IN", Input::folder},
        {"resave of a missing file", {"resave", "IN", "OUT"}, io, "IN", Input::missing},
        {"resave into a missing folder",
         {"resave", "IN", "OUT"},
         io,
         "OUT",
         Input::valid,
         Output::inMissingFolder},
        {"new into a missing folder",
         {"new", "OUT"},
         io,
         "OUT",
         Input::valid,
         Output::inMissingFolder},
        {"remove onto a folder",
         {"remove-unused-transponders", "IN", "OUT"},
         io,
         "OUT",
         Input::valid,
         Output::folder},
    };
    for (const CExitCase& c : cases)
    {
        // Once with no OUT yet, once with an OUT that must keep its content.
        for (const bool outExists : {false, true})
        {
            // A missing folder or a folder in OUT's place cannot take an "old" file, so those
            // cases run only without one.
            if (outExists && c.output != Output::plain)
                continue;
            SCOPED_TRACE(std::string(c.what) + (outExists ? ", OUT exists" : ""));
            CScratchFolder dir;
            const std::string in = dir.File("in.cdb");
            const std::string out =
                dir.File(c.output == Output::inMissingFolder ? "missing/out.cdb" : "out.cdb");
            if (c.input == Input::folder)
                std::filesystem::create_directory(in);
            else if (c.input != Input::missing)
                WriteBytes(in, InputBytes(c.input));
            if (c.output == Output::folder)
                std::filesystem::create_directory(out);
            if (outExists)
                WriteBytes(out, {'o', 'l', 'd'});
            const auto before = Snapshot(dir.path());

            std::vector<std::string> args = c.args;
            for (std::string& arg : args)
                arg = arg == "IN" ? in : (arg == "OUT" ? out : arg);
            const CCliRun run = RunCliCaptured(args);

            EXPECT_EQ(run.code, c.code);
            EXPECT_EQ(run.out, "");
            // Every failure writes exactly one line to standard error, ending in a newline and
            // starting with the tool's name.
            EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
            EXPECT_EQ(run.err.back(), '\n');
            EXPECT_EQ(run.err.rfind("quellorin9750-cli: ", 0), 0u) << run.err;
            if (c.named)
            {
                const std::string file = c.named == std::string("IN") ? in : out;
                EXPECT_EQ(run.err.rfind("quellorin9750-cli: " + file + ": ", 0), 0u) << run.err;
            }
            // The failed command created, removed and changed nothing, including an existing OUT's
            // "old" content.
            EXPECT_EQ(Snapshot(dir.path()), before);
        }
    }
}

TEST(CliCommands, OutputGoesToRegularFilesOrToStandardOutput)
{
    CScratchFolder dir;
    const std::string in = dir.File("in.cdb");
    WriteBytes(in, BuiltinImage());
    ASSERT_EQ(RunCliCaptured({"resave", in, dir.File("resaved.cdb")}).code, 0);
    const std::vector<uint8_t> resaved = ReadBytes(dir.File("resaved.cdb"));

    // - is standard output; no file of that name appears.
    const CCliRun toStdout = RunCliCaptured({"new", "-"});
    ASSERT_EQ(toStdout.code, 0) << toStdout.err;
    EXPECT_EQ(std::vector<uint8_t>(toStdout.out.begin(), toStdout.out.end()), BuiltinImage());
    const CCliRun resaveToStdout = RunCliCaptured({"resave", in, "-"});
    ASSERT_EQ(resaveToStdout.code, 0) << resaveToStdout.err;
    EXPECT_EQ(std::vector<uint8_t>(resaveToStdout.out.begin(), resaveToStdout.out.end()), resaved);
    // The check is relative to the current folder, where a file named "-" would have appeared.
    EXPECT_FALSE(FileExists("-"));
}

TEST(CliCommands, NamesKeepTheirLettersAndBackslashes)
{
    CScratchFolder dir;
    // A name beyond ASCII is written, replaced and read like any other.
    const std::string name = dir.File(u8"Kan\u00e4le \u0395\u03bb\u03bb\u03ac\u03b4\u03b1.cdb");
    ASSERT_EQ(RunCliCaptured({"new", name}).code, 0);
    ASSERT_EQ(RunCliCaptured({"resave", name, dir.File("plain.cdb")}).code, 0);
    // Resaving a file onto itself must give the same bytes as resaving it to another name.
    const CCliRun resave = RunCliCaptured({"resave", name, name});
    ASSERT_EQ(resave.code, 0) << resave.err;
    EXPECT_EQ(ReadBytes(name), ReadBytes(dir.File("plain.cdb")));

    // A message names the file as given: on Windows a backslash separates
    // folders and must not come out doubled.
    const std::string missing = dir.path() + "\\sub\\missing.cdb";
    const CCliRun run = RunCliCaptured({"info", missing});
    EXPECT_EQ(run.code, CliExit::io);
    EXPECT_EQ(run.err.rfind("quellorin9750-cli: " + missing + ": ", 0), 0u) << run.err;
}

TEST(CliCommands, DamagedInputIsNamedWithTheReason)
{
    CScratchFolder dir;
    WriteBytes(dir.File("x.cdb"), InputBytes(Input::changedStreamByte));
    const CCliRun run = RunCliCaptured({"info", dir.File("x.cdb")});
    EXPECT_EQ(run.code, CliExit::refused);
    // Damage inside the stream shows either as a bad stream or a bad checksum.
    const std::string prefix =
        "quellorin9750-cli: " + dir.File("x.cdb") + ": not a channel database or damaged: ";
    ASSERT_EQ(run.err.rfind(prefix, 0), 0u) << run.err;
    // More than the prefix and a newline: a reason follows the colon.
    EXPECT_GT(run.err.size(), prefix.size() + 1);
}

TEST(CliCommands, HelpDescribesEveryCommandAndTheExitCodes)
{
    const CCliRun help = RunCliCaptured({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.err, "");
    const char* usages[] = {"info FILE",
                            "dump FILE TABLE [--used]",
                            "new OUT [WRITE OPTIONS]",
                            "resave IN OUT [WRITE OPTIONS]",
                            "remove-unused-transponders IN OUT [WRITE OPTIONS]",
                            "diff A B [--tsv]",
                            "backups FILE"};
    for (const char* usage : usages)
    {
        SCOPED_TRACE(usage);
        // Each usage appears in the general help as its own line indented by two spaces.
        EXPECT_NE(help.out.find(std::string("  ") + usage + "\n"), std::string::npos);
        // The command is the usage's first word, which is then asked for its own help.
        const std::string command = std::string(usage).substr(0, std::string(usage).find(' '));
        const CCliRun one = RunCliCaptured({command, "--help"});
        EXPECT_EQ(one.code, 0);
        EXPECT_EQ(one.out.rfind(std::string("usage: quellorin9750-cli ") + usage + "\n", 0), 0u)
            << one.out;
    }
    // Every code once: none keeps two meanings.
    for (const char* code : {"\n  0  ", "\n  1  ", "\n  2  ", "\n  3  ", "\n  4  ", "\n  5  ", "\n  6  ", "\n  7  "})
    {
        const size_t at = help.out.find(code);
        EXPECT_NE(at, std::string::npos) << code;
        EXPECT_EQ(help.out.find(code, at + 1), std::string::npos) << code;
    }

    const CCliRun version = RunCliCaptured({"--version"});
    EXPECT_EQ(version.code, 0);
    // The version line is the tool's name, then QUELLORIN_VERSION and a newline.
    EXPECT_EQ(version.out, std::string("quellorin9750-cli ") + QUELLORIN_VERSION + "\n");
}
} // namespace
