// The document: new documents from the built-in database, open, save,
// refusals, and the document's own commands.
#include "AppFixture.h"
#include "HintSpy.h"

#include "database/DatabaseFile.h"
#include "database/RecordText.h"
#include "document/DocumentHints.h"
#include "document/Quellorin9750Doc.h"
#include "frame/ChildFrame.h"
#include "frame/FileDropTarget.h"
#include "frame/MainFrame.h"
#include "languages/ResourceIds.h"
#include "languages/Resources.h"
#include "resources/BuiltinDatabase.h"

#include <wx/docview.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filehistory.h>

#include <fstream>

namespace
{
using Document = AppFixture;

// Reads the whole file as raw bytes into a string; a file that cannot be opened gives an empty
// string, so comparing two reads also catches a file that vanished.
std::string Contents(const wxString& path)
{
    std::ifstream in(std::string(path.utf8_str()), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(Document, NewDocumentIsTheBuiltinDatabaseUnmodified)
{
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(doc->IsModified());
    CChannelDatabase builtin;
    LoadDatabase(BuiltinDatabaseData(), BuiltinDatabaseSize(), builtin);
    // The new document must match the built-in database byte for byte in its body, and also in the
    // header's format word, which the body comparison does not cover.
    EXPECT_EQ(BuildBody(doc->Db()), BuildBody(builtin));
    EXPECT_EQ(doc->Db().header.formatWord, builtin.header.formatWord);
    ASSERT_NE(MainFrame()->ActiveDocumentWindow(), nullptr);
    EXPECT_EQ(MainFrame()->ActiveDocumentWindow()->Document(), doc);

    // With no edits, closing goes through without a question; the fixture records every message
    // box in `messages`, so an empty list proves none was shown.
    EXPECT_TRUE(doc->GetDocumentManager()->CloseDocument(doc));
    Flush();
    EXPECT_TRUE(messages.empty()) << "an unmodified document closes without asking";
    EXPECT_TRUE(MainFrame()->GetDocumentManager()->GetDocumentsVector().empty());
}

TEST_F(Document, OpenEditSaveReopen)
{
    const wxString path = TempPath("channels.cdb");
    WriteBuiltinTo(path);
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = OpenDocument(path);
    ASSERT_NE(doc, nullptr);
    EXPECT_FALSE(doc->IsModified());
    // `Edit` applies the lambda to the tables as one named step, and that step is what sets the
    // modified flag checked next.
    doc->Edit("rename", [](CChannelDatabase& db) { SetServiceName(db.services[0], "Umbenannt"); });
    EXPECT_TRUE(doc->IsModified());
    ASSERT_TRUE(doc->Save());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(doc->GetDocumentManager()->CloseDocument(doc));
    Flush();

    // Reading the saved file back in a fresh document proves the new name reached the disk, not
    // just the tables in memory.
    CQuellorin9750Doc* again = OpenDocument(path);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ServiceName(again->Db().services[0]), "Umbenannt");
    EXPECT_TRUE(messages.empty());
}

TEST_F(Document, RecentFilesAndDroppedFiles)
{
    const wxString path = TempPath("channels.cdb");
    WriteBuiltinTo(path);
    ASSERT_TRUE(Start());
    wxDocManager* manager = MainFrame()->GetDocumentManager();
    // The recent-files list of the document manager is expected to hold up to 15 entries.
    EXPECT_EQ(manager->GetFileHistory()->GetMaxFiles(), 15u);

    CFileDropTarget drop(manager);
    // A drop of one file at point (0,0) must open it as the only document, the same as File Open.
    EXPECT_TRUE(drop.OnDropFiles(0, 0, wxArrayString(1, &path)));
    ASSERT_EQ(manager->GetDocumentsVector().size(), 1u);
    EXPECT_EQ(manager->GetDocumentsVector()[0]->GetFilename(), path);
    // Forced close, so no question can stop it before `Stop` ends the program.
    manager->CloseDocuments(true);
    Flush();
    Stop();

    // The list of recent files survives the end of the program.
    ASSERT_TRUE(Start());
    manager = MainFrame()->GetDocumentManager();
    ASSERT_GE(manager->GetHistoryFilesCount(), 1u);
    EXPECT_EQ(manager->GetHistoryFile(0), path);
    // `wxID_FILE1` is the first entry of the recent-files menu; choosing it reopens the file
    // without a dialog.
    Command(wxID_FILE1);
    ASSERT_EQ(manager->GetDocumentsVector().size(), 1u);
    EXPECT_EQ(manager->GetDocumentsVector()[0]->GetFilename(), path);
}

TEST_F(Document, FailedSaveKeepsFileAndModifiedFlag)
{
    const wxString path = TempPath("channels.cdb");
    WriteBuiltinTo(path);
    const std::string before = Contents(path);
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = OpenDocument(path);
    ASSERT_NE(doc, nullptr);
    doc->Edit("rename", [](CChannelDatabase& db) { SetServiceName(db.services[0], "Lost?"); });

    // The folder does not exist, so writing fails. The edit must stay marked unsaved and the
    // document must keep its old name.
    EXPECT_FALSE(doc->OnSaveDocument(TempPath("missing/folder.cdb")));
    EXPECT_TRUE(doc->IsModified());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.Contains("missing/folder.cdb"));
    // The file on disk is still the one read, byte for byte.
    EXPECT_EQ(Contents(path), before);
    EXPECT_EQ(doc->GetFilename(), path);
}

TEST_F(Document, RefusedFileShowsReasonAndNoWindow)
{
    const wxString path = TempPath("channels.cdb");
    WriteBuiltinTo(path);
    // Appending one byte leaves the file one byte longer than its header says, which the loader
    // refuses.
    std::ofstream(std::string(path.utf8_str()), std::ios::binary | std::ios::app) << 'x';
    ASSERT_TRUE(Start());
    EXPECT_EQ(OpenDocument(path), nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.Contains(path));
    EXPECT_TRUE(MainFrame()->GetDocumentManager()->GetDocumentsVector().empty());
    EXPECT_EQ(MainFrame()->ActiveDocumentWindow(), nullptr);
    // Nothing of the refused file is left behind: no document, no active window and no notebook
    // page.
    EXPECT_EQ(MainFrame()->GetNotebook()->GetPageCount(), 0u);
}

TEST_F(Document, ShortFileOpensWithANoticeAndStaysShort)
{
    // A body that stops after the satellite table.
    const wxString path = TempPath("short.cdb");
    ASSERT_TRUE(wxCopyFile(QUELLORIN_FIXTURES "/short-body-satellites-only.cdb", path));
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = OpenDocument(path);
    ASSERT_NE(doc, nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.Contains(path));
    // The notice counts what the short body held: all 255 satellites and none of the 3000
    // transponder slots.
    EXPECT_TRUE(messages[0].text.Contains(": 255 of 255 satellites, 0 of 3000 transponders"))
        << messages[0].text;
    // A short file is opened, not refused, so its notice carries the information icon.
    EXPECT_TRUE(messages[0].style & wxICON_INFORMATION);
    EXPECT_FALSE(doc->IsModified());

    const std::vector<uint8_t> body = BuildBody(doc->Db());
    // Forces the flag so `Save` writes even though nothing was edited; the test then checks that
    // saving keeps the body short.
    doc->Modify(true);
    ASSERT_TRUE(doc->Save());
    EXPECT_TRUE(doc->GetDocumentManager()->CloseDocument(doc));
    Flush();
    messages.clear();
    CQuellorin9750Doc* again = OpenDocument(path);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(again->Db().transponders.GetCount(), 0);
    // After saving and reopening, the body is still the short one, with 0 transponders, rather
    // than padded out to full length.
    EXPECT_TRUE(BuildBody(again->Db()) == body);
}

TEST_F(Document, ClosingModifiedDocumentAsks)
{
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    doc->Edit("rename", [](CChannelDatabase& db) { SetServiceName(db.services[0], "Changed"); });
    // `answer` is what the fixture replies to the next question. Cancel must keep the modified
    // document open, and the question must name the document.
    answer = wxCANCEL;
    EXPECT_FALSE(doc->GetDocumentManager()->CloseDocument(doc));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.Contains(doc->GetUserReadableName()));
    // No means discard the edit and close.
    answer = wxNO;
    EXPECT_TRUE(doc->GetDocumentManager()->CloseDocument(doc));
    Flush();
    EXPECT_TRUE(MainFrame()->GetDocumentManager()->GetDocumentsVector().empty());
}

