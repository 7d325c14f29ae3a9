// The application: start-up with language and settings, the document
// template, the main window, and the settings written back at exit.
#include "app/Quellorin9750App.h"

#include "app/DocManager.h"
#include "app/RecoveryOffer.h"
#include "app/SettingsStore.h"
#include "app/ToolkitCatalog.h"
#include "exchange/ExchangeCommands.h"
#include "languages/Languages.h"
#include "document/MessageBox.h"
#include "document/Quellorin9750Doc.h"
#include "languages/Resources.h"
#include "document/Printouts.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "printing/Drucken.h"
#include "languages/LanguageLibrary.h"
#include "languages/WindowIds.h"
#include "options/AboutDlg.h"
#include "options/OptionsPropSheet.h"
#include "document/Settings.h"
#include "ui/ToolTips.h"
#include "tree/LeftView.h"

#include <wx/config.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>
#include <wx/tokenzr.h>
#include <wx/translation.h>

#include <cerrno>
#include <vector>

wxIMPLEMENT_APP_NO_MAIN(CQuellorin9750App);

namespace
{
// The parts of the document type string: window title, document name,
// new-file name, filter name, extension, file type id, file type name.
wxArrayString DocumentTypeFields()
{
    wxArrayString fields = wxStringTokenize(ResourceString(IDS_DOCUMENT_TYPE), "\n", wxTOKEN_RET_EMPTY_ALL);
    while (fields.size() < 7)
        fields.push_back(wxString());
    if (fields[4].empty())
        fields[4] = ".cdb";
    return fields;
}

// The file type's name in the open and save dialogs. The library's filter
// name may end in the pattern, as "Channel databases (*.cdb)"; the dialogs
// add the pattern themselves.
wxString FilterDescription(const wxString& filterName, const wxString& pattern)
{
    wxString name = filterName;
    name.Trim();
    if (name.EndsWith("(" + pattern + ")", &name))
        name.Trim();
    return name;
}

// Where the toolkit's own translations for `language` are looked for first.
wxString ToolkitCatalogPath(const wxString& programFolder, const wxString& language)
{
    return wxString::Format("%s/%s/LC_MESSAGES/wxstd-%d.%d.mo", ToolkitCatalogFolder(programFolder), language,
                            wxMAJOR_VERSION, wxMINOR_VERSION);
}
} // namespace

CQuellorin9750App::CQuellorin9750App()
{
    SetVendorName("Taverlin");
    SetAppName("Quellorin9750");
    SetAppDisplayName("Quellorin 9750");
    for (int command : {ID_LANGUAGE_ENGLISH, ID_LANGUAGE_GERMAN, ID_LANGUAGE_FRENCH, ID_LANGUAGE_GREEK})
    {
        Bind(wxEVT_MENU, &CQuellorin9750App::OnLanguage, this, WindowIdOf(command));
        Bind(wxEVT_UPDATE_UI, &CQuellorin9750App::OnUpdateLanguage, this, WindowIdOf(command));
    }
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
        // Over the window that asked for it: the main window or the options sheet.
        auto* asking = dynamic_cast<wxWindow*>(event.GetEventObject());
        CAboutDlg::Open(asking ? wxGetTopLevelParent(asking) : mainFrame);
    }, WindowIdOf(ID_APP_ABOUT));
    for (int command : {ID_OPTIONS, ID_OPTIONS_LIST})
    {
        Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
            COptionsPropSheet::Open(mainFrame, CommandIdOf(event.GetId()) == ID_OPTIONS_LIST
                                                   ? COptionsPropSheet::kConcretePage
                                                   : COptionsPropSheet::kResourcePage);
        }, WindowIdOf(command));
    }
    // A new document's tree view gets its document window.
    CLeftView::SetWindowMaker([](CQuellorin9750Doc* doc, CLeftView* treeView) -> wxWindow* {
        auto* main = dynamic_cast<wxAuiMDIParentFrame*>(wxTheApp->GetTopWindow());
        if (!main)
            return nullptr;
        auto* frame = new CChildFrame(doc, treeView, main);
        treeView->SetFrame(frame);
        frame->Show();
        // The new window has the focus: its first activation happened while
        // it was being made, before it could hear of it.
        frame->OnFocusGained();
        return frame;
    });
    SetPrintoutMaker([](IDocumentWindow& window) -> wxPrintout* { return CDrucken::Of(&window); });
    // The windows below reach the settings through these, not through the
    // application.
    UseSettings(&settings);
    SetToolTipSettingsSource([this](int& showToolTips, int& showToolTipDescr) {
        showToolTips = settings.showToolTips;
        showToolTipDescr = settings.showToolTipDescr;
    });
}

CQuellorin9750App::~CQuellorin9750App()
{
    UseSettings(nullptr);
    SetToolTipSettingsSource(nullptr);
}

void CQuellorin9750App::OnInitCmdLine(wxCmdLineParser& parser)
{
    wxApp::OnInitCmdLine(parser);
    parser.AddParam("channel database", wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL);
}

bool CQuellorin9750App::OnCmdLineParsed(wxCmdLineParser& parser)
{
    if (parser.GetParamCount() > 0)
        fileToOpen = parser.GetParam(0);
    return wxApp::OnCmdLineParsed(parser);
}

bool CQuellorin9750App::OnInit()
{
    if (!wxApp::OnInit())
        return false;
    return InitInstance();
}

int CQuellorin9750App::OnExit()
{
    ExitInstance();
    return wxApp::OnExit();
}

