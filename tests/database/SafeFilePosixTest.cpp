// The safe write where the file system has links, pipes and size limits.
#include "SafeFileFixture.h"

#include "database/ArchiveError.h"
#include "database/SafeFile.h"

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
TEST_F(SafeFile, WritesThroughALink)
{
    const fs::path file = dir / "channels.cdb";
    WriteFileSafely(file.string(), {'n', 'e', 'w'});
    const fs::path link = dir / "link.cdb";
    fs::create_symlink(file, link);
    WriteFileSafely(link.string(), {'v', 'i', 'a'});
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Contents(file), "via");

    std::vector<uint8_t> back = ReadWholeFile(link.string(), 100);
    EXPECT_EQ(std::string(back.begin(), back.end()), "via");
}

TEST_F(SafeFile, WritesThroughLinksAndReplacesOnlyRegularFiles)
{
    // A dangling link gets its target created and stays a link, also at
    // the end of a chain and relative to the folder of the link.
    fs::create_directory(dir / "sub");
    fs::create_symlink("target.cdb", dir / "dangling.cdb");
    fs::create_symlink(dir / "sub" / "deep.cdb", dir / "second");
    fs::create_symlink("second", dir / "first");
    WriteFileSafely((dir / "dangling.cdb").string(), {'a'});
    WriteFileSafely((dir / "first").string(), {'b'});
    EXPECT_TRUE(fs::is_symlink(dir / "dangling.cdb"));
    EXPECT_TRUE(fs::is_symlink(dir / "first"));
    EXPECT_TRUE(fs::is_symlink(dir / "second"));
    EXPECT_EQ(Contents(dir / "target.cdb"), "a");
    EXPECT_EQ(Contents(dir / "sub" / "deep.cdb"), "b");

    // A pipe, a link to one, a process's descriptor of one and a folder are
    // refused and stay what they were.
    const fs::path fifo = dir / "pipe";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_symlink(fifo, dir / "to-pipe.cdb");
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const std::string descriptor = "/proc/self/fd/" + std::to_string(ends[1]);
    const size_t entries = EntriesInDir();
    for (const std::string& path :
         {fifo.string(), (dir / "to-pipe.cdb").string(), descriptor, (dir / "sub").string()})
    {
        SCOPED_TRACE(path);
        try
        {
            WriteFileSafely(path, {'x'});
            ADD_FAILURE() << "written";
        }
        catch (const CFileException& e)
        {
            EXPECT_EQ(e.path, path);
            EXPECT_NE(std::string(e.what()).find("not a regular file"), std::string::npos)
                << e.what();
        }
    }
    close(ends[0]);
    close(ends[1]);
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(fifo)));
    EXPECT_TRUE(fs::is_symlink(dir / "to-pipe.cdb"));
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(dir / "sub")));
    EXPECT_EQ(EntriesInDir(), entries) << "nothing left behind";

    // Links that go round in a circle are an error, not a hang.
    fs::create_symlink("loop-b", dir / "loop-a");
    fs::create_symlink("loop-a", dir / "loop-b");
    EXPECT_THROW(WriteFileSafely((dir / "loop-a").string(), {'x'}), CFileException);
    EXPECT_TRUE(fs::is_symlink(dir / "loop-a"));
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

    EXPECT_EQ(Contents(file), "old contents");
    EXPECT_EQ(EntriesInDir(), 1u);
}

} // namespace
