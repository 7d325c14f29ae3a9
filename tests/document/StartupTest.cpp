// Start-up, language choice and the settings written at exit.
#include "AppFixture.h"

#include "document/Quellorin9750Doc.h"
#include "languages/Resources.h"
#include "frame/MainFrame.h"
#include "languages/LanguageLibrary.h"
#include "languages/ResourceIds.h"

#include <wx/filename.h>
#include <wx/toplevel.h>
#include <wx/translation.h>

#include <fstream>

namespace
{
using Startup = AppFixture;

// Starts the application under the fixture, with stored settings prepared in advance, and checks
// what start-up does. It covers which language file is loaded and what happens when it is missing,
// how the language commands store a choice and ask for a restart, and which settings Stop writes
// back and how they are kept in range. It also covers how a file named on the command line is
// opened, or, when damaged, ends start-up with no window left. Values are prepared with Store
// before Start and read back with StoredLong after Stop.
TEST_F(Startup, MissingLanguageLibraryEndsStartupWithoutWindow)
{
    // Start is given the temp folder, which holds no language file, so the English file is looked
    // for there and not found.
    EXPECT_FALSE(Start(tempDir));
    ASSERT_EQ(messages.size(), 1u);
    // The expected text names the missing file's full path and ends with code 2.
    EXPECT_EQ(messages[0].text, "Failed to load language DLL!\n\nFile: " +
                                    TempPath("quellorin9750ENU.xrc") + "\ndoes not exist\n\nCode: 2");
    EXPECT_TRUE(messages[0].style & wxICON_ERROR);
    EXPECT_EQ(MainFrame(), nullptr);
    // Start leaves no top-level window of any kind behind, not just no main frame.
    EXPECT_TRUE(wxTopLevelWindows.empty());
}

TEST_F(Startup, UnsupportedStoredLanguageRunsEnglish)
{
    // 16 is a stored language with no library, so start-up falls back to 9, the language of the
    // English file, and shows no message.
    Store("Language/ActiveLanguage", 16);
    ASSERT_TRUE(Start());
    EXPECT_EQ(App().RunningLanguage(), 9);
    EXPECT_TRUE(LanguageLibrary()->Path().EndsWith("quellorin9750ENU.xrc"));
    EXPECT_TRUE(messages.empty());
    ASSERT_NE(MainFrame(), nullptr);
    EXPECT_EQ(MainFrame()->GetDocumentManager()->GetDocumentsVector().size(), 0u)
        << "no file named: no document";
}

TEST_F(Startup, GermanLibraryAndToolkitTranslations)
{
    // 7 selects the German library, and the toolkit's own catalog is loaded as well, as its
    // translation of Cancel shows.
    Store("Language/ActiveLanguage", 7);
    ASSERT_TRUE(Start());
    EXPECT_EQ(App().RunningLanguage(), 7);
    EXPECT_TRUE(LanguageLibrary()->Path().EndsWith("quellorin9750DEU.xrc"));
    EXPECT_NE(ResourceString(IDS_LIST_KIND_TV), "");
    ASSERT_NE(wxTranslations::Get(), nullptr) << "the toolkit's own German texts";
    EXPECT_EQ(wxGetTranslation("Cancel"), "Abbrechen");
}

TEST_F(Startup, LanguageCommandsStoreAndShowRestartMessage)
{
    ASSERT_TRUE(Start());
    // The second member of CommandState is the menu item's check mark.
    EXPECT_TRUE(CommandState(ID_LANGUAGE_ENGLISH).second);
    EXPECT_FALSE(CommandState(ID_LANGUAGE_GERMAN).second);

    Command(ID_LANGUAGE_ENGLISH);
    EXPECT_TRUE(messages.empty()) << "the running language: nothing to do";
    // Choosing the running language stores nothing: -1 is what StoredLong gives for a key never
    // written, as with FavoritenTextFarbe below.
    EXPECT_EQ(StoredLong("Language/ActiveLanguage"), -1);

    Command(ID_LANGUAGE_GERMAN);
    // A different language stores its number and shows the restart message, written in the chosen
    // language and without an icon.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, wxString::FromUTF8("Beenden Sie das Programm und starten Sie es erneut um "
                                                   "die neuen Spracheinstellungen zu übernehmen."));
    EXPECT_EQ(messages[0].style & wxICON_MASK, 0);
    EXPECT_EQ(StoredLong("Language/ActiveLanguage"), 7);
    EXPECT_TRUE(CommandState(ID_LANGUAGE_ENGLISH).second) << "the check stays until a restart";

    // Choosing English after German shows no new message and leaves 7 stored, because the choice
    // is compared with the running language, not with the stored one.
    Command(ID_LANGUAGE_ENGLISH);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(StoredLong("Language/ActiveLanguage"), 7);

    const struct
    {
        int command;
        int stored;
        const char* message;
    } others[] = {
        {ID_LANGUAGE_FRENCH, 12, "Redémarrer le programme pour activer la nouvelle langue."},
        {ID_LANGUAGE_GREEK, 8, "Επανεκκινήστε το πρόγραμμα για να ενεργοποιήσετε τη νέα επιλογή της γλώσσας."},
    };
    // Each further language stores its own number and shows its own restart text as the newest
    // message.
    for (const auto& o : others)
    {
        Command(o.command);
        EXPECT_EQ(messages.back().text, wxString::FromUTF8(o.message));
        EXPECT_EQ(StoredLong("Language/ActiveLanguage"), o.stored);
    }
}