TEST_F(Document, RemoveUnusedTranspondersCommandSendsHints)
{
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    // The spy is attached to the document and records each hint it sends. Its list is cleared once
    // attached, so it holds only the hints of the command that follows.
    auto* spy = new CHintSpy;
    spy->SetDocument(doc);
    spy->hints.clear();
    // The first run removes transponders, so three hints arrive: removed, done, and tables edited
    // for the new step.
    Command(ID_REMOVE_UNUSED_TRANSPONDERS);
    EXPECT_EQ(spy->hints,
              (std::vector<int>{kHintTranspondersRemoved, kHintRemoveUnusedDone, kHintTablesEdited}));
    // The second time there is nothing left to remove: no edit step, and
    // none of its hint.
    spy->hints.clear();
    Command(ID_REMOVE_UNUSED_TRANSPONDERS_TREE);
    // The tree's variant of the same command, with nothing left to remove, sends the first two
    // hints but adds no step and so no "tables edited" hint.
    EXPECT_EQ(spy->hints, (std::vector<int>{kHintTranspondersRemoved, kHintRemoveUnusedDone}));
    // The only step on the undo stack is the first removal.
    EXPECT_EQ(doc->UndoName(), ResourceString(IDS_STEP_REMOVE_UNUSED_TRANSPONDERS));
    Command(ID_EDIT_UNDO);
    EXPECT_FALSE(doc->CanUndo()) << "one step, not two";
    // Redo brings back the removal: the document is modified again and 14 transponders remain.
    Command(ID_EDIT_REDO);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->Db().StatisticsFigures().transponders, 14);
    delete spy;
}

