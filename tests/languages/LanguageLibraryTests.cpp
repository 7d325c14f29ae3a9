// Tests of the four language libraries as the program finds them beside itself, and of the
// loader that reads them.
#include "languages/LanguageLibrary.h"
#include "languages/ResourceIds.h"
#include "languages/WindowIds.h"

#include <gtest/gtest.h>

#include <wx/arrstr.h>
#include <wx/artprov.h>
#include <wx/dialog.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/stdpaths.h>
#include <wx/xml/xml.h>

#include <iterator>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

// Names the language in test output.
void PrintTo(const LanguageEntry& language, std::ostream* out)
{
    *out << language.abbreviation;
}

namespace
{
// Where the program looks: its own path without extension + abbreviation + ".xrc". The
// tests run from the program's folder, so they stand in for the program file there.
wxString InstalledLibraryPath(const char* abbreviation)
{
    // Keeps the executable's folder but replaces its file name, so PathFor adds the abbreviation
    // to "quellorin9750".
    wxFileName program(wxStandardPaths::Get().GetExecutablePath());
    program.SetFullName("quellorin9750");
    return CLanguageLibrary::PathFor(program.GetFullPath(), abbreviation);
}

// A file that lives as long as the test that writes it.
class CTempFile
{
  public:
    // CreateTempFileName creates the file with a unique name. Opening it with "wb" and writing the
    // content keeps the bytes exactly as given.
    explicit CTempFile(const std::string& content)
        : m_path(wxFileName::CreateTempFileName("quellorin-language"))
    {
        wxFFile file(m_path, "wb");
        file.Write(content.data(), content.size());
    }
    // The destructor removes the file even when a failed ASSERT ends the test early.
    ~CTempFile() { wxRemoveFile(m_path); }
    const wxString& Path() const { return m_path; }

  private:
    wxString m_path;
};

// Wraps body in the XML declaration and the XRC resource element, so a test only writes the
// objects themselves.
std::string Xrc(const std::string& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">\n" +
           body + "</resource>\n";
}

// Command ids of the ribbon's buttons, one list per button bar, in page and panel order.
void CollectButtonBars(const wxWindow& window, std::vector<std::vector<int>>& bars)
{
    for (const wxWindow* child : window.GetChildren())
    {
        // A button bar is recorded and not searched further; any other window is searched
        // recursively. Either way the order of GetChildren is kept.
        if (const auto* buttonBar = wxDynamicCast(child, wxRibbonButtonBar))
        {
            std::vector<int> commands;
            for (size_t i = 0; i < buttonBar->GetButtonCount(); ++i)
                commands.push_back(CommandIdOf(buttonBar->GetItemId(buttonBar->GetItem(i))));
            bars.push_back(commands);
        }
        else
        {
            CollectButtonBars(*child, bars);
        }
    }
}

// The ribbon of `library`, built in a frame of its own.
std::vector<std::vector<int>> RibbonButtonBars(CLanguageLibrary& library)
{
    std::vector<std::vector<int>> bars;
    // The frame has no parent and is released with Destroy, which takes the ribbon built inside it
    // along.
    auto* frame = new wxFrame(nullptr, wxID_ANY, "ribbon");
    if (wxRibbonBar* ribbon = library.LoadRibbon(frame))
    {
        for (size_t page = 0; page < ribbon->GetPageCount(); ++page)
            CollectButtonBars(*ribbon->GetPage(page), bars);
    }
    frame->Destroy();
    return bars;
}

// The entries of a menu as text: command ids, "|" for separators, submenus in braces,
// with "c" after checkable and "r" after radio entries.
std::string MenuLayout(const wxMenu& menu)
{
    std::string layout;
    for (const wxMenuItem* item : menu.GetMenuItems())
    {
        // Entries are joined with commas. For example, a separator, checkable command 101 and a
        // submenu holding 102 give "|,101c,{102}".
        if (!layout.empty())
            layout += ',';
        if (item->IsSeparator())
            layout += '|';
        else if (item->IsSubMenu())
            layout += '{' + MenuLayout(*item->GetSubMenu()) + '}';
        else
            layout += std::to_string(CommandIdOf(item->GetId())) + (item->IsRadio()       ? "r"
                                                                    : item->IsCheckable() ? "c"
                                                                                          : "");
    }
    return layout;
}

class InstalledLibrary : public ::testing::TestWithParam<LanguageEntry>
{
  protected:
    void SetUp() override
    {
        // SetUp asserts, so a missing library for one language fails that language's tests before
        // their bodies run.
        ASSERT_TRUE(library.Load(InstalledLibraryPath(GetParam().abbreviation))) << library.Path();
    }

