// Whole-file reads and the safe write that never leaves a half-written file.
#include "database/ArchiveError.h"
#include "database/SafeFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <sys/resource.h>

namespace fs = std::filesystem;

namespace
{
class SafeFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "quellorin-safefile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string Contents(const fs::path& p)
    {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Write(const fs::path& p, const std::string& text)
    {
        std::ofstream(p, std::ios::binary) << text;
    }
    size_t EntriesInDir() const
    {
        return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }

    fs::path dir;
};

TEST_F(SafeFile, WritesReplacesAndFollowsLinks)
{
    const fs::path file = dir / "channels.cdb";
    WriteFileSafely(file.string(), {'n', 'e', 'w'});
    EXPECT_EQ(Contents(file), "new");
    WriteFileSafely(file.string(), {'n', 'e', 'w', 'e', 'r'});
    EXPECT_EQ(Contents(file), "newer");
    EXPECT_EQ(EntriesInDir(), 1u) << "no temporary file left behind";

    const fs::path link = dir / "link.cdb";
    fs::create_symlink(file, link);
    WriteFileSafely(link.string(), {'v', 'i', 'a'});
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(file), "via");

    std::vector<uint8_t> back = ReadWholeFile(link.string(), 100);
    EXPECT_EQ(std::string(back.begin(), back.end()), "via");
}

TEST_F(SafeFile, FailedWriteLeavesOldFileAsItWas)
{
    const fs::path file = dir / "channels.cdb";
    Write(file, "old contents");

    // The file size limit makes the write itself fail, root or not.
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(WriteFileSafely(file.string(), std::vector<uint8_t>(1000, 'x')), CFileException);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    EXPECT_EQ(Contents(file), "old contents");
    EXPECT_EQ(EntriesInDir(), 1u);

    const fs::path nowhere = dir / "missing" / "x.cdb";
    try
    {
        WriteFileSafely(nowhere.string(), {1});
        FAIL();
    }
    catch (const CFileException& e)
    {
        EXPECT_EQ(e.path, nowhere.string());
    }
    EXPECT_FALSE(fs::exists(nowhere));
}

TEST_F(SafeFile, ReadRefusesMissingFoldersAndOversizedFiles)
{
    EXPECT_THROW(ReadWholeFile((dir / "none.cdb").string(), 100), CFileException);
    EXPECT_THROW(ReadWholeFile(dir.string(), 100), CFileException);

    const fs::path big = dir / "big.cdb";
    Write(big, std::string(101, 'b'));
    try
    {
        ReadWholeFile(big.string(), 100);
        FAIL();
    }
    catch (const CArchiveException& e)
    {
        EXPECT_EQ(e.cause, CArchiveException::badSchema);
    }
    EXPECT_EQ(ReadWholeFile(big.string(), 101).size(), 101u);

    const fs::path empty = dir / "empty.cdb";
    Write(empty, "");
    EXPECT_TRUE(ReadWholeFile(empty.string(), 100).empty());
}
} // namespace
