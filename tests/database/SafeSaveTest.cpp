// The trusted save: backups of what a save replaces, the read-back check,
// the change report, and the temporary names of the safe write.
#include "SafeFileFixture.h"

#include "database/ArchiveError.h"
#include "database/Backups.h"
#include "database/ChangeReport.h"
#include "database/DatabaseFile.h"
#include "database/SafeFile.h"
#include "database/SafeSave.h"
#include "resources/BuiltinDatabase.h"
#include "TestDatabases.h"

#include <sstream>

namespace
{
// The database built into the program is the start of every save and report test.
void LoadBuiltin(CChannelDatabase& db)
{
    LoadDatabase(BuiltinDatabaseData(), BuiltinDatabaseSize(), db);
}

// Adds to the scratch folder a backup folder under dir and a freshly loaded database for each
// test.
class SafeSave : public SafeFile
{
protected:
    void SetUp() override
    {
        SafeFile::SetUp();
        options.backupFolder = Name(dir / "backups");
        LoadBuiltin(db);
    }
    void TearDown() override
    {
        // The hook is global, so clearing it here keeps one test's damaging hook away from the
        // writes of the next; it goes before the folder is removed.
        SetAfterWriteHookForTests(nullptr);
        SafeFile::TearDown();
    }
    std::vector<CBackup> Backups(const fs::path& file) const
    {
        // A new CBackupFolder per call, so the list shows what is on disk at that moment.
        return CBackupFolder(options.backupFolder).List(Name(file));
    }

    CSaveOptions options;
    CChannelDatabase db;
};

// The loader numbers the channels anew; the editor (auto-renumbering off)
// saves numbers of the user's own, which the check must take as meant.
TEST_F(SafeSave, ChannelNumbersTheLoaderWouldDeriveOtherwiseVerify)
{
    const fs::path file = dir / "channels.cdb";
    db.services[0].setChannelNumber(77);
    // The save must pass its read-back check, and the body inside the file must equal BuildBody of
    // the edited database, number 77 included.
    EXPECT_NO_THROW(SaveDatabaseFile(Name(file), db, options));
    const std::string bytes = Contents(file);
    // UnpackBody takes raw bytes, hence the cast from the string's chars.
    const std::vector<uint8_t> body = UnpackBody(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    EXPECT_EQ(body, BuildBody(db));
}

TEST_F(SafeSave, ASaveKeepsWhatItReplacesAndReadsBackAsMeant)
{
    const fs::path file = dir / "channels.cdb";
    CSaveResult first = SaveDatabaseFile(Name(file), db, options);
    // The first save creates the file, so nothing is replaced and no backup is made.
    EXPECT_FALSE(first.replacedFile);
    EXPECT_TRUE(first.backupPath.empty()) << "nothing was there to keep";
    const std::string firstContent = Contents(file);

    // A change, so the second save writes new content and its single backup must hold exactly the
    // bytes of the first save.
    db.services[0].setServiceId(4711);
    const CSaveResult second = SaveDatabaseFile(Name(file), db, options);
    EXPECT_TRUE(second.warnings.empty());
    const std::vector<CBackup> kept = Backups(file);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].path, second.backupPath);
    EXPECT_EQ(Contents(fs::u8path(kept[0].path)), firstContent);

    // Another file of the same name in another folder keeps its own history.
    fs::create_directory(dir / "other");
    SaveDatabaseFile(Name(dir / "other" / "channels.cdb"), db, options);
    // Two saves there give that file one backup and leave the first file's count at one, so
    // backups are told apart by the whole path, not the name alone.
    SaveDatabaseFile(Name(dir / "other" / "channels.cdb"), db, options);
    EXPECT_EQ(Backups(file).size(), 1u);
    EXPECT_EQ(Backups(dir / "other" / "channels.cdb").size(), 1u);

    // 0 keeps none.
    options.keepBackups = 0;
    // With 0 the save makes no backup but leaves the one already kept.
    EXPECT_TRUE(SaveDatabaseFile(Name(file), db, options).backupPath.empty());
    EXPECT_EQ(Backups(file).size(), 1u);
}

TEST_F(SafeSave, OnlyTheNewestBackupsAreKeptNewestFirst)
{
    const CBackupFolder folder(options.backupFolder);
    const std::string file = Name(dir / "a.cdb");
    // Two saves within one second, and times in the wrong order of making.
    const std::time_t t0 = 1700000000;
    for (const std::time_t t : {t0 + 50, t0 + 10, t0 + 10, t0 + 30, t0 + 40})
        folder.Keep(file, {static_cast<uint8_t>(t - t0)}, 3, t);
    const std::vector<CBackup> kept = folder.List(file);
    ASSERT_EQ(kept.size(), 3u);
    EXPECT_EQ(kept[0].time, t0 + 50);
    EXPECT_EQ(kept[1].time, t0 + 40);
    EXPECT_EQ(kept[2].time, t0 + 30);
    EXPECT_EQ(Contents(fs::u8path(kept[0].path)), std::string(1, char(50)));
}