    CLanguageLibrary library;
};

TEST_P(InstalledLibrary, HasAFinishedTextForEveryStringTheProgramAsksFor)
{
    for (const int id : kRequiredStringIds)
    {
        const wxString text = library.String(id);
        EXPECT_FALSE(text.empty()) << "string " << id;
        // A literal backslash followed by n means an escape was left unconverted. String must also
        // equal Text read as UTF-8.
        EXPECT_EQ(wxNOT_FOUND, text.Find("\\n")) << "unconverted line break in string " << id;
        EXPECT_EQ(text, wxString::FromUTF8(library.Text(id))) << "string " << id;
    }
}

TEST_P(InstalledLibrary, HasEveryTextOfTheChannelListExchange)
{
    for (const int id : kExchangeStringIds)
    {
        const wxString text = library.String(id);
        EXPECT_FALSE(text.empty()) << "string " << id;
        EXPECT_EQ(wxNOT_FOUND, text.Find("\\n")) << "unconverted line break in string " << id;
    }
    // Each kind of finding has its text.
    EXPECT_FALSE(library.String(IDS_FINDING_FIRST + 7).empty());
}

TEST_P(InstalledLibrary, DescribesTheChannelDatabaseInItsDocumentTypeString)
{
    // The string is split at newlines with no escape character. It must have exactly
    // kDocumentTypeFieldCount fields, and the filter name field must mention *.cdb.
    const wxArrayString fields = wxSplit(library.String(IDS_DOCUMENT_TYPE), '\n', '\0');
    ASSERT_EQ(static_cast<size_t>(kDocumentTypeFieldCount), fields.size());
    EXPECT_EQ(kDocumentExtension, fields[kDocumentTypeExtensionField]);
    EXPECT_EQ(kDocumentFileTypeId, fields[kDocumentTypeFileTypeIdField]);
    EXPECT_NE(wxNOT_FOUND, fields[kDocumentTypeFilterNameField].Find("*.cdb"));
}

TEST_P(InstalledLibrary, PopupMenusCarryTheirCommandsWhereTheProgramExpectsThem)
{
    for (const PopupMenuRequirement& requirement : kPopupMenus)
    {
        SCOPED_TRACE(::testing::Message() << "popup menu " << requirement.menuId);
        const std::unique_ptr<wxMenu> popup(library.LoadPopupMenu(requirement.menuId));
        ASSERT_NE(nullptr, popup);
        for (const MenuEntry& entry : requirement.entries)
        {
            SCOPED_TRACE(::testing::Message() << "command " << entry.commandId);
            const wxMenu* menu = popup.get();
            // kTopLevel means the entry sits in the popup itself. Otherwise submenu is the
            // position, in the popup, of the item that holds the submenu.
            if (entry.submenu != kTopLevel)
            {
                ASSERT_LT(static_cast<size_t>(entry.submenu), popup->GetMenuItemCount());
                menu = popup->FindItemByPosition(entry.submenu)->GetSubMenu();
                ASSERT_NE(nullptr, menu);
            }
            // kAnyPosition only asks that the command be somewhere in that menu, found through its
            // window id.
            if (entry.position == kAnyPosition)
            {
                EXPECT_NE(nullptr, menu->FindItem(WindowIdOf(entry.commandId)));
                continue;
            }
            ASSERT_LT(static_cast<size_t>(entry.position), menu->GetMenuItemCount());
            const wxMenuItem* item = menu->FindItemByPosition(entry.position);
            if (entry.commandId == kSeparator)
                EXPECT_TRUE(item->IsSeparator()) << "position " << entry.position;
            else
                EXPECT_EQ(entry.commandId, CommandIdOf(item->GetId()))
                    << "position " << entry.position;
        }
    }
}

TEST_P(InstalledLibrary, DialogTemplatesCarryTheControlsTheProgramFills)
{
    for (const DialogRequirement& requirement : kDialogTemplates)
    {
        SCOPED_TRACE(::testing::Message() << "dialog " << requirement.dialogId);
        wxDialog dialog;
        // The dialog is created from the template with no parent, and its title must not be empty.
        ASSERT_TRUE(library.LoadDialog(&dialog, nullptr, requirement.dialogId));
        EXPECT_FALSE(dialog.GetTitle().empty());
        for (const int control : requirement.controls)
        {
            // A placeholder shows its id only once the program's own window takes its place.
            if (!dialog.FindWindow(control))
                library.AttachPlaceholder(control, new wxPanel(&dialog), &dialog);
            EXPECT_NE(nullptr, dialog.FindWindow(control)) << "control " << control;
        }
    }
}

TEST_P(InstalledLibrary, RibbonBuiltInAFrameOffersEveryCommand)
{
    const std::vector<std::vector<int>> bars = RibbonButtonBars(library);
    ASSERT_FALSE(bars.empty());
    std::set<int> offered;
    for (const std::vector<int>& bar : bars)
        offered.insert(bar.begin(), bar.end());
    for (const int command : kRibbonCommands)
        EXPECT_EQ(1u, offered.count(command)) << "command " << command;
}

// The ribbon's art provider falls back to a "missing image" picture, so a misspelt stock
// id would go unnoticed on screen; each button must name a picture that exists.
void CollectRibbonPictures(const wxXmlNode& node, std::vector<wxString>& stockIds,
                           int& buttonsWithoutPicture)
{
    for (const wxXmlNode* child = node.GetChildren(); child; child = child->GetNext())
    {
        if (child->GetName() == "object" && child->GetAttribute("class") == "button")
        {
            // Looks for the first bitmap element among the button's children. A button with no
            // bitmap, or with a bitmap that has no stock_id, is counted as lacking a picture.
            const wxXmlNode* picture = child->GetChildren();
            while (picture && picture->GetName() != "bitmap")
                picture = picture->GetNext();
            if (picture && picture->HasAttribute("stock_id"))
                stockIds.push_back(picture->GetAttribute("stock_id"));
            else
                ++buttonsWithoutPicture;
        }
        // Every child is searched recursively, buttons included, so objects at any depth are
        // reached.
        CollectRibbonPictures(*child, stockIds, buttonsWithoutPicture);
    }
}

TEST_P(InstalledLibrary, EveryRibbonButtonNamesAnExistingStockPicture)
{
    wxXmlDocument document;
    ASSERT_TRUE(document.Load(library.Path()));
    std::vector<wxString> stockIds;
    int buttonsWithoutPicture = 0;
    // Dialog button sizers have "button" objects too: only the ribbon's count.
    for (const wxXmlNode* node = document.GetRoot()->GetChildren(); node; node = node->GetNext())
    {
        // Only top-level objects of class wxRibbonBar are searched.
        if (node->GetName() == "object" && node->GetAttribute("class") == "wxRibbonBar")
            CollectRibbonPictures(*node, stockIds, buttonsWithoutPicture);
    }

    EXPECT_EQ(0, buttonsWithoutPicture);
    EXPECT_FALSE(stockIds.empty());
    // wxArtProvider::GetBitmap gives an invalid bitmap for a stock id that no provider knows, so
    // IsOk catches a misspelt id.
    for (const wxString& stockId : stockIds)
        EXPECT_TRUE(wxArtProvider::GetBitmap(stockId, wxART_TOOLBAR, wxSize(32, 32)).IsOk())
            << stockId;
}

// Each instance is named after its language's abbreviation.
INSTANTIATE_TEST_SUITE_P(AllLanguages, InstalledLibrary, ::testing::ValuesIn(kLanguageLibraries),
                         [](const ::testing::TestParamInfo<LanguageEntry>& info)
                         { return std::string(info.param.abbreviation); });

TEST(InstalledLibraries, AllFourHaveTheSameStringsMenusAndRibbon)
{
    CLanguageLibrary english;
    ASSERT_TRUE(english.Load(InstalledLibraryPath("ENU")));
    for (const LanguageEntry& language : kLanguageLibraries)
    {
        SCOPED_TRACE(language.abbreviation);
        CLanguageLibrary translated;
        ASSERT_TRUE(translated.Load(InstalledLibraryPath(language.abbreviation)));
        // The English library is the reference. Every language must have the same set of string
        // ids, the same menu layouts including check and radio kinds, and the same ribbon command
        // lists in the same order.
        EXPECT_EQ(english.StringIds(), translated.StringIds());
        for (const PopupMenuRequirement& requirement : kPopupMenus)
        {
            const std::unique_ptr<wxMenu> expected(english.LoadPopupMenu(requirement.menuId));
            const std::unique_ptr<wxMenu> actual(translated.LoadPopupMenu(requirement.menuId));
            ASSERT_TRUE(expected && actual) << "popup menu " << requirement.menuId;
            EXPECT_EQ(MenuLayout(*expected), MenuLayout(*actual))
                << "popup menu " << requirement.menuId;
        }
        EXPECT_EQ(RibbonButtonBars(english), RibbonButtonBars(translated));
    }
}

TEST(LanguageLibraryPath, IsTheProgramPathWithoutExtensionPlusAbbreviation)
{
    struct Case
    {
        const char* program;
        const char* abbreviation;
        const char* library;
    };
    // Only the last extension is dropped: "editor.tar.gz" gives "editor.tar", then "FRA", then
    // ".xrc". A dot in a folder name, as in "q.1", stays.
    const Case cases[] = {
        {"/opt/q/quellorin9750", "DEU", "/opt/q/quellorin9750DEU.xrc"},
        {"/opt/q/editor.bin", "DEU", "/opt/q/editorDEU.xrc"},
        {"/opt/q.1/quellorin9750", "ELL", "/opt/q.1/quellorin9750ELL.xrc"},
        {"/opt/q/editor.tar.gz", "FRA", "/opt/q/editor.tarFRA.xrc"},
        {"editor.exe", "ENU", "editorENU.xrc"},
    };
    for (const Case& c : cases)
    {
        // Windows writes the same folders with its own separator.
        wxString library = CLanguageLibrary::PathFor(c.program, c.abbreviation);
        library.Replace("\\", "/");
        EXPECT_EQ(c.library, library) << c.program;
    }
}

TEST(LanguageLibraryLoad, RefusesAFileThatIsNoLanguageLibraryAndKeepsNothing)
{
    const CTempFile notXml("Derari 9750 channels\n");
    const CTempFile otherRoot("<?xml version=\"1.0\"?><channels/>\n");
    const CTempFile noStringTable(
        Xrc("<object class=\"wxMenu\" name=\"311\"><object class=\"separator\"/></object>\n"));
    // A path beside an existing file, with nothing at the path itself.
    const wxString missing = notXml.Path() + ".missing";
    const wxString paths[] = {missing, notXml.Path(), otherRoot.Path(), noStringTable.Path()};

    for (const wxString& path : paths)
    {
        CLanguageLibrary library;
        // A good library is loaded first, so the checks show that a failed Load clears it rather
        // than keeping it. Path still reports the path that was tried.
        ASSERT_TRUE(library.Load(InstalledLibraryPath("ENU")));
        EXPECT_FALSE(library.Load(path)) << path;
        EXPECT_EQ(path, library.Path());
        EXPECT_FALSE(library.IsLoaded());
        EXPECT_TRUE(library.String(IDS_LIST_KIND_TV).empty());
        EXPECT_EQ(nullptr, library.LoadPopupMenu(IDR_POPUP_CHANNEL_LIST));
    }
}

TEST(LanguageLibraryLoad, TurnsTheWrittenEscapesIntoCharacters)
{
    struct Case
    {
        int id;
        const char* written; // as it stands in the file
        const char* text;    // as the program gets it
    };
    const Case cases[] = {
        {1, R"(Line\nbreak)", "Line\nbreak"},
        {2, R"(Column\tstop)", "Column\tstop"},
        {3, R"(C:\\files\\)", "C:\\files\\"},
        {4, R"(Kept \x as written\)", "Kept \\x as written\\"},
        {5, "Fish &amp; chips &lt;3", "Fish & chips <3"},
        {6, "Κανάλια ραδιοφώνου", "Κανάλια ραδιοφώνου"},
    };
    // The id "x7" is not a number. The count at the end expects exactly the six numbered strings,
    // so this entry must be skipped.
    std::string table = "<object class=\"StringTable\" name=\"STRINGTABLE\">\n"
                        "<string id=\"x7\">not numbered</string>\n";
    for (const Case& c : cases)
        table += "<string id=\"" + std::to_string(c.id) + "\">" + c.written + "</string>\n";
    const CTempFile file(Xrc(table + "</object>\n"));

    CLanguageLibrary library;
    ASSERT_TRUE(library.Load(file.Path()));
    for (const Case& c : cases)
        EXPECT_EQ(c.text, library.Text(c.id)) << c.written;
    EXPECT_EQ(static_cast<size_t>(std::size(cases)), library.StringIds().size());
}

TEST(WindowIds, EveryCommandHasAMenuUsableWindowIdOfItsOwn)
{
    // The set holds the ribbon commands plus every non-separator popup entry. A command that
    // appears in several menus is checked once.
    std::set<int> commands(std::begin(kRibbonCommands), std::end(kRibbonCommands));
    for (const PopupMenuRequirement& requirement : kPopupMenus)
    {
        for (const MenuEntry& entry : requirement.entries)
        {
            if (entry.commandId != kSeparator)
                commands.insert(entry.commandId);
        }
    }

    std::set<int> windowIds;
    for (const int command : commands)
    {
        const int windowId = WindowIdOf(command);
        // Each window id must lie between 0 and 0x7FFE, map back to its own command, and differ
        // from every other command's window id.
        EXPECT_TRUE(windowId >= 0 && windowId < 0x7FFF) << command << " -> " << windowId;
        EXPECT_EQ(command, CommandIdOf(windowId)) << command << " -> " << windowId;
        EXPECT_TRUE(windowIds.insert(windowId).second) << command << " -> " << windowId;
    }
}
} // namespace
