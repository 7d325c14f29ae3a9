// The editor's save: backups, the read-back check, a folder that refuses new
// files, and a file changed behind the editor's back.
#include "AppFixture.h"

#include "database/Backups.h"
#include "database/DatabaseFile.h"
#include "database/RecordText.h"
#include "database/SafeSave.h"
#include "database/UserFolders.h"
#include "document/Quellorin9750Doc.h"
#include "document/Settings.h"
#include "frame/MainFrame.h"
#include "languages/ResourceIds.h"
#include "languages/Resources.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <fstream>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace
{
using Saving = AppFixture;

// Exercises the document's save path through the application fixture: backups and the backupsKept
// setting, the read-back check driven by an after-write hook, a warning when no backup can be
// made, a folder that refuses new files, where writing in place needs the user's yes, and a file
// another save changed on disk. Each test marks a write by renaming the first service, then loads
// the saved bytes and reads that name back. The user's replies come from the fixture's `answers`
// and `dialogs`, and the messages shown are collected in `messages`. Contents reads a whole file
// as raw bytes and gives an empty string when the file cannot be opened.
std::string Contents(const wxString& path)
{
    std::ifstream in(std::string(path.utf8_str()), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Rename(CQuellorin9750Doc& doc, const char* name)
{
    // Each rename is one edit through Edit, so the document becomes modified and the next save has
    // something to write.
    doc.Edit("rename", [name](CChannelDatabase& db) { SetServiceName(db.services[0], name); });
}

std::string FirstName(const wxString& path)
{
    // Loads the file as tables and returns the first service's name, which tells which write a
    // file holds.
    const std::string bytes = Contents(path);
    CChannelDatabase db;
    LoadDatabase(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), db);
    return ServiceName(db.services[0]);
}

std::vector<CBackup> BackupsOf(const wxString& path)
{
    // Lists the backups kept for this file; the tests read backups[0] as the newest.
    return CBackupFolder().List(std::string(path.utf8_str()));
}

TEST_F(Saving, KeepsThePreviousFileAsABackupUnlessTurnedOff)
{
    const wxString path = TempPath("channels.cdb");
    WriteBuiltinTo(path);
    const std::string original = Contents(path);
    ASSERT_TRUE(Start());
    // The backups go to the test program's own data folder.
    EXPECT_EQ(CBackupFolder().Folder().find(std::string(wxGetHomeDir().utf8_str())),
              std::string::npos);
    CQuellorin9750Doc* doc = OpenDocument(path);
    ASSERT_NE(doc, nullptr);
    Rename(*doc, "First");
    // The first save keeps the file as it was before the save, byte for byte, as the one backup.
    ASSERT_TRUE(doc->Save());
    std::vector<CBackup> backups = BackupsOf(path);
    ASSERT_EQ(backups.size(), 1u);
    EXPECT_EQ(Contents(wxString::FromUTF8(backups[0].path)), original);

    // With backupsKept at 0 the next save adds no backup and leaves the earlier one, so the count
    // stays at one.
    Settings().backupsKept = 0;
    Rename(*doc, "Second");
    ASSERT_TRUE(doc->Save());
    EXPECT_EQ(BackupsOf(path).size(), 1u) << "0 keeps none";
    EXPECT_EQ(FirstName(path), "Second");
    EXPECT_TRUE(messages.empty());
}

TEST_F(Saving, ABackupThatCannotBeMadeIsAWarningAndTheSaveHappens)
{
    const wxString path = TempPath("channels.cdb");
    WriteBuiltinTo(path);
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = OpenDocument(path);
    ASSERT_NE(doc, nullptr);
    Rename(*doc, "Saved anyway");
    // A file stands where the data folder would be made.
    wxString dataFolder;
    // The old XDG_DATA_HOME is kept and restored right after the save, before any assertion could
    // end the test early with it still pointing at a file.
    wxGetEnv("XDG_DATA_HOME", &dataFolder);
    const wxString blocked = TempPath("not-a-folder");
    // A regular file is set as the data home, so making the backup folder below it fails.
    WriteBuiltinTo(blocked);
    wxSetEnv("XDG_DATA_HOME", blocked);
    const bool saved = doc->Save();
    wxSetEnv("XDG_DATA_HOME", dataFolder);
    EXPECT_TRUE(saved);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(FirstName(path), "Saved anyway");
    // The failed backup gives exactly one message, a warning that names the blocked path, while
    // the save itself completes.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].style & wxICON_WARNING);
    EXPECT_TRUE(messages[0].text.Contains("not-a-folder"));
}

TEST_F(Saving, SettingOfBackupsKeptIsStored)
{
    // The stored 3 is read at start, and the 0 set afterwards is written back by Stop.
    Store("Workspace/BackupsKept", 3);
    ASSERT_TRUE(Start());
    EXPECT_EQ(Settings().backupsKept, 3);
    Settings().backupsKept = 0;
    Stop();
    EXPECT_EQ(StoredLong("Workspace/BackupsKept"), 0);
}

TEST_F(Saving, AFileThatDoesNotReadBackIsAnErrorAndThePreviousFileStays)
{
    const wxString path = TempPath("channels.cdb");
    WriteBuiltinTo(path);
    const std::string original = Contents(path);
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = OpenDocument(path);
    ASSERT_NE(doc, nullptr);
    Rename(*doc, "Damaged");
    // The disk gives back other bytes than were written.
    SetAfterWriteHookForTests(
        [](const std::string& written)
        {
            // The hook runs after the new file is written and changes its last byte, so the
            // read-back comparison finds different bytes.
            std::fstream file(written, std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(-1, std::ios::end);
            file.put('\x5a');
        });
    const bool saved = doc->Save();
    // The hook is removed before any assertion, so a failing check cannot leave it active for
    // later tests.
    SetAfterWriteHookForTests(nullptr);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(doc->IsModified());
    // The failed check leaves the file on disk with its earlier bytes and the document still
    // modified.
    EXPECT_EQ(Contents(path), original);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].style & wxICON_ERROR);
    // Only the text before the last '(' is compared, because the part after it is filled in with
    // detail the test does not set.
    EXPECT_TRUE(messages[0].text.StartsWith(
        wxString::Format(ResourceString(IDS_SAVE_NOT_VERIFIED), path, "").BeforeLast('(')));
}

#ifndef _WIN32
// Root writes into any folder: the saves run as "nobody" then.
class CAsNobody
{
  public:
    // Changes the effective user only when running as root; any other user is already refused by
    // the folder's mode, so nothing changes.
    CAsNobody() : root(geteuid() == 0) { EXPECT_TRUE(!root || seteuid(65534) == 0); }
    ~CAsNobody()
    {
        if (root)
        {
            // The return of seteuid is checked, so a failed switch back to root shows in the test
            // result.
            EXPECT_EQ(seteuid(0), 0);
        }
    }

  private:
    // Whether the constructor switched users, so that the destructor switches back only when it
    // did.
    bool root;
};

TEST_F(Saving, AFolderThatRefusesNewFilesWritesInPlaceOnlyWhenTheUserSaysSo)
{
    const wxString folder = TempPath("locked");
    ASSERT_EQ(mkdir(folder.utf8_str(), 0700), 0);
    const wxString path = folder + "/channels.cdb";
    WriteBuiltinTo(path);
    const std::string original = Contents(path);
    const std::string backups = CBackupFolder().Folder();
    MakeFolders(backups);
    for (const std::string& open : {backups, backups.substr(0, backups.rfind('/'))})
        ASSERT_EQ(chmod(open.c_str(), 0777), 0);
    // The backup folder and its parent are opened to all users and the temp folder made passable,
    // so the save can still make its backup and reach the file as the other user; the file is
    // writable by all, while its own folder refuses new entries.
    ASSERT_EQ(chmod(tempDir.utf8_str(), 0711), 0);
    ASSERT_EQ(chmod(path.utf8_str(), 0666), 0);
    ASSERT_EQ(chmod(folder.utf8_str(), 0555), 0);
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = OpenDocument(path);
    ASSERT_NE(doc, nullptr);
    Rename(*doc, "In place");

    // No to the question about writing in place: the save fails and leaves the file and the
    // modified flag as they were.
    answers = {wxNO};
    {
        CAsNobody nobody;
        // Runs as the other user, so the folder's 0555 mode refuses new files even when the tests
        // run as root.
        EXPECT_FALSE(doc->Save());
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].style & wxYES_NO) << "asked, never silently";
    EXPECT_EQ(Contents(path), original);
    EXPECT_TRUE(doc->IsModified());

    messages.clear();
    // Yes to the same question: the file is overwritten where it stands.
    answers = {wxYES};
    {
        CAsNobody nobody;
        EXPECT_TRUE(doc->Save());
    }
    // Gives the folder back its owner's write permission once the saves are done.
    chmod(folder.utf8_str(), 0700);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(FirstName(path), "In place");
    // Every try kept the file as it was before.
    const std::vector<CBackup> kept = BackupsOf(path);
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(Contents(wxString::FromUTF8(kept[0].path)), original);
}
#endif

