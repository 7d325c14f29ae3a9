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
#include "resources/BuiltinDatabase.h"

#include <wx/docview.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filehistory.h>

#include <fstream>

namespace
{
using Document = AppFixture;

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
    EXPECT_EQ(BuildBody(*doc), BuildBody(builtin));
    EXPECT_EQ(doc->header.formatWord, builtin.header.formatWord);
    ASSERT_NE(MainFrame()->ActiveDocumentWindow(), nullptr);
    EXPECT_EQ(MainFrame()->ActiveDocumentWindow()->Document(), doc);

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
    SetServiceName(doc->services[0], "Umbenannt");
    doc->SetModifiedFlag();
    EXPECT_TRUE(doc->IsModified());
    ASSERT_TRUE(doc->Save());
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(doc->GetDocumentManager()->CloseDocument(doc));
    Flush();

    CQuellorin9750Doc* again = OpenDocument(path);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(ServiceName(again->services[0]), "Umbenannt");
    EXPECT_TRUE(messages.empty());
}

TEST_F(Document, RecentFilesAndDroppedFiles)
{
    const wxString path = TempPath("channels.cdb");
    WriteBuiltinTo(path);
    ASSERT_TRUE(Start());
    wxDocManager* manager = MainFrame()->GetDocumentManager();
    EXPECT_EQ(manager->GetFileHistory()->GetMaxFiles(), 15u);

    CFileDropTarget drop(manager);
    EXPECT_TRUE(drop.OnDropFiles(0, 0, wxArrayString(1, &path)));
    ASSERT_EQ(manager->GetDocumentsVector().size(), 1u);
    EXPECT_EQ(manager->GetDocumentsVector()[0]->GetFilename(), path);
    manager->CloseDocuments(true);
    Flush();
    Stop();

    // The list of recent files survives the end of the program.
    ASSERT_TRUE(Start());
    manager = MainFrame()->GetDocumentManager();
    ASSERT_GE(manager->GetHistoryFilesCount(), 1u);
    EXPECT_EQ(manager->GetHistoryFile(0), path);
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
    SetServiceName(doc->services[0], "Lost?");
    doc->SetModifiedFlag();

    EXPECT_FALSE(doc->OnSaveDocument(TempPath("missing/folder.cdb")));
    EXPECT_TRUE(doc->IsModified());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.Contains("missing/folder.cdb"));
    EXPECT_EQ(Contents(path), before);
    EXPECT_EQ(doc->GetFilename(), path);
}

TEST_F(Document, RefusedFileShowsReasonAndNoWindow)
{
    const wxString path = TempPath("channels.cdb");
    WriteBuiltinTo(path);
    std::ofstream(std::string(path.utf8_str()), std::ios::binary | std::ios::app) << 'x';
    ASSERT_TRUE(Start());
    EXPECT_EQ(OpenDocument(path), nullptr);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.Contains(path));
    EXPECT_TRUE(MainFrame()->GetDocumentManager()->GetDocumentsVector().empty());
    EXPECT_EQ(MainFrame()->ActiveDocumentWindow(), nullptr);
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
    EXPECT_TRUE(messages[0].text.Contains(": 255 of 255 satellites, 0 of 3000 transponders"))
        << messages[0].text;
    EXPECT_TRUE(messages[0].style & wxICON_INFORMATION);
    EXPECT_FALSE(doc->IsModified());

    const std::vector<uint8_t> body = BuildBody(*doc);
    doc->SetModifiedFlag();
    ASSERT_TRUE(doc->Save());
    EXPECT_TRUE(doc->GetDocumentManager()->CloseDocument(doc));
    Flush();
    messages.clear();
    CQuellorin9750Doc* again = OpenDocument(path);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(again->transponders.GetCount(), 0);
    EXPECT_TRUE(BuildBody(*again) == body);
}

TEST_F(Document, ClosingModifiedDocumentAsks)
{
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    doc->SetModifiedFlag();
    answer = wxCANCEL;
    EXPECT_FALSE(doc->GetDocumentManager()->CloseDocument(doc));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.Contains(doc->GetUserReadableName()));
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
    auto* spy = new CHintSpy;
    spy->SetDocument(doc);
    for (int command : {ID_REMOVE_UNUSED_TRANSPONDERS, ID_REMOVE_UNUSED_TRANSPONDERS_TREE})
    {
        spy->hints.clear();
        Command(command);
        EXPECT_EQ(spy->hints, (std::vector<int>{kHintTranspondersRemoved, kHintRemoveUnusedDone}));
    }
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->StatisticsFigures().transponders, 14);
    delete spy;
}

TEST_F(Document, StatisticsAndListKind)
{
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->CurrentListKind(), 1);
    Command(ID_STATISTICS);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.Contains("30"));
    EXPECT_TRUE(messages[0].text.Contains("2306"));
}
} // namespace
