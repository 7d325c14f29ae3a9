// The real editor killed with SIGKILL after an edit: the next start offers
// the unsaved changes and restores exactly the tables the killed run had.
#include "AppFixture.h"
#include "ScratchFolder.h"

#include "database/DatabaseFile.h"
#include "database/Recovery.h"
#include "database/SafeFile.h"
#include "database/UserFolders.h"
#include "document/Quellorin9750Doc.h"
#include "frame/MainFrame.h"
#include "languages/ResourceIds.h"
#include "resources/BuiltinDatabase.h"

#include <wx/docview.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <utility>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace
{
class CrashRecovery : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        scratch = MakeScratchFolder("quellorin-crash");
        wxGetEnv("XDG_DATA_HOME", &dataHome);
    }
    void TearDown() override
    {
        if (editor > 0)
        {
            kill(editor, SIGKILL);
            waitpid(editor, nullptr, 0);
        }
        AppFixture::TearDown();
        wxSetEnv("XDG_DATA_HOME", dataHome);
        std::filesystem::remove_all(std::filesystem::u8path(scratch));
    }
    // Starts the editor on `file` with a home, settings and data folder of
    // its own, running `command` once it runs.
    void StartEditor(const std::string& file, int command)
    {
        const std::string home = JoinPath(scratch, "home");
        MakeFolders(home);
        // Made before the fork: between fork and exec the child of a
        // program with threads may only make system calls.
        const std::vector<std::pair<std::string, std::string>> own = {
            {"HOME", home},
            {"XDG_CONFIG_HOME", JoinPath(home, ".config")},
            {"XDG_DATA_HOME", JoinPath(scratch, "data")},
            {"QUELLORIN_RECOVERY_INTERVAL_MS", "200"},
            {"QUELLORIN_TEST_COMMAND", std::to_string(command)},
        };
        std::vector<std::string> entries;
        for (char** e = environ; *e; ++e)
        {
            const std::string entry = *e;
            bool replaced = false;
            for (const auto& o : own)
                replaced = replaced || entry.compare(0, o.first.size() + 1, o.first + "=") == 0;
            if (!replaced)
                entries.push_back(entry);
        }
        for (const auto& o : own)
            entries.push_back(o.first + "=" + o.second);
        std::vector<char*> env;
        for (std::string& e : entries)
            env.push_back(&e[0]);
        env.push_back(nullptr);
        std::string program = QUELLORIN_EDITOR, argument = file;
        char* argv[] = {&program[0], &argument[0], nullptr};
        editor = fork();
        ASSERT_GE(editor, 0);
        if (editor == 0)
        {
            execve(argv[0], argv, env.data());
            _exit(127);
        }
    }
    bool EditorRuns()
    {
        return editor > 0 && waitpid(editor, nullptr, WNOHANG) == 0;
    }

    std::string scratch;
    wxString dataHome;
    pid_t editor = -1;
};

TEST_F(CrashRecovery, TheNextStartOffersAndRestoresWhatTheKilledEditorHadUnsaved)
{
    // A file with an unused transponder: the edit removes it.
    CChannelDatabase db;
    LoadDatabase(BuiltinDatabaseData(), BuiltinDatabaseSize(), db);
    db.DeleteServicesOfTransponder(db.transponders.GetAt(db.services[0].TransponderIndex()));
    const std::string file = JoinPath(scratch, "channels.cdb");
    const std::vector<uint8_t> original = StoreDatabase(db);
    WriteFileSafely(file, original);
    // The tables as the editor has them after the edit: the file loaded.
    CChannelDatabase expected;
    LoadDatabase(original.data(), original.size(), expected);
    expected.RemoveUnusedTransponders();
    const std::vector<uint8_t> edited = BuildBody(expected);
    ASSERT_NE(edited, UnpackBody(original.data(), original.size()));

    const CRecoveryFolder folder(JoinPath(JoinPath(JoinPath(scratch, "data"), "Quellorin9750"), "recovery"));
    // A recovery file under its own name: while the write runs, the folder
    // holds only its temporary file.
    const auto written = [&folder] {
        for (const std::string& entry : FolderEntries(folder.Folder()))
            if (entry.size() > 7 && entry.compare(entry.size() - 7, 7, ".q9750r") == 0)
                return true;
        return false;
    };
    // Now and then a virtual display refuses a new client: the editor then
    // ends at once and is started again.
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        StartEditor(file, ID_REMOVE_UNUSED_TRANSPONDERS);
        // Generous: a loaded machine may take long to start a window program.
        const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(3);
        while (!written() && EditorRuns() && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (EditorRuns() || written())
            break;
        editor = -1;
    }
    ASSERT_TRUE(EditorRuns()) << "the editor ended by itself";
    ASSERT_TRUE(written()) << "no recovery file was written";
    ASSERT_EQ(kill(editor, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(editor, &status, 0), editor);
    editor = -1;
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(folder.Left().size(), 1u) << "the killed editor's file is offered";
    std::vector<uint8_t> onDisk = ReadWholeFile(file, DatabaseLayout::kMaxFileSize);
    EXPECT_EQ(onDisk, original) << "the file itself was never touched";

    // The next start, with the killed editor's data folder.
    wxSetEnv("XDG_DATA_HOME", wxString::FromUTF8(JoinPath(scratch, "data")));
    answers = {wxYES};
    ASSERT_TRUE(Start());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].text.Find(wxString::FromUTF8(file)), wxNOT_FOUND) << messages[0].text;
    const wxDocVector docs = MainFrame()->GetDocumentManager()->GetDocumentsVector();
    ASSERT_EQ(docs.size(), 1u);
    auto* doc = dynamic_cast<CQuellorin9750Doc*>(docs[0]);
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->GetFilename(), wxString::FromUTF8(file));
    EXPECT_EQ(BuildBody(doc->Db()), edited);
    ASSERT_TRUE(doc->Save());
    onDisk = ReadWholeFile(file, DatabaseLayout::kMaxFileSize);
    EXPECT_EQ(UnpackBody(onDisk.data(), onDisk.size()), edited);
    EXPECT_TRUE(folder.Left().empty());
}
} // namespace