// Another editor (the same core save) writes the file A has open.
class ChangedBehindTheBack : public AppFixture
{
  protected:
    // Sets up the conflict: A opens the file, another save then rewrites it with a different first
    // name, and A renames its own copy, so A's next save finds the file changed since A read it.
    // The messages from setup are cleared, so each test counts only the question.
    void OpenBoth()
    {
        path = TempPath("channels.cdb");
        WriteBuiltinTo(path);
        ASSERT_TRUE(Start());
        a = OpenDocument(path);
        ASSERT_NE(a, nullptr);
        SaveElsewhere("B's name");
        Rename(*a, "A's name");
        messages.clear();
    }
    void SaveElsewhere(const char* name)
    {
        // Loads what is on disk so that the other save starts from the current file, then writes
        // it with default options.
        const std::string bytes = Contents(path);
        CChannelDatabase b;
        LoadDatabase(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), b);
        SetServiceName(b.services[0], name);
        SaveDatabaseFile(std::string(path.utf8_str()), b, CSaveOptions());
    }
    // The question about the changed file, with its three answers.
    void ExpectAsked()
    {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.Contains(path));
        EXPECT_EQ(messages[0].yes, ResourceString(IDS_CHANGED_RELOAD));
        EXPECT_EQ(messages[0].no, ResourceString(IDS_CHANGED_KEEP));
        EXPECT_EQ(messages[0].cancel, ResourceString(IDS_CHANGED_SAVE_AS));
    }

    wxString path;
    CQuellorin9750Doc* a = nullptr;
};