bool CQuellorin9750App::InitInstance()
{
    // The user's settings store; tests install a store of their own.
    if (!CAppSettings::Store())
        wxConfigBase::Set(CreateUserSettingsStore(GetAppName(), GetVendorName()));
    wxConfigBase& config = *CAppSettings::Store();

    runningLanguage = LanguageById(settings.Language()).library.languageId;
    if (!LoadLanguageLibrary() || !LoadToolkitTranslations())
        return false;

    settings.Load(config);

    docManager = new CDocManager;
    const wxArrayString type = DocumentTypeFields();
    const wxString extension = type[4].AfterFirst('.').empty() ? type[4] : type[4].AfterFirst('.');
    new wxDocTemplate(docManager,
                      FilterDescription(type[3].empty() ? type[1] : type[3], "*." + extension),
                      "*." + extension, wxEmptyString, extension, "Quellorin9750.Database",
                      "Quellorin9750.View", wxCLASSINFO(CQuellorin9750Doc), wxCLASSINFO(CLeftView));
    docManager->FileHistoryLoad(config);

    mainFrame = new CMainFrame(docManager);
    if (!mainFrame->Create())
    {
        delete mainFrame;
        mainFrame = nullptr;
        return false;
    }
    mainFrame->AttachCommands(std::make_unique<CExchangeCommands>(*mainFrame));
    SetTopWindow(mainFrame);

    if (!fileToOpen.empty())
    {
        const wxString path = wxFileName(fileToOpen).GetAbsolutePath();
        if (!docManager->CreateDocument(path, wxDOC_SILENT))
        {
            mainFrame->Destroy();
            mainFrame = nullptr;
            return false;
        }
    }
    mainFrame->Show();
    OfferRecoveryFiles(*docManager, mainFrame);
    RunTestCommand();
    return true;
}

void CQuellorin9750App::RunTestCommand()
{
    // For the tests that drive the real program from outside (the crash
    // test, the installed editor under wine): QUELLORIN_TEST_COMMAND=<id>[,<id>...]
    // runs those commands in turn once the program runs, as clicks on them
    // would.
    wxString text;
    if (!wxGetEnv("QUELLORIN_TEST_COMMAND", &text))
        return;
    std::vector<int> commands;
    for (const wxString& part : wxSplit(text, ','))
    {
        long command = 0;
        if (!part.ToLong(&command) || command <= 0)
            return;
        commands.push_back(static_cast<int>(command));
    }
    CallAfter([this, commands] {
        for (int command : commands)
        {
            if (!mainFrame)
                return;
            wxCommandEvent event(wxEVT_MENU, WindowIdOf(command));
            event.SetEventObject(mainFrame);
            mainFrame->ProcessWindowEvent(event);
        }
    });
}

bool CQuellorin9750App::LoadLanguageLibrary()
{
    if (executablePath.empty())
        executablePath = wxStandardPaths::Get().GetExecutablePath();
    const CLanguageInfo& language = LanguageById(runningLanguage);
    const wxString path = CLanguageLibrary::PathFor(executablePath, language.library.abbreviation);
    library = std::make_unique<CLanguageLibrary>();
    if (!library->Load(path))
    {
        // As the system would say: the file is missing, or it is no library.
        const int code = wxFileExists(path) ? 0xB : ENOENT;
        ShowMessage(wxString::Format("Failed to load language DLL!\n\nFile: %s\ndoes not exist\n\nCode: %x",
                                     path, code),
                    GetAppDisplayName(), wxOK | wxICON_ERROR);
        library.reset();
        return false;
    }
    SetLanguageLibrary(library.get());
    return true;
}

bool CQuellorin9750App::LoadToolkitTranslations()
{
    const CLanguageInfo& language = LanguageById(runningLanguage);
    if (!language.toolkitCatalog)
    {
        wxTranslations::Set(nullptr); // the toolkit's own English texts
        return true;
    }
    // Once for the program's run: the toolkit keeps every folder it is given.
    const wxString folder = ToolkitCatalogFolder(wxPathOnly(executablePath));
    static wxArrayString added;
    if (added.Index(folder) == wxNOT_FOUND)
    {
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(folder);
        added.Add(folder);
    }
    auto* translations = new wxTranslations;
    translations->SetLanguage(language.toolkitCatalog);
    if (!translations->AddStdCatalog())
    {
        delete translations;
        ShowMessage(wxString::Format("Failed to load MFC language DLL!\n\nFile: %s\ndoes not exist\n\nCode: %x",
                                     ToolkitCatalogPath(wxPathOnly(executablePath), language.toolkitCatalog), ENOENT),
                    GetAppDisplayName(), wxOK | wxICON_ERROR);
        return false;
    }
    wxTranslations::Set(translations);
    return true;
}

int CQuellorin9750App::ExitInstance()
{
    wxConfigBase* config = CAppSettings::Store();
    if (config && library)
    {
        settings.Save(*config);
        if (docManager)
            docManager->FileHistorySave(*config);
        config->Flush();
    }
    delete docManager;
    docManager = nullptr;
    mainFrame = nullptr;
    SetLanguageLibrary(nullptr);
    library.reset();
    return 0;
}

void CQuellorin9750App::OnLanguage(wxCommandEvent& event)
{
    const CLanguageInfo* chosen = LanguageByCommand(CommandIdOf(event.GetId()));
    if (!chosen || chosen->library.languageId == runningLanguage)
        return;
    ShowMessage(wxString::FromUTF8(chosen->restartMessage), GetAppDisplayName(), wxOK, mainFrame);
    settings.SetLanguage(chosen->library.languageId);
}

void CQuellorin9750App::OnUpdateLanguage(wxUpdateUIEvent& event)
{
    const CLanguageInfo* language = LanguageByCommand(CommandIdOf(event.GetId()));
    event.Check(language && language->library.languageId == runningLanguage);
}