TEST_F(SafeSave, AFileThatDoesNotReadBackIsAnErrorAndTheOldFileGoesBack)
{
    const fs::path file = dir / "channels.cdb";
    SaveDatabaseFile(Name(file), db, options);
    const std::string before = Contents(file);

    // A byte of the stream changed after the write, or the file cut short.
    for (const bool cut : {false, true})
    {
        SCOPED_TRACE(cut);
        // The hook gets the path of the written file and changes it on disk: cut halves its
        // length, otherwise byte 100 has its 0x20 bit flipped, and the read-back check must then
        // refuse the save.
        SetAfterWriteHookForTests([cut](const std::string& path) {
            std::string bytes = Contents(fs::u8path(path));
            if (cut)
                bytes.resize(bytes.size() / 2);
            else
                bytes[100] = static_cast<char>(bytes[100] ^ 0x20);
            Write(fs::u8path(path), bytes);
        });
        // A new edit each round, so every save has content different from the file.
        db.services[1].setServiceId(99);
        EXPECT_THROW(SaveDatabaseFile(Name(file), db, options), CVerifyException);
        // After each refused save the file holds the bytes of the first save again.
        EXPECT_EQ(Contents(file), before);
    }

    // With nothing there before, nothing stays.
    const fs::path fresh = dir / "fresh.cdb";
    // The hook is still set, so a save to a new name fails too, and no file may remain.
    EXPECT_THROW(SaveDatabaseFile(Name(fresh), db, options), CVerifyException);
    EXPECT_FALSE(fs::exists(fresh));
}

TEST_F(SafeSave, ABackupThatCannotBeMadeIsSaidAndTheSaveStillHappens)
{
    const fs::path file = dir / "channels.cdb";
    SaveDatabaseFile(Name(file), db, options);
    // A file where the backup folder should be.
    Write(dir / "blocked", "x");
    options.backupFolder = Name(dir / "blocked" / "backups");
    db.services[0].setServiceId(4711);
    // The save still goes through with one warning, and loading the file back shows the new
    // service id.
    const CSaveResult result = SaveDatabaseFile(Name(file), db, options);
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_NE(result.warnings[0].find("no backup was kept"), std::string::npos) << result.warnings[0];
    CChannelDatabase back;
    const std::vector<uint8_t> bytes = ReadWholeFile(Name(file), DatabaseLayout::kMaxFileSize);
    LoadDatabase(bytes.data(), bytes.size(), back);
    EXPECT_EQ(back.services[0].serviceId(), 4711);

    // In place, no backup means no write.
    options.inPlace = true;
    const std::string saved = Contents(file);
    db.services[0].setServiceId(4712);
    // In place there is no copy to fall back on, so without a backup the save throws and leaves
    // the file as it was.
    EXPECT_THROW(SaveDatabaseFile(Name(file), db, options), CFileException);
    EXPECT_EQ(Contents(file), saved);
}

TEST_F(SafeSave, ADamagedOldFileIsKeptAsItWasAndOverwritten)
{
    const fs::path file = dir / "channels.cdb";
    Write(file, "not a channel database");
    options.report = true;
    // With the report asked for, an old file that is no database gives no report, but its backup
    // keeps it byte for byte.
    const CSaveResult result = SaveDatabaseFile(Name(file), db, options);
    EXPECT_FALSE(result.hasReport);
    ASSERT_EQ(Backups(file).size(), 1u);
    EXPECT_EQ(Contents(fs::u8path(Backups(file)[0].path)), "not a channel database");
}

TEST_F(SafeSave, InPlaceOverwritesTheSameFileAfterABackup)
{
    const fs::path file = dir / "channels.cdb";
    Write(file, std::string(100000, 'x'));
    options.inPlace = true;
    options.keepBackups = 0;
    SaveDatabaseFile(Name(file), db, options);
    // keepBackups is 0, yet the in-place save still keeps a backup of the 100000 bytes it
    // overwrites.
    EXPECT_EQ(Backups(file).size(), 1u) << "in place always keeps one";
    const std::vector<uint8_t> bytes = ReadWholeFile(Name(file), DatabaseLayout::kMaxFileSize);
    CChannelDatabase back;
    LoadDatabase(bytes.data(), bytes.size(), back);
    // The file read and loaded back must give the same body as the saved database.
    EXPECT_EQ(BuildBody(back), BuildBody(db));
}

