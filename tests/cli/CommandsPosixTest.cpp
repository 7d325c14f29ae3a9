// The writing commands where the file system has links and pipes: links
// are written through, pipes refused.
#include "CliTestSupport.h"

#include "cli/CliCommands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include <sys/stat.h>

namespace
{
TEST(CliCommands, OutputGoesThroughLinksAndNeverIntoPipes)
{
    CScratchFolder dir;
    const std::string in = dir.File("in.cdb");
    WriteBytes(in, BuiltinImage());
    ASSERT_EQ(RunCliCaptured({"resave", in, dir.File("resaved.cdb")}).code, 0);
    const std::vector<uint8_t> resaved = ReadBytes(dir.File("resaved.cdb"));

    // A dangling link is written through: its target appears, the link stays.
    std::filesystem::create_symlink("target.cdb", dir.File("link.cdb"));
    ASSERT_EQ(RunCliCaptured({"resave", in, dir.File("link.cdb")}).code, 0);
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.cdb")));
    EXPECT_EQ(ReadBytes(dir.File("target.cdb")), resaved);

    // A pipe, or a link to one, is refused with one line and left alone.
    ASSERT_EQ(mkfifo(dir.File("pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir.File("pipe"), dir.File("to-pipe.cdb"));
    for (const std::string& out : {dir.File("pipe"), dir.File("to-pipe.cdb")})
    {
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"new", out}, std::vector<std::string>{"resave", in, out}})
        {
            SCOPED_TRACE(args[0] + " " + out);
            const CCliRun run = RunCliCaptured(args);
            EXPECT_EQ(run.code, CliExit::io);
            EXPECT_EQ(run.out, "");
            EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
            EXPECT_EQ(run.err.rfind("quellorin9750-cli: " + out + ": ", 0), 0u) << run.err;
            EXPECT_NE(run.err.find("not a regular file"), std::string::npos) << run.err;
        }
    }
    EXPECT_TRUE(std::filesystem::is_fifo(std::filesystem::symlink_status(dir.File("pipe"))));
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("to-pipe.cdb")));
}
} // namespace
