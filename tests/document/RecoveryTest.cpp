// Recovery files of modified documents: written a while after an edit,
// gone once saved or closed, a failed write told once, and what a crashed
// run left offered at start (Restore / Discard / Later). Also the status
// bar's line about what a save over a file changed.
#include "ActiveEventLoop.h"
#include "AppFixture.h"

#include "database/Backups.h"
#include "database/DatabaseFile.h"
#include "database/RecordText.h"
#include "database/Recovery.h"
#include "database/UserFolders.h"
#include "document/Quellorin9750Doc.h"
#include "frame/MainFrame.h"
#include "languages/ResourceIds.h"
#include "languages/Resources.h"
#include "resources/BuiltinDatabase.h"

#include <wx/docview.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <filesystem>
#include <fstream>

namespace
{
// Drives the application fixture through the life of a recovery file. A modified document's tables
// are written by a timer or by WriteRecoveryNow, read back with ReadRecovery and compared by their
// rebuilt body. The file must vanish on save, on an undo back to the saved tables and on closing
// without saving. Files a crashed run left are planted in the recovery folder before Start, and
// the fixture's queued `answers` pick Restore, Discard or Later for the start-up offer. Each test
// starts with an emptied folder, and ends with the folder emptied and the interval variable unset,
// so no leftover from one test is offered in the next.
bool Exists(const std::string& file)
{
    return FileStampOf(file).exists;
}

void Rename(CQuellorin9750Doc& doc, const char* name)
{
    doc.Edit("rename", [name](CChannelDatabase& db) { SetServiceName(db.services[0], name); });
}

// Compares tables rather than raw file bytes: the image is loaded into a fresh database and
// rebuilt with BuildBody, so the result is what the image loads to.
std::vector<uint8_t> BodyOf(const std::vector<uint8_t>& image)
{
    CChannelDatabase db;
    LoadDatabase(image.data(), image.size(), db);
    return BuildBody(db);
}

class Recovering : public AppFixture
{
protected:
    // The folder is emptied after the fixture's own setup, so that Start finds only the files the
    // test plants.
    void SetUp() override
    {
        AppFixture::SetUp();
        ClearFolder();
    }
    // The interval variable set by the timer test is removed, so later tests run with the default
    // interval, and the folder is emptied again.
    void TearDown() override
    {
        AppFixture::TearDown();
        wxUnsetEnv("QUELLORIN_RECOVERY_INTERVAL_MS");
        ClearFolder();
    }
    // Handles both shapes the folder takes in these tests: a plain file standing in its place, as
    // the failed-write test leaves it, is removed first; otherwise each entry inside it is
    // removed.
    static void ClearFolder()
    {
        const std::string folder = CRecoveryFolder().Folder();
        if (FileStampOf(folder).regular)
            RemoveFile(folder);
        for (const std::string& name : FolderEntries(folder))
            RemoveFile(JoinPath(folder, name));
    }
    // A file a crashed run (a process now gone) left.
    static std::string LeftFile(const std::vector<uint8_t>& bytes)
    {
        const CRecoveryFolder folder;
        // A fixed name inside the recovery folder, so that Start finds it the way it finds any
        // leftover; the path is returned so tests can check whether the file survived.
        const std::string file = JoinPath(folder.Folder(), "recovery-2147483000-1767225600-1.q9750r");
        folder.Write(file, bytes);
        return file;
    }
    // The built-in tables with the first channel renamed, as a crashed run
    // of `path` (or of the unnamed `title`) kept them; `body` receives them.
    static std::vector<uint8_t> Recovered(const std::string& path, const std::string& title,
                                          std::vector<uint8_t>& body)
    {
        CChannelDatabase db;
        LoadDatabase(BuiltinDatabaseData(), BuiltinDatabaseSize(), db);
        SetServiceName(db.services[0], "Recovered");
        body = BuildBody(db);
        // The snapshot packs the renamed tables together with the file path and title the offer
        // will show; the tests pass an empty path and a title for an unnamed document.
        return PackRecovery(RecoverySnapshot(db, path, title, 1767225600));
    }
    std::vector<CQuellorin9750Doc*> Documents()
    {
        std::vector<CQuellorin9750Doc*> docs;
        for (wxDocument* d : MainFrame()->GetDocumentManager()->GetDocumentsVector())
            docs.push_back(dynamic_cast<CQuellorin9750Doc*>(d));
        return docs;
    }
};

TEST_F(Recovering, AModifiedDocumentKeepsItsTablesUntilSavedOrClosedWithoutSaving)
{
    // The recovery timer's message must be dispatched.
    const CActiveEventLoop loop;
    const wxString path = TempPath("channels.cdb");
    WriteBuiltinTo(path);
    wxSetEnv("QUELLORIN_RECOVERY_INTERVAL_MS", "50");
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = OpenDocument(path);
    ASSERT_NE(doc, nullptr);
    const std::string file = doc->RecoveryFile();
    Rename(*doc, "Kept");
    // Written by the timer, a while after the edit.
    for (int i = 0; i < 2000 && !Exists(file); ++i)
    {
        // wxYield dispatches the pending timer event; the loop gives the 50 ms timer up to 2000
        // rounds of 10 ms, about 20 s, before the assert below fails.
        wxYield();
        wxMilliSleep(10);
    }
    ASSERT_TRUE(Exists(file));
    // Writes once more so the file certainly holds the latest tables before it is read back and
    // compared.
    doc->WriteRecoveryNow();
    const CRecoveredFile kept = ReadRecovery(file);
    EXPECT_EQ(kept.path, std::string(path.utf8_str()));
    EXPECT_EQ(BodyOf(kept.image), BuildBody(doc->Db()));

    ASSERT_TRUE(doc->Save());
    EXPECT_FALSE(Exists(file)) << "saved";
    Rename(*doc, "Dropped");
    doc->WriteRecoveryNow();
    EXPECT_TRUE(Exists(file));
    // Undo returns to the tables just saved, so the document is unmodified again and its recovery
    // file goes.
    ASSERT_TRUE(doc->Undo());
    EXPECT_FALSE(Exists(file)) << "back to the saved tables";
    ASSERT_TRUE(doc->Redo());
    doc->WriteRecoveryNow();
    EXPECT_TRUE(Exists(file));
    Stop(); // answers "no" to saving
    EXPECT_FALSE(Exists(file)) << "closed without saving";
}

TEST_F(Recovering, AFailedWriteIsToldOnceAndTheSaveStillHappens)
{
    const wxString path = TempPath("channels.cdb");
    WriteBuiltinTo(path);
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = OpenDocument(path);
    ASSERT_NE(doc, nullptr);
    // A file where the folder should be, as a full or locked disk would refuse it.
    const std::string folder = CRecoveryFolder().Folder();
    // The fixture emptied the folder, so remove can delete it; a plain file is then made under its
    // name, which makes every recovery write fail.
    std::filesystem::remove(std::filesystem::u8path(folder));
    // The parent is created so that the plain file can be made; the substring up to the last
    // separator is the parent path.
    MakeFolders(folder.substr(0, folder.find_last_of("/\\")));
    std::ofstream(std::filesystem::u8path(folder)) << "in the way";
    ASSERT_TRUE(FileStampOf(folder).regular);
    Rename(*doc, "First");
    doc->WriteRecoveryNow();
    Flush();
    Rename(*doc, "Second");
    doc->WriteRecoveryNow();
    Flush();
    // Two failed writes give one message, so the report is not repeated while writes keep failing.
    ASSERT_EQ(messages.size(), 1u);
    const wxString told = messages[0].text;
    // Only the resource text before its first '%' is matched, because the rest is filled in with
    // the document's name, checked on the next line.
    EXPECT_TRUE(told.StartsWith(ResourceString(IDS_RECOVERY_WRITE_FAILED).BeforeFirst('%'))) << told;
    EXPECT_NE(told.Find("channels.cdb"), wxNOT_FOUND);
    EXPECT_TRUE(doc->IsModified());
    // The save still succeeds and adds no message of its own.
    ASSERT_TRUE(doc->Save());
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(Recovering, RestoresWhatACrashedRunLeftAsAModifiedDocumentOfItsFile)
{
    const wxString path = TempPath("channels.cdb");
    WriteBuiltinTo(path);
    std::vector<uint8_t> body;
    // The leftover names the real file and has an empty title, so the offer must show the file's
    // path.
    const std::string left = LeftFile(Recovered(std::string(path.utf8_str()), "", body));
    // wxYES answers the single start-up offer, whose yes button is Restore.
    answers = {wxYES};
    ASSERT_TRUE(Start());
    ASSERT_EQ(messages.size(), 1u);
    // The offer is formatted with the file's path and the snapshot's time as local text, and its
    // three buttons carry Restore, Discard and Later.
    EXPECT_EQ(messages[0].text, wxString::Format(ResourceString(IDS_RECOVERY_OFFER), path,
                                                 wxString::FromUTF8(LocalTimeText(1767225600))));
    EXPECT_EQ(messages[0].yes, ResourceString(IDS_RECOVERY_RESTORE));
    EXPECT_EQ(messages[0].no, ResourceString(IDS_RECOVERY_DISCARD));
    EXPECT_EQ(messages[0].cancel, ResourceString(IDS_RECOVERY_LATER));
    const std::vector<CQuellorin9750Doc*> docs = Documents();
    ASSERT_EQ(docs.size(), 1u);
    CQuellorin9750Doc* doc = docs[0];
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetFilename(), path);
    EXPECT_EQ(BuildBody(doc->Db()), body);
    EXPECT_TRUE(Exists(left)) << "kept until the document's own file is written";
    // The restored document's first recovery write removes the leftover and writes the document's
    // own recovery file in its place.
    doc->WriteRecoveryNow();
    EXPECT_FALSE(Exists(left));
    EXPECT_TRUE(Exists(doc->RecoveryFile()));
    // The restored tables were never saved: an edit undone leads back to
    // them, not to a saved state.
    Rename(*doc, "Undone");
    ASSERT_TRUE(doc->Undo());
    EXPECT_TRUE(doc->IsModified());
    // Because the restored state was never saved, undoing back to it keeps the document modified
    // and its recovery file in place.
    EXPECT_TRUE(Exists(doc->RecoveryFile()));
    // Save goes to the file it was of, without asking for a name.
    ASSERT_TRUE(doc->Save());
    // The saved file is read back raw and compared through BodyOf, which loads it as tables.
    std::ifstream in(std::string(path.utf8_str()), std::ios::binary);
    const std::vector<uint8_t> saved{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(BodyOf(saved), body);
    EXPECT_FALSE(Exists(doc->RecoveryFile()));
}

TEST_F(Recovering, DiscardRemovesLaterKeepsAndAnUnnamedDocumentComesBackUnnamed)
{
    std::vector<uint8_t> body;
    const std::vector<uint8_t> bytes = Recovered("", "unnamed4", body);
    struct Case
    {
        int answer;
        bool kept;
        size_t documents;
    };
    // Each case plants a fresh leftover: No (Discard) removes it and opens nothing, Cancel (Later)
    // keeps it and opens nothing, Yes (Restore) opens one unnamed document whose own recovery
    // write then removes it.
    for (const Case c : {Case{wxNO, false, 0}, Case{wxCANCEL, true, 0}, Case{wxYES, false, 1}})
    {
        SCOPED_TRACE(c.answer);
        const std::string left = LeftFile(bytes);
        messages.clear();
        answers = {c.answer};
        ASSERT_TRUE(Start());
        EXPECT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].text.Find("unnamed4"), wxNOT_FOUND);
        const std::vector<CQuellorin9750Doc*> docs = Documents();
        ASSERT_EQ(docs.size(), c.documents);
        if (c.documents)
        {
            EXPECT_EQ(docs[0]->GetTitle(), "unnamed4");
            EXPECT_FALSE(docs[0]->GetDocumentSaved()) << "saving asks for a name";
            EXPECT_EQ(BuildBody(docs[0]->Db()), body);
            docs[0]->WriteRecoveryNow();
        }
        EXPECT_EQ(Exists(left), c.kept);
        Stop();
        // The folder is emptied so that each case starts with only its own leftover.
        ClearFolder();
    }
}

