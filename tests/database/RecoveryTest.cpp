// Recovery files: what goes in comes back, a damaged file or one of
// another version is refused with its reason, and only files of processes
// that are gone are offered.
#include "SafeFileFixture.h"

#include "database/ArchiveError.h"
#include "database/ChannelDatabase.h"
#include "database/DatabaseFile.h"
#include "database/Recovery.h"
#include "resources/BuiltinDatabase.h"

#include <functional>

namespace
{
class Recovery : public SafeFile
{
protected:
    void SetUp() override
    {
        SafeFile::SetUp();
        LoadDatabase(BuiltinDatabaseData(), BuiltinDatabaseSize(), db);
    }
    // Each snapshot takes the loaded built-in tables with a fixed path, title and time, so every
    // test can check them after a round trip; the path holds a non-ASCII letter.
    CRecoveryState State() { return RecoverySnapshot(db, "/home/u/Kanäle/tv.cdb", "unnamed1", 1767225600); }

    CChannelDatabase db;
};

TEST_F(Recovery, GivesBackThePathTheTimeAndTheTablesAsTheyWouldBeSaved)
{
    const std::vector<uint8_t> packed = PackRecovery(State());
    const CRecoveredFile back = UnpackRecovery(packed.data(), packed.size());
    EXPECT_EQ(back.path, "/home/u/Kanäle/tv.cdb");
    EXPECT_EQ(back.title, "unnamed1");
    EXPECT_EQ(back.time, 1767225600);
    CChannelDatabase restored;
    LoadDatabase(back.image.data(), back.image.size(), restored);
    // Tables are compared in the form they would be saved in, and the header's format word on its
    // own.
    EXPECT_EQ(BuildBody(restored), BuildBody(db));
    EXPECT_EQ(restored.header.formatWord, db.header.formatWord);
    // Compressed: far smaller than the body.
    EXPECT_LT(packed.size(), BuildBody(db).size() / 4);
}

TEST_F(Recovery, RefusesDamagedCutAndForeignFilesWithTheirReason)
{
    const std::vector<uint8_t> good = PackRecovery(State());
    struct Case
    {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> spoil;
        const char* reason;
    };
    // Each case spoils a copy of one good file; a flipped middle byte or a cut tail must read as
    // damaged, while a changed byte 0 or byte 8 is refused as a foreign file or another version.
    const Case cases[] = {
        {"a byte flipped", [](std::vector<uint8_t>& b) { b[b.size() / 2] ^= 0x40; }, "damaged"},
        {"cut short", [](std::vector<uint8_t>& b) { b.resize(b.size() - 100); }, "damaged"},
        {"empty", [](std::vector<uint8_t>& b) { b.clear(); }, "not a recovery file"},
        {"another file", [](std::vector<uint8_t>& b) { b[0] = 'X'; }, "not a recovery file"},
        {"a later version", [](std::vector<uint8_t>& b) { b[8] = 2; }, "another version"},
    };
    for (const Case& c : cases)
    {
        std::vector<uint8_t> bytes = good;
        c.spoil(bytes);
        try
        {
            UnpackRecovery(bytes.data(), bytes.size());
            // Reached only when UnpackRecovery returns instead of throwing.
            ADD_FAILURE() << c.what << " was taken";
        }
        catch (const CArchiveException& e)
        {
            // Only the reason must appear in the message, so wording around it may change.
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST_F(Recovery, OffersOnlyFilesOfProcessesThatAreGone)
{
    const CRecoveryFolder folder(Name(dir / "recovery"));
    const std::string own = folder.NewFile();
    EXPECT_NE(own, folder.NewFile()) << "two documents of one process share a file";
    folder.Write(own, PackRecovery(State()));
    // No process has so high an id.
    const std::string gone = Name(dir / "recovery" / "recovery-2147483000-1767225600-1.q9750r");
    folder.Write(gone, PackRecovery(State()));
    Write(dir / "recovery" / "notes.txt", "not ours");
    // Left lists only the file named for a process that does not exist: this process's own file is
    // passed over, and notes.txt does not have a recovery file's name.
    EXPECT_EQ(folder.Left(), std::vector<std::string>{gone});
    EXPECT_EQ(ReadRecovery(gone).path, "/home/u/Kanäle/tv.cdb");
}

TEST_F(Recovery, AWriteTheFolderRefusesFailsWithTheReasonAndLeavesNoFile)
{
    // A file where the folder should be, as good as a full or locked disk.
    Write(dir / "recovery", "in the way");
    const CRecoveryFolder folder(Name(dir / "recovery"));
    // Writing into a path that is a plain file throws, after which Left finds nothing and the
    // blocking file keeps its text.
    EXPECT_THROW(folder.Write(folder.NewFile(), PackRecovery(State())), CFileException);
    EXPECT_TRUE(folder.Left().empty());
    EXPECT_EQ(Contents(dir / "recovery"), "in the way");
}
} // namespace