TEST_F(Startup, SettingsWrittenAtExit)
{
    // 0x35496A is stored as one number and read as red 0x35, green 0x49, blue 0x6A; TreeTextColor
    // is written back in the same layout.
    Store("Einstellungen/ChannelBackColor", 0x35496A);
    Store("Workspace/SatelliteOrder", 0);
    ASSERT_TRUE(Start());
    EXPECT_EQ(App().settings.channelBackColor, wxColour(0x35, 0x49, 0x6A));
    EXPECT_EQ(App().settings.satelliteOrder, 0);
    EXPECT_EQ(App().settings.treeBackColor, wxColour(0xBC, 0xC7, 0xD8)) << "default";

    App().settings.listWidth = 300;
    App().settings.treeTextColor = wxColour(0x12, 0x34, 0x56);
    App().settings.satelliteOnlyActive = 0;
    Stop();
    // 300 lies outside 50..250 and is written as 100, while 250, at the limit, is kept, as the
    // second start below shows.
    EXPECT_EQ(StoredLong("Workspace/ListWidth"), 100) << "outside 50..250";
    EXPECT_EQ(StoredLong("Einstellungen/TreeTextColor"), 0x123456);
    EXPECT_EQ(StoredLong("Einstellungen/ChannelBackColor"), 0x35496A);
    EXPECT_EQ(StoredLong("Workspace/SatelliteOnlyAcitve"), 0);
    EXPECT_EQ(StoredLong("Workspace/SatelliteOrder"), 0);
    EXPECT_EQ(StoredLong("Einstellungen/FavoritenTextFarbe"), -1) << "read only, never written";

    ASSERT_TRUE(Start());
    App().settings.listWidth = 250;
    Stop();
    EXPECT_EQ(StoredLong("Workspace/ListWidth"), 250);
}

TEST_F(Startup, DamagedFileOnCommandLineEndsTheProgram)
{
    const wxString bad = TempPath("damaged.cdb");
    std::ofstream(std::string(bad.utf8_str()), std::ios::binary) << "not a channel database at all";
    // The file is named before Start, as a command-line argument would be.
    App().fileToOpen = bad;
    EXPECT_FALSE(Start());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.Contains(bad));
    EXPECT_EQ(MainFrame(), nullptr);
    // Windows closed during start-up are deleted later by the event loop, so Flush runs before the
    // check.
    Flush();
    EXPECT_TRUE(wxTopLevelWindows.empty());
}

TEST_F(Startup, FileOnCommandLineIsOpened)
{
    const wxString path = TempPath("channels.cdb");
    WriteBuiltinTo(path);
    App().fileToOpen = path;
    ASSERT_TRUE(Start());
    const auto docs = MainFrame()->GetDocumentManager()->GetDocumentsVector();
    ASSERT_EQ(docs.size(), 1u);
    EXPECT_EQ(docs[0]->GetFilename(), path);
    EXPECT_FALSE(docs[0]->IsModified());
    EXPECT_TRUE(messages.empty());
}
} // namespace