TEST_F(Recovering, ADamagedFileIsToldAndRemovedOnlyWhenTheUserSaysSo)
{
    std::vector<uint8_t> body;
    std::vector<uint8_t> bytes = Recovered("", "unnamed1", body);
    // Flipping one bit in the middle of the packed bytes makes the file fail to read, so the
    // start-up message reports it as damaged and opens no document.
    bytes[bytes.size() / 2] ^= 1;
    const std::string left = LeftFile(bytes);
    // The same file serves both rounds: No keeps it, so it is still there for the Yes round, which
    // removes it.
    for (const int answer : {wxNO, wxYES})
    {
        messages.clear();
        answers = {answer};
        ASSERT_TRUE(Start());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].text.Find("damaged"), wxNOT_FOUND) << messages[0].text;
        EXPECT_TRUE(Documents().empty());
        EXPECT_EQ(Exists(left), answer == wxNO);
        Stop();
    }
}

TEST_F(Recovering, TheStatusBarTellsWhatASaveOverAFileChanged)
{
    const wxString path = TempPath("channels.cdb");
    WriteBuiltinTo(path);
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = OpenDocument(path);
    ASSERT_NE(doc, nullptr);
    Rename(*doc, "Other");
    ASSERT_TRUE(doc->Save());
    wxStatusBar* bar = MainFrame()->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    // A single rename gives exactly one non-zero figure, the fourth, in the report formatted from
    // IDS_SAVE_REPORT with the file's name.
    EXPECT_EQ(bar->GetStatusText(0),
              wxString::Format(ResourceString(IDS_SAVE_REPORT), "channels.cdb", 0, 0, 0, 1, 0, 0, 0, 0));
}
} // namespace