TEST_F(ChangedBehindTheBack, ReloadTakesTheOtherSaveAndWritesNothing)
{
    OpenBoth();
    answers = {wxYES};
    // Reload makes Save return false: nothing is written, and A takes B's tables and becomes
    // unmodified.
    EXPECT_FALSE(a->Save());
    ExpectAsked();
    EXPECT_EQ(FirstName(path), "B's name");
    EXPECT_EQ(ServiceName(a->Db().services[0]), "B's name");
    EXPECT_FALSE(a->IsModified());
}

TEST_F(ChangedBehindTheBack, KeepYoursOverwritesAfterAsking)
{
    OpenBoth();
    answers = {wxNO};
    EXPECT_TRUE(a->Save());
    ExpectAsked();
    EXPECT_EQ(FirstName(path), "A's name");
    // B's save is not lost either: it is the newest backup.
    const std::vector<CBackup> backups = BackupsOf(path);
    ASSERT_GE(backups.size(), 2u);
    EXPECT_EQ(FirstName(wxString::FromUTF8(backups[0].path)), "B's name");
    // Once more: the next save behind A's back is noticed again.
    messages.clear();
    SaveElsewhere("B again");
    Rename(*a, "A again");
    answers = {wxYES};
    EXPECT_FALSE(a->Save());
    ExpectAsked();
    EXPECT_EQ(ServiceName(a->Db().services[0]), "B again");
}

TEST_F(ChangedBehindTheBack, SaveAsWritesAnotherFile)
{
    OpenBoth();
    const wxString other = TempPath("other.cdb");
    answers = {wxCANCEL};
    // Cancel on the question means Save As; the file dialog that follows is answered with the
    // other path.
    dialogs = [&](wxDialog& dialog) { return ChooseFile(dialog, other); };
    EXPECT_TRUE(a->Save());
    ExpectAsked();
    EXPECT_EQ(FirstName(path), "B's name");
    EXPECT_EQ(FirstName(other), "A's name");
    // The document now belongs to the other file, while the original keeps B's tables.
    EXPECT_EQ(a->GetFilename(), other);
}

TEST_F(ChangedBehindTheBack, IsNoticedWhenTheEditorComesToTheFront)
{
    OpenBoth();
    answers = {wxNO};
    wxActivateEvent activate(wxEVT_ACTIVATE, true);
    // An activate event on the main frame runs the check without any save; Flush lets the question
    // it raises be shown before it is checked.
    MainFrame()->ProcessWindowEvent(activate);
    Flush();
    ExpectAsked();
    // Kept after asking: the save that follows asks no more.
    messages.clear();
    EXPECT_TRUE(a->Save());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(FirstName(path), "A's name");
    // A file touched with the same content is no change.
    ASSERT_TRUE(wxFileName(path).Touch());
    Rename(*a, "A twice");
    EXPECT_TRUE(a->Save());
    EXPECT_TRUE(messages.empty());
}
} // namespace
