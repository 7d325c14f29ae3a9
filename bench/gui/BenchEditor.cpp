// The editor started inside a window benchmark with a full database open.
#include "bench/gui/BenchEditor.h"

#include "bench/FullDatabase.h"
#include "database/ChannelDatabase.h"
#include "database/DatabaseFile.h"
#include "database/SafeFile.h"
#include "document/MessageBox.h"
#include "app/Quellorin9750App.h"
#include "document/Quellorin9750Doc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"

#include <wx/config.h>
#include <wx/filename.h>
#include <wx/fileconf.h>

CBenchEditor::CBenchEditor()
{
    // CreateTempFileName makes a file; it is removed and its unique name reused as a folder that
    // only the owner can enter.
    folder = wxFileName::CreateTempFileName("quellorin-bench-");
    wxRemoveFile(folder);
    wxFileName::Mkdir(folder, 0700);
    // Set returns the store it replaces, which is deleted; the editor's settings then live in the
    // temporary folder, which the destructor removes.
    delete wxConfigBase::Set(new wxFileConfig("Quellorin9750", "Taverlin", folder + "/settings.conf",
                                              wxEmptyString, wxCONFIG_USE_LOCAL_FILE));
    // Nobody answers message boxes here.
    SetMessageHandler([](const wxMessageDialog&) { return static_cast<int>(wxNO); });

    CChannelDatabase full;
    FillFullDatabase(full);
    const wxString path = folder + "/full.cdb";
    // The generated database is written to disk and opened through the document manager, as a
    // user's file would be.
    WriteFileSafely(std::string(path.utf8_str()), StoreDatabase(full));

    wxGetApp().executablePath = wxString(QUELLORIN_BIN_DIR) + "/quellorin9750";
    // Returning here leaves document null, so Started() reports false.
    if (!wxGetApp().InitInstance())
        return;
    Flush();
    document = dynamic_cast<CQuellorin9750Doc*>(
        MainFrame()->GetDocumentManager()->CreateDocument(path, wxDOC_SILENT));
    Flush();
}

CBenchEditor::~CBenchEditor()
{
    // MainFrame can be null when InitInstance failed.
    if (CMainFrame* frame = MainFrame())
    {
        frame->GetDocumentManager()->Clear(true);
        frame->Destroy();
    }
    Flush();
    wxGetApp().ExitInstance();
    SetMessageHandler(nullptr);
    delete wxConfigBase::Set(nullptr);
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}

CChildFrame& CBenchEditor::Window() const
{
    return *MainFrame()->ActiveDocumentWindow();
}

void CBenchEditor::Flush()
{
    // Three rounds, because handling one event or idle pass can post more.
    for (int i = 0; i < 3; ++i)
    {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
        wxTheApp->Yield(true);
    }
}
