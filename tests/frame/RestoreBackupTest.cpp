// File > Restore an earlier version: the backups of the open file, and the
// chosen one opened as a new unnamed document.
#include "AppFixture.h"

#include "database/RecordText.h"
#include "document/Quellorin9750Doc.h"
#include "frame/MainFrame.h"
#include "frame/RestoreBackupDlg.h"
#include "languages/ResourceIds.h"
#include "languages/Resources.h"

#include <wx/docview.h>

#include <fstream>

namespace
{
using RestoreBackup = AppFixture;

// Reads the whole file as bytes; a file that cannot be opened gives an empty string.
std::string Contents(const wxString& path)
{
    std::ifstream in(std::string(path.utf8_str()), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Rename(CQuellorin9750Doc& doc, const char* name)
{
    // Each rename is one edit of the first service's name, made through the document's Edit under
    // the label "rename".
    doc.Edit("rename", [name](CChannelDatabase& db) { SetServiceName(db.services[0], name); });
}

TEST_F(RestoreBackup, OpensTheChosenBackupAsANewUnnamedDocument)
{
    const wxString path = TempPath("channels.cdb");
    WriteBuiltinTo(path);
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = OpenDocument(path);
    ASSERT_NE(doc, nullptr);
    const std::string original = ServiceName(doc->Db().services[0]);
    Rename(*doc, "Second");
    ASSERT_TRUE(doc->Save());
    Rename(*doc, "Third");
    ASSERT_TRUE(doc->Save());
    // An unsaved change stays in the open document.
    Rename(*doc, "Unsaved");
    // This is the file as last saved, with the name "Third", kept to prove that the restore writes
    // nothing to disk.
    const std::string onDisk = Contents(path);
    EXPECT_TRUE(CommandState(ID_FILE_RESTORE_BACKUP).first);

    std::vector<CBackupRow> shown;
    dialogs = [&](wxDialog& dialog)
    {
        auto* restore = dynamic_cast<CRestoreBackupDlg*>(&dialog);
        if (!restore)
            return wxID_CANCEL;
        shown = restore->Rows();
        // The hook checks that row 0, the newest backup, starts out selected, then picks row 1,
        // the older one.
        EXPECT_EQ(restore->Selected(), 0) << "the newest is chosen at first";
        restore->Select(1);
        return wxID_OK;
    };
    Command(ID_FILE_RESTORE_BACKUP);

    // Newest first: the file as "Second", then the file as it was opened;
    // each says what it changes against the open document.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_FALSE(shown[0].time.empty());
    // Each backup differs from the open document, whose first service is named "Unsaved", by
    // exactly one renamed service.
    EXPECT_EQ(shown[0].changes, "1 renamed");
    EXPECT_EQ(shown[1].changes, "1 renamed");

    const wxDocVector docs = MainFrame()->GetDocumentManager()->GetDocumentsVector();
    ASSERT_EQ(docs.size(), 2u);
    auto* restored = dynamic_cast<CQuellorin9750Doc*>(docs[1]);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(ServiceName(restored->Db().services[0]), original);
    // The restored copy counts as modified and has never been saved. Its title starts with the
    // file name and an opening parenthesis.
    EXPECT_TRUE(restored->IsModified());
    EXPECT_FALSE(restored->GetDocumentSaved()) << "unnamed: saving asks for a name";
    EXPECT_TRUE(restored->GetTitle().StartsWith("channels.cdb ("));
    // Nothing was overwritten.
    EXPECT_EQ(Contents(path), onDisk);
    EXPECT_EQ(ServiceName(doc->Db().services[0]), "Unsaved");
    EXPECT_TRUE(messages.empty());
}

TEST_F(RestoreBackup, SaysSoWhenAFileHasNoBackupsAndNeedsAFile)
{
    const wxString path = TempPath("channels.cdb");
    WriteBuiltinTo(path);
    ASSERT_TRUE(Start());
    ASSERT_NE(NewDocument(), nullptr);
    // A new document has no file, so the command is disabled. A file that was opened but never
    // saved has no backups, so the command only shows one message naming the path and opens no
    // document.
    EXPECT_FALSE(CommandState(ID_FILE_RESTORE_BACKUP).first) << "a new document has no file";
    ASSERT_NE(OpenDocument(path), nullptr);
    EXPECT_TRUE(CommandState(ID_FILE_RESTORE_BACKUP).first);
    Command(ID_FILE_RESTORE_BACKUP);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, wxString::Format(ResourceString(IDS_RESTORE_NONE), path));
    EXPECT_EQ(MainFrame()->GetDocumentManager()->GetDocumentsVector().size(), 2u);
}
} // namespace
