// Starts and stops the editor for a test.
#include "AppFixture.h"

#include "database/SafeFile.h"
#include "document/MessageBox.h"
#include "document/Quellorin9750Doc.h"
#include "frame/MainFrame.h"
#include "languages/WindowIds.h"
#include "resources/BuiltinDatabase.h"

#include <wx/dialog.h>
#include <wx/dir.h>
#include <wx/docview.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

// Registered on construction, it sees each modal dialog while the fixture holds it.
class AppFixture::CDialogHook : public wxModalDialogHook
{
  public:
    explicit CDialogHook(AppFixture& fixture) : fixture(fixture) { Register(); }

  protected:
    int Enter(wxDialog* dialog) override
    {
        // A test that set dialogs answers each modal dialog with whatever that function returns;
        // without one, the dialog is a test failure and is cancelled so the test does not wait in
        // a modal loop.
        if (fixture.dialogs)
            return fixture.dialogs(*dialog);
        ADD_FAILURE() << "a modal dialog no test answers: " << dialog->GetTitle().utf8_str();
        return wxID_CANCEL;
    }

  private:
    AppFixture& fixture;
};

namespace
{
// The button bar that carries a command's button, or null.
wxRibbonButtonBar* ButtonBarOf(wxWindow* window, int windowId)
{
    // Depth first: a window is checked before its children, and the first button bar holding the
    // command's id is returned.
    if (auto* bar = wxDynamicCast(window, wxRibbonButtonBar); bar && bar->GetItemById(windowId))
        return bar;
    for (wxWindow* child : window->GetChildren())
    {
        if (wxRibbonButtonBar* bar = ButtonBarOf(child, windowId))
            return bar;
    }
    return nullptr;
}

void SendMouse(wxWindow* window, wxEventType type, const wxPoint& where)
{
    wxMouseEvent event(type);
    event.SetPosition(where);
    event.SetEventObject(window);
    // ProcessWindowEvent hands the event straight to the window's handlers, with no real mouse
    // involved.
    window->ProcessWindowEvent(event);
}
} // namespace

AppFixture::AppFixture() = default;
AppFixture::~AppFixture() = default;

void AppFixture::SetUp()
{
    // CreateTempFileName makes a file with a unique name; removing it and making a folder of that
    // name gives each test its own folder, readable only by its owner.
    tempDir = wxFileName::CreateTempFileName("quellorin-test-");
    wxRemoveFile(tempDir);
    wxFileName::Mkdir(tempDir, 0700);
    configPath = tempDir + "/settings.conf";
    // Set returns the previous config object, which is deleted here as the test's file config in
    // the temporary folder takes its place.
    delete wxConfigBase::Set(new wxFileConfig("Quellorin9750", "Taverlin", configPath, wxEmptyString,
                                              wxCONFIG_USE_LOCAL_FILE));
    SetMessageHandler(
        [this](const wxMessageDialog& box)
        {
            const long style = box.GetMessageDialogStyle();
            CShownMessage shown;
            shown.text = box.GetMessage();
            shown.style = style;
            // The labels are recorded as the box shows them: yes and no for a question, otherwise
            // OK, and cancel where present.
            if (style & wxYES_NO)
            {
                shown.yes = box.GetYesLabel();
                shown.no = box.GetNoLabel();
            }
            else
            {
                shown.ok = box.GetOKLabel();
            }
            if (style & wxCANCEL)
                shown.cancel = box.GetCancelLabel();
            messages.push_back(shown);
            // A box with neither yes/no nor cancel has only OK, so it gets OK without using up a
            // queued answer.
            if (!(style & (wxYES_NO | wxCANCEL)))
                return wxOK;
            // Queued answers are used in order; once they run out, answer applies to every further
            // question.
            if (answers.empty())
                return answer;
            const int next = answers.front();
            answers.pop_front();
            return next;
        });
    dialogHook = std::make_unique<CDialogHook>(*this);
    App().fileToOpen.clear();
    App().settings = CAppSettings();
    // These two settings are kept here and restored in TearDown, as the program's settings outlast
    // each test.
    favouritesNumbering = App().settings.favouritesNumbering;
    spareOption = App().settings.spareOption;
}

void AppFixture::TearDown()
{
    // Stop runs only if the program was started and not stopped already, since Stop clears
    // started.
    if (started)
        Stop();
    SetMessageHandler(nullptr);
    dialogHook.reset();
    App().settings.favouritesNumbering = favouritesNumbering;
    App().settings.spareOption = spareOption;
    // Set(nullptr) detaches the test's config and returns it for deletion before its folder is
    // removed.
    delete wxConfigBase::Set(nullptr);
    wxFileName::Rmdir(tempDir, wxPATH_RMDIR_RECURSIVE);
}

bool AppFixture::Start(const wxString& exeDir)
{
    // Without a folder given, the executable path points into the build's binary folder.
    App().executablePath = (exeDir.empty() ? wxString(QUELLORIN_BIN_DIR) : exeDir) + "/quellorin9750";
    started = App().InitInstance();
    Flush();
    return started;
}

void AppFixture::Stop()
{
    // Every question asked while closing, such as whether to save changes, is answered no.
    answer = wxNO;
    if (CMainFrame* frame = MainFrame())
    {
        // Documents are closed before the frame is destroyed, and the Flush after it lets the
        // pending destruction run before ExitInstance.
        frame->GetDocumentManager()->Clear(true);
        frame->Destroy();
    }
    Flush();
    App().ExitInstance();
    // Writes the config out, so StoredLong and the next Start read what the program stored on
    // exit.
    wxConfigBase::Get()->Flush();
    started = false;
}

