// Starts and stops the editor for a test.
#include "AppFixture.h"

#include "database/SafeFile.h"
#include "document/MessageBox.h"
#include "document/Quellorin9750Doc.h"
#include "frame/MainFrame.h"
#include "languages/WindowIds.h"
#include "resources/BuiltinDatabase.h"

#include <wx/dir.h>
#include <wx/docview.h>
#include <wx/filefn.h>
#include <wx/filename.h>

void AppFixture::SetUp()
{
    tempDir = wxFileName::CreateTempFileName("quellorin-test-");
    wxRemoveFile(tempDir);
    wxFileName::Mkdir(tempDir, 0700);
    configPath = tempDir + "/settings.conf";
    delete wxConfigBase::Set(new wxFileConfig("Quellorin9750", "Taverlin", configPath, wxEmptyString,
                                              wxCONFIG_USE_LOCAL_FILE));
    SetMessageHandler([this](const wxString& text, const wxString&, long style) {
        messages.push_back({text, style});
        return (style & (wxYES_NO | wxCANCEL)) ? answer : wxOK;
    });
    App().fileToOpen.clear();
    App().settings = CAppSettings();
}

void AppFixture::TearDown()
{
    if (started)
        Stop();
    SetMessageHandler(nullptr);
    delete wxConfigBase::Set(nullptr);
    wxFileName::Rmdir(tempDir, wxPATH_RMDIR_RECURSIVE);
}

bool AppFixture::Start(const wxString& exeDir)
{
    App().executablePath = (exeDir.empty() ? wxString(QUELLORIN_BIN_DIR) : exeDir) + "/quellorin9750";
    started = App().InitInstance();
    Flush();
    return started;
}

void AppFixture::Stop()
{
    answer = wxNO;
    if (CMainFrame* frame = MainFrame())
    {
        frame->GetDocumentManager()->Clear(true);
        frame->Destroy();
    }
    Flush();
    App().ExitInstance();
    wxConfigBase::Get()->Flush();
    started = false;
}

long AppFixture::StoredLong(const wxString& key, long fallback)
{
    wxConfigBase::Get()->Flush();
    wxFileConfig reread("Quellorin9750", "Taverlin", configPath, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    return reread.ReadLong(key, fallback);
}

void AppFixture::Store(const wxString& key, long value)
{
    wxConfigBase::Get()->Write(key, value);
    wxConfigBase::Get()->Flush();
}

CQuellorin9750Doc* AppFixture::NewDocument()
{
    auto* doc = dynamic_cast<CQuellorin9750Doc*>(MainFrame()->GetDocumentManager()->CreateDocument("", wxDOC_NEW));
    Flush();
    return doc;
}

CQuellorin9750Doc* AppFixture::OpenDocument(const wxString& path)
{
    auto* doc = dynamic_cast<CQuellorin9750Doc*>(MainFrame()->GetDocumentManager()->CreateDocument(path, wxDOC_SILENT));
    Flush();
    return doc;
}

void AppFixture::Command(int id)
{
    wxCommandEvent event(wxEVT_MENU, WindowIdOf(id));
    event.SetEventObject(MainFrame());
    MainFrame()->ProcessWindowEvent(event);
    Flush();
}

std::pair<bool, bool> AppFixture::CommandState(int id)
{
    wxUpdateUIEvent event(WindowIdOf(id));
    event.SetEventObject(MainFrame());
    MainFrame()->ProcessWindowEvent(event);
    return {!event.GetSetEnabled() || event.GetEnabled(), event.GetSetChecked() && event.GetChecked()};
}

void AppFixture::Flush()
{
    // The windows also draw themselves, so that drawing faults show here.
    for (int i = 0; i < 5; ++i)
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        wxTheApp->Yield(true);
    }
}

wxString AppFixture::TempPath(const wxString& name) const
{
    return tempDir + "/" + name;
}

void AppFixture::WriteBuiltinTo(const wxString& path) const
{
    WriteFileSafely(std::string(path.utf8_str()),
                    std::vector<uint8_t>(BuiltinDatabaseData(), BuiltinDatabaseData() + BuiltinDatabaseSize()));
}
