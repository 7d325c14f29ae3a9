// Whole-file reads and the safe write that never leaves a half-written file.
#include "SafeFileFixture.h"

#include "database/ArchiveError.h"
#include "database/SafeFile.h"

namespace
{
// The second write replaces the first, and a single entry in the folder shows that the replace
// left nothing of its own behind.
TEST_F(SafeFile, WritesAndReplaces)
{
    const fs::path file = dir / "channels.cdb";
    WriteFileSafely(file.u8string(), {'n', 'e', 'w'});
    EXPECT_EQ(Contents(file), "new");
    WriteFileSafely(file.u8string(), {'n', 'e', 'w', 'e', 'r'});
    EXPECT_EQ(Contents(file), "newer");
    EXPECT_EQ(EntriesInDir(), 1u) << "no temporary file left behind";
}

TEST_F(SafeFile, NamesBeyondAsciiAreWrittenReplacedAndRead)
{
    // Letters of several scripts, as users name their lists.
    const fs::path file = dir / fs::u8path(u8"Kan\u00e4le \u0395\u03bb\u03bb\u03ac\u03b4\u03b1 \u00e9t\u00e9.cdb");
    // The names go in as UTF-8 through Name, and the read through the same name must find the
    // replaced content, not the first.
    WriteFileSafely(Name(file), {'o', 'n', 'e'});
    WriteFileSafely(Name(file), {'t', 'w', 'o'});
    EXPECT_EQ(Contents(file), "two");
    const std::vector<uint8_t> back = ReadWholeFile(Name(file), 100);
    EXPECT_EQ(std::string(back.begin(), back.end()), "two");
    EXPECT_EQ(EntriesInDir(), 1u) << "no temporary file left behind";
}

TEST_F(SafeFile, WriteIntoAMissingFolderFails)
{
    const fs::path nowhere = dir / "missing" / "x.cdb";
    try
    {
        // The parent folder does not exist, so the write must throw a CFileException that names
        // exactly the path asked for, and must create nothing.
        WriteFileSafely(nowhere.u8string(), {1});
        FAIL();
    }
    catch (const CFileException& e)
    {
        EXPECT_EQ(e.path, nowhere.u8string());
    }
    EXPECT_FALSE(fs::exists(nowhere));
}


TEST_F(SafeFile, ReadRefusesMissingFoldersAndOversizedFiles)
{
    // A missing file and a folder both count as file errors.
    EXPECT_THROW(ReadWholeFile((dir / "none.cdb").u8string(), 100), CFileException);
    EXPECT_THROW(ReadWholeFile(dir.u8string(), 100), CFileException);

    const fs::path big = dir / "big.cdb";
    Write(big, std::string(101, 'b'));
    try
    {
        // One byte over the limit of 100 is refused as a CArchiveException with cause badSchema,
        // not as a file error.
        ReadWholeFile(big.u8string(), 100);
        FAIL();
    }
    catch (const CArchiveException& e)
    {
        EXPECT_EQ(e.cause, CArchiveException::badSchema);
    }
    // A limit equal to the size, 101 bytes, reads the whole file, so the limit is inclusive.
    EXPECT_EQ(ReadWholeFile(big.u8string(), 101).size(), 101u);

    const fs::path empty = dir / "empty.cdb";
    Write(empty, "");
    // An empty file is not an error and gives an empty vector.
    EXPECT_TRUE(ReadWholeFile(empty.u8string(), 100).empty());
}
} // namespace
