// The safe save's faults where POSIX file systems show them: long names,
// leftovers, owners and modes, folders the user cannot write, a full disk
// during the backup.
#include "SafeFileFixture.h"

#include "database/ArchiveError.h"
#include "database/Backups.h"
#include "database/SafeFile.h"
#include "database/ChannelDatabase.h"
#include "database/DatabaseFile.h"
#include "database/SafeSave.h"
#include "resources/BuiltinDatabase.h"

#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// Used as both the user and the group id the child switches to.
constexpr uid_t kNobody = 65534;

// Runs `step` in a child process, as the user nobody when we are root (who
// may write anywhere), and gives back its exit code.
int RunAsAnotherUser(const std::function<int()>& step)
{
    // fork copies the test process, so step sees a copy of its memory; only files on disk and the
    // exit code come back to the parent.
    const pid_t child = fork();
    if (child == 0)
    {
        // Only root drops its rights; setgid has to come first, since after setuid to another user
        // the process may no longer change its group. A failed switch exits with 90, which no test
        // takes as success.
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
            _exit(90);
        // 91 is what the parent sees when step throws, as the catch swallows every exception.
        int code = 91;
        try
        {
            code = step();
        }
        catch (...)
        {
        }
        // _exit skips the atexit handlers and static destructors that the child shares with the
        // parent's test runner.
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal gives -1, which WEXITSTATUS can never give.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(SafeFile, NamesUpToTheLimitAreSaved)
{
    // Whole name lengths, four of them taken by ".cdb": 255 gives 251 'n' plus ".cdb", the longest
    // name most POSIX file systems take, so the temporary name of the replace must fit even then.
    for (const size_t length : {249u, 250u, 255u})
    {
        SCOPED_TRACE(length);
        const fs::path file = dir / (std::string(length - 4, 'n') + ".cdb");
        WriteFileSafely(file.string(), {'o', 'n', 'e'});
        WriteFileSafely(file.string(), {'t', 'w', 'o'});
        EXPECT_EQ(Contents(file), "two");
        // Each name is removed so that the final count shows no temporary file survived any of the
        // three lengths.
        fs::remove(file);
    }
    EXPECT_EQ(EntriesInDir(), 0u);
}

TEST_F(SafeFile, LeftoversOfAKilledSaveGoAtTheNextSaveOfThatFile)
{
    const fs::path file = dir / "channels.cdb";
    Write(file, "old");
    // Built as a killed save would have named its temporary file: this file's prefix plus six
    // characters, as IsLeftoverOf expects.
    const std::string leftover = TempNamePrefix("channels.cdb", 255) + "Ab12Cd";
    const std::string others = TempNamePrefix("other.cdb", 255) + "Ab12Cd";
    Write(dir / leftover, std::string(462000, 'x'));
    Write(dir / others, "y");
    WriteFileSafely(file.string(), {'n', 'e', 'w'});
    EXPECT_FALSE(fs::exists(dir / leftover));
    // Only leftovers carrying this file's prefix are removed.
    EXPECT_TRUE(fs::exists(dir / others)) << "another file's save may still run";
    EXPECT_EQ(Contents(file), "new");
}

TEST_F(SafeFile, TheFileKeepsItsModeAndOwner)
{
    const fs::path file = dir / "channels.cdb";
    Write(file, "old");
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    // Giving the file another owner needs root; without it only the mode can be checked.
    const bool root = geteuid() == 0;
    if (root)
    {
        ASSERT_EQ(chown(file.c_str(), 1234, 5678), 0);
    }
    // An empty list of notes means mode and owner were kept with nothing to report.
    EXPECT_TRUE(WriteFileSafely(file.string(), {'n'}).empty());
    struct stat info;
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    if (!root)
        GTEST_SKIP() << "keeping another user's ownership needs root";
    EXPECT_EQ(info.st_uid, 1234u);
    EXPECT_EQ(info.st_gid, 5678u);

    // Someone else who may write the file but not give it away is told.
    ASSERT_EQ(chmod(dir.c_str(), 0777), 0);
    // With the folder 0777 and the file 0666 the user nobody may write and replace, but cannot
    // give the new file back to 1234, so exactly one note mentioning the owner is expected and the
    // file ends up owned by nobody.
    ASSERT_EQ(chmod(file.c_str(), 0666), 0);
    const std::string path = file.string();
    EXPECT_EQ(RunAsAnotherUser([path] {
                  const std::vector<std::string> notes = WriteFileSafely(path, {'o'});
                  return notes.size() == 1 && notes[0].find("owner") != std::string::npos ? 0 : 1;
              }),
              0);
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, kNobody);
    EXPECT_EQ(Contents(file), "o");
}

TEST_F(SafeFile, AFolderThatRefusesNewFilesIsNamedAndInPlaceWorks)
{
    // The folder is read-only to the saving user, the file writable.
    const fs::path file = dir / "channels.cdb";
    Write(file, "old contents");
    ASSERT_EQ(chmod(file.c_str(), 0666), 0);
    // Mode 0555 refuses new files to anyone but root, and RunAsAnotherUser drops root first, so
    // the refusal holds for every run while the 0666 file stays writable.
    ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
    const std::string path = file.string();
    // Kept outside the read-only dir and opened to all users so nobody can store a backup there;
    // the process id keeps parallel runs apart.
    const std::string backups = (fs::temp_directory_path() / ("q9750-bk-" + std::to_string(getpid()))).string();
    fs::create_directories(backups);
    fs::permissions(backups, fs::perms::all);
    const int code = RunAsAnotherUser([path, backups] {
        try
        {
            // A replace needs a new file in the folder, so it must fail with CFolderNotWritable;
            // the return codes 1 to 4 tell which step went wrong.
            WriteFileSafely(path, {'n', 'e', 'w'});
            return 1;
        }
        catch (const CFolderNotWritable& e)
        {
            if (std::string(e.what()).find("folder") == std::string::npos)
                return 2;
        }
        CSaveOptions options;
        options.backupFolder = backups;
        options.inPlace = true;
        // Not a database: the read-back check refuses it, and the old
        // content goes back in place.
        try
        {
            SaveFileImage(path, {'n', 'e', 'w'}, {}, options);
            return 3;
        }
        catch (const CVerifyException&)
        {
        }
        // The plain in-place write then succeeds, and exactly one backup of the file must be found
        // in the backup folder.
        WriteFileInPlace(path, {'n', 'e', 'w'});
        return CBackupFolder(backups).List(path).size() == 1 ? 0 : 4;
    });
    // Rights are restored before any expectation, so a failure here cannot leave a folder that
    // TearDown's remove_all is unable to empty.
    chmod(dir.c_str(), 0755);
    fs::remove_all(backups);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(Contents(file), "new");
    EXPECT_EQ(EntriesInDir(), 1u);
}

TEST_F(SafeFile, AFullDiskDuringTheBackupLeavesTheSaveToHappen)
{
    // An old file far larger than the new one: its backup hits the limit,
    // the new file does not.
    const fs::path file = dir / "channels.cdb";
    // 200000 bytes against a limit of 100000: copying the old file for the backup fails, while the
    // image of the built-in database has to stay below the limit.
    Write(file, std::string(200000, 'o'));
    CSaveOptions options;
    options.backupFolder = Name(dir / "backups");
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the test
    // process.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 100000;
    setrlimit(RLIMIT_FSIZE, &small);
    const std::vector<uint8_t> image(BuiltinDatabaseData(), BuiltinDatabaseData() + BuiltinDatabaseSize());
    std::vector<std::string> warnings;
    try
    {
        CChannelDatabase db;
        LoadDatabase(image.data(), image.size(), db);
        // BuildBody of the loaded database is what the read-back check compares the written file
        // against.
        warnings = SaveFileImage(file.string(), image, BuildBody(db), options).warnings;
    }
    catch (const std::exception& e)
    {
        // An exception fails the test but still lets the limit and the signal handler be restored
        // below.
        ADD_FAILURE() << e.what();
    }
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no backup was kept"), std::string::npos) << warnings[0];
    // 1 << 20, that is 1048576 bytes, is just a limit far above the image's size.
    EXPECT_EQ(ReadWholeFile(file.string(), 1 << 20), image);
    EXPECT_TRUE(CBackupFolder(options.backupFolder).List(file.string()).empty());
    // The folder for backups may exist but must hold no partial copy.
    EXPECT_TRUE(fs::is_empty(dir / "backups")) << "no half-written backup";
}
} // namespace
