// The application: start-up with language and settings, the document
// template, the main window, and the settings written back at exit.
#pragma once

#include "document/AppSettings.h"

#include <wx/app.h>
#include <wx/cmdline.h>

#include <memory>

class CLanguageLibrary;
class CMainFrame;
class wxDocManager;

class CQuellorin9750App : public wxApp
{
public:
    CQuellorin9750App();
    ~CQuellorin9750App() override;

    bool OnInit() override;
    int OnExit() override;
    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;

    // Start-up after the command line was parsed: false ends the program.
    bool InitInstance();
    // Writes the settings back and releases what start-up made.
    int ExitInstance();

    CMainFrame* MainFrame() const { return mainFrame; }
    int RunningLanguage() const { return runningLanguage; }

    // The settings the views and option pages read and change at run time
    // (through Settings(), which start-up points here).
    CAppSettings settings;

    // Where start-up looks for the language libraries: the program's own
    // path unless set (tests point it at the build folder).
    wxString executablePath;
    // The file named on the command line, if any.
    wxString fileToOpen;

private:
    // Runs the commands QUELLORIN_TEST_COMMAND names, for the tests that
    // drive the real program.
    void RunTestCommand();
    void OnLanguage(wxCommandEvent& event);
    void OnUpdateLanguage(wxUpdateUIEvent& event);
    bool LoadLanguageLibrary();
    bool LoadToolkitTranslations();

    int runningLanguage = 9;
    std::unique_ptr<CLanguageLibrary> library;
    wxDocManager* docManager = nullptr;
    CMainFrame* mainFrame = nullptr;
};

wxDECLARE_APP(CQuellorin9750App);