long AppFixture::StoredLong(const wxString& key, long fallback)
{
    // The program's config is flushed and the file reread by a fresh config object, so the value
    // is what reached the file.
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
    // wxDOC_NEW makes an empty document, while OpenDocument uses wxDOC_SILENT to load a given path
    // without a file dialog.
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
    // Resource ids are mapped to window ids, since the frame's handlers are bound to the window
    // ids.
    wxCommandEvent event(wxEVT_MENU, WindowIdOf(id));
    event.SetEventObject(MainFrame());
    MainFrame()->ProcessWindowEvent(event);
    Flush();
}

bool AppFixture::ClickRibbon(int id)
{
    wxRibbonBar* ribbon = MainFrame() ? MainFrame()->Ribbon() : nullptr;
    wxRibbonButtonBar* bar = ribbon ? ButtonBarOf(ribbon, WindowIdOf(id)) : nullptr;
    if (!bar)
        return false;
    // The page tab first; the ribbon brings its buttons up to date when idle.
    for (wxWindow* w = bar; w && w != ribbon; w = w->GetParent())
    {
        if (auto* page = wxDynamicCast(w, wxRibbonPage))
            ribbon->SetActivePage(page);
    }
    Flush();
    auto* panel = wxDynamicCast(bar->GetParent(), wxRibbonPanel);
    // A collapsed panel shows only as one button, and a click on it brings up the pop-up that
    // holds the real buttons.
    const bool collapsed = panel && panel->IsMinimised();
    bool reached = false;
    // The handler only notes that a click for this id reached the bar and skips the event, so the
    // command's own handler still runs.
    auto seen = [&reached, id](wxRibbonButtonBarEvent& event)
    {
        reached = reached || event.GetId() == WindowIdOf(id);
        event.Skip();
    };
    // On a busy machine a collapsed panel's pop-up may show, or be laid out,
    // a little later than asked: a click that reached nothing is made again,
    // as a user would.
    for (int attempt = 0; attempt < 5 && !reached; ++attempt)
    {
        if (collapsed && !panel->GetExpandedPanel())
        {
            // A collapsed panel shows its buttons in a pop-up.
            SendMouse(panel, wxEVT_LEFT_DOWN, wxPoint(panel->GetSize().x / 2, panel->GetSize().y / 2));
            if (!FlushUntil([panel] { return panel->GetExpandedPanel() != nullptr; }))
                continue;
        }
        const wxRect rect = bar->GetItemRect(WindowIdOf(id));
        // Waits until the bar is on screen and the button's rect lies within it before clicking.
        FlushUntil([bar, rect] { return bar->IsShownOnScreen() && wxRect(bar->GetSize()).Contains(rect); });
        bar->Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, seen);
        // A point 8 pixels in from the button's top left corner, inside the button.
        const wxPoint middle = bar->GetItemRect(WindowIdOf(id)).GetPosition() + wxPoint(8, 8);
        SendMouse(bar, wxEVT_LEFT_DOWN, middle);
        SendMouse(bar, wxEVT_LEFT_UP, middle);
        // Unbound right after the click, so later clicks on the bar are not counted.
        bar->Unbind(wxEVT_RIBBONBUTTONBAR_CLICKED, seen);
        Flush();
    }
    return reached;
}

std::pair<bool, bool> AppFixture::CommandState(int id)
{
    wxUpdateUIEvent event(WindowIdOf(id));
    event.SetEventObject(MainFrame());
    MainFrame()->ProcessWindowEvent(event);
    // Enabled unless a handler disabled it, and checked only if a handler set it checked: with no
    // handler at all the result is enabled and unchecked.
    return {!event.GetSetEnabled() || event.GetEnabled(), event.GetSetChecked() && event.GetChecked()};
}

void AppFixture::Flush()
{
    // The windows also draw themselves, so that drawing faults show here.
    for (int i = 0; i < 5; ++i)
    {
        wxTheApp->ProcessPendingEvents();
        // ProcessIdle runs the idle handlers, where the ribbon brings its buttons up to date.
        wxTheApp->ProcessIdle();
        wxTheApp->Yield(true);
    }
}

bool AppFixture::FlushUntil(const std::function<bool()>& done, long milliseconds)
{
    Flush();
    const wxStopWatch waited;
    // Checks every 10 ms, flushing in between, for at most the given milliseconds; the final call
    // to done decides the result, so false means the condition never held.
    while (!done() && waited.Time() < milliseconds)
    {
        wxMilliSleep(10);
        Flush();
    }
    return done();
}

int AppFixture::ChooseFile(wxDialog& dialog, const wxString& path)
{
    auto* files = dynamic_cast<wxFileDialog*>(&dialog);
    if (!files)
    {
        ADD_FAILURE() << "a dialog other than a file dialog: " << dialog.GetTitle().utf8_str();
        return wxID_CANCEL;
    }
    files->SetPath(path);
    // The toolkit's file chooser takes the new folder in the background,
    // in its own time on a busy machine.
    FlushUntil([files, &path] { return files->GetPath() == path; }, 10000);
    EXPECT_EQ(files->GetPath(), path);
    // OK only if the chooser really shows the path; otherwise the dialog is cancelled, after the
    // EXPECT above has already recorded the failure.
    return files->GetPath() == path ? wxID_OK : wxID_CANCEL;
}

wxString AppFixture::TempPath(const wxString& name) const
{
    // The platform's own separator, as the program writes its paths.
    return tempDir + wxFILE_SEP_PATH + name;
}

void AppFixture::WriteBuiltinTo(const wxString& path) const
{
    // Writes the built-in database's bytes to a file so that tests can open it as a document.
    WriteFileSafely(std::string(path.utf8_str()),
                    std::vector<uint8_t>(BuiltinDatabaseData(), BuiltinDatabaseData() + BuiltinDatabaseSize()));
}