// What a user did, and the report it gives.
struct CReportCase
{
    // Shown in the trace; "nothing" is the only case expected to leave the bodies equal.
    const char* what;
    // Applied to the second copy only.
    void (*edit)(CChannelDatabase&);
    // The exact text ReportSummary must give.
    const char* summary;
};

TEST(ChangeReport, NamesWhatTheUserChanged)
{
    // One edit per case; swapping the first two moves one record to the front and counts as 1
    // moved, not 2, and 2292 is the count for the built-in database.
    const CReportCase cases[] = {
        {"nothing", [](CChannelDatabase&) {}, "no changes"},
        {"delete", [](CChannelDatabase& d) { d.services[3].bytes.fill(0); }, "1 channels deleted"},
        {"rename", [](CChannelDatabase& d) { SetServiceName(d.services[2], "Neu"); }, "1 renamed"},
        {"favourite", [](CChannelDatabase& d) { SetFavourite(d.services[2], 3, true); },
         "1 with other favourites"},
        {"move one to the front", [](CChannelDatabase& d) { d.services.MoveRecord(&d.services[5], 0); }, "1 moved"},
        {"swap the first two", [](CChannelDatabase& d) { d.services.MoveRecord(&d.services[1], 0); }, "1 moved"},
        {"add", [](CChannelDatabase& d) { d.AddServiceToList(kTvList, &d.services[0]); }, "1 channel added"},
        {"scramble", [](CChannelDatabase& d) { d.services[4].setScrambled(!d.services[4].scrambled()); },
         "1 with other settings"},
        {"remove unused transponders", [](CChannelDatabase& d) { d.RemoveUnusedTransponders(); },
         "2292 transponders removed"},
    };
    for (const CReportCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        CChannelDatabase before;
        CChannelDatabase after;
        LoadBuiltin(before);
        LoadBuiltin(after);
        c.edit(after);
        // Derived values are recomputed after the edit, as the editor would, so numbers follow the
        // new order.
        after.ComputeDerivedValues();
        const CChangeReport report = CompareDatabases(before, after);
        EXPECT_EQ(ReportSummary(report), c.summary);
        EXPECT_EQ(report.bodiesEqual, std::string(c.what) == "nothing");
    }
}

TEST(ChangeReport, ListsEachChangeWithItsNumbers)
{
    CChannelDatabase before;
    CChannelDatabase after;
    LoadBuiltin(before);
    LoadBuiltin(after);
    SetServiceName(after.services[2], "Neu");
    // Record 5 going to the front shifts the renamed channel down one, so it appears as TV 3 -> 4;
    // numbers are 1-based, so record 5 is TV 6.
    after.services.MoveRecord(&after.services[5], 0);
    after.ComputeDerivedValues();
    std::ostringstream text;
    WriteReportText(CompareDatabases(before, after), text);
    const std::string moved = "moved: TV 6 -> 1 \"" + ServiceName(before.services[5]) + "\"\n";
    const std::string renamed = "renamed: TV 3 -> 4 \"Neu\" (was \"" + ServiceName(before.services[2]) + "\")\n";
    // Moves come before renames, then the summary line.
    EXPECT_EQ(text.str(), moved + renamed + "1 moved, 1 renamed\n");

    std::ostringstream tsv;
    WriteReportTsv(CompareDatabases(before, after), tsv);
    // Only the header line of the TSV is checked.
    EXPECT_EQ(tsv.str().substr(0, tsv.str().find('\n')), "change\tlist\tbefore\tafter\tname\twas\tnow");
}

TEST(TempNames, FitAnyNameAndAreKnownAgain)
{
    // Lengths on both sides of where the prefix must be cut: for each, prefix plus six characters
    // must fit in 255.
    for (const size_t length : {1u, 200u, 241u, 242u, 249u, 255u})
    {
        SCOPED_TRACE(length);
        const std::string name(length, 'n');
        const std::string prefix = TempNamePrefix(name, 255);
        EXPECT_LE(prefix.size() + 6, 255u);
        // Exactly six characters after the prefix make a leftover; five do not, and neither does
        // the name itself.
        EXPECT_TRUE(IsLeftoverOf(prefix + "a1B2c3", name, 255));
        EXPECT_FALSE(IsLeftoverOf(prefix + "a1B2c", name, 255));
        EXPECT_FALSE(IsLeftoverOf(name, name, 255));
    }
    // A cut never splits a letter of several bytes.
    const std::string greek = std::string(240, 'g') + u8"\u03b1\u03b2";
    const std::string prefix = TempNamePrefix(greek, 255);
    EXPECT_EQ(prefix, "." + std::string(240, 'g') + ".q9750~");
    // A leftover of another file is never taken for one of this file.
    EXPECT_FALSE(IsLeftoverOf(TempNamePrefix("other.cdb", 255) + "abcdef", "channels.cdb", 255));
}
} // namespace