TEST_F(Document, ListKindOfTheActiveWindow)
{
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(MainFrame()->CurrentListKind(), 1);
}
TEST_F(Document, SaveAsGivesANameWithoutExtensionTheDatabaseExtension)
{
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    wxString chosen;
    // Each file dialog the command opens is handed to the fixture's `ChooseFile` together with the
    // name typed for the current case.
    dialogs = [this, &chosen](wxDialog& dialog) { return ChooseFile(dialog, chosen); };

    const struct
    {
        const char* typed;
        const char* saved;
    } cases[] = {
        {"receiver.backup", "receiver.backup"}, // an extension of the user's own stays
        {"copy.cdb", "copy.cdb"},
        {"mine", "mine.cdb"},
    };
    // A name with an extension of its own is saved as typed. A bare name gets ".cdb" added, e.g.
    // "mine" becomes "mine.cdb", and the document takes the saved name.
    for (const auto& c : cases)
    {
        chosen = TempPath(c.typed);
        Command(ID_FILE_SAVE_AS);
        EXPECT_TRUE(wxFileExists(TempPath(c.saved))) << c.typed;
        EXPECT_EQ(doc->GetFilename(), TempPath(c.saved));
    }
    // The recent list holds the channel databases, the last one first.
    wxDocManager* manager = MainFrame()->GetDocumentManager();
    // "receiver.backup" was saved but is not a channel-database name, so only the two ".cdb" saves
    // appear in the recent list, newest first.
    ASSERT_EQ(manager->GetHistoryFilesCount(), 2u);
    EXPECT_EQ(manager->GetHistoryFile(0), TempPath("mine.cdb"));
    EXPECT_EQ(manager->GetHistoryFile(1), TempPath("copy.cdb"));
    EXPECT_FALSE(wxFileExists(TempPath("mine")));
    EXPECT_TRUE(messages.empty());

    // The dialog asked about "mine", not about the existing "mine.cdb".
    doc->Edit("rename", [](CChannelDatabase& db) { SetServiceName(db.services[0], "Changed"); });
    chosen = TempPath("mine");
    // "mine.cdb" already exists, so saving asks whether to replace it. No leaves the file alone
    // and the edit unsaved.
    answer = wxNO;
    Command(ID_FILE_SAVE_AS);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.Contains(TempPath("mine.cdb")));
    EXPECT_TRUE(doc->IsModified()) << "not saved";
}

TEST_F(Document, OpenAndSaveDialogsNameTheFilePatternOnce)
{
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(), nullptr);
    std::vector<wxString> wildcards;
    dialogs = [&wildcards](wxDialog& dialog)
    {
        if (auto* files = dynamic_cast<wxFileDialog*>(&dialog))
            wildcards.push_back(files->GetWildcard());
        return static_cast<int>(wxID_CANCEL);
    };
    Command(ID_FILE_OPEN);
    Command(ID_FILE_SAVE_AS);
    ASSERT_EQ(wildcards.size(), 2u);
    for (const wxString& wildcard : wildcards)
    {
        wxString description = wildcard.BeforeFirst('|');
        // `Replace` returns how many times it replaced the pattern, so 1 means the description
        // shows "(*.cdb)" exactly once. The part after the first '|' is the filter itself.
        EXPECT_EQ(description.Replace("(*.cdb)", ""), 1u) << wildcard;
        EXPECT_EQ(wildcard.AfterFirst('|'), "*.cdb") << wildcard;
    }
}
} // namespace
