// The document: one open channel database with its current selection.
#include "document/Quellorin9750Doc.h"

#include "database/ArchiveError.h"
#include "database/DatabaseFile.h"
#include "database/SafeFile.h"
#include "document/DocumentHints.h"
#include "document/MessageBox.h"
#include "languages/Resources.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "languages/WindowIds.h"
#include "panes/ChannelSucheDlg.h"
#include "resources/BuiltinDatabase.h"

#include <wx/app.h>
#include <wx/busyinfo.h>
#include <wx/utils.h>

wxIMPLEMENT_DYNAMIC_CLASS(CQuellorin9750Doc, wxDocument);

wxBEGIN_EVENT_TABLE(CQuellorin9750Doc, wxDocument)
    EVT_MENU(WindowIdOf(ID_STATISTICS), CQuellorin9750Doc::OnStatistics)
    EVT_MENU(WindowIdOf(ID_REMOVE_UNUSED_TRANSPONDERS), CQuellorin9750Doc::OnRemoveUnusedTransponders)
    EVT_MENU(WindowIdOf(ID_REMOVE_UNUSED_TRANSPONDERS_TREE), CQuellorin9750Doc::OnRemoveUnusedTransponders)
    EVT_UPDATE_UI(WindowIdOf(ID_STATISTICS), CQuellorin9750Doc::OnUpdateAlwaysEnabled)
    EVT_UPDATE_UI(WindowIdOf(ID_REMOVE_UNUSED_TRANSPONDERS), CQuellorin9750Doc::OnUpdateAlwaysEnabled)
    EVT_UPDATE_UI(WindowIdOf(ID_REMOVE_UNUSED_TRANSPONDERS_TREE), CQuellorin9750Doc::OnUpdateAlwaysEnabled)
wxEND_EVENT_TABLE()

namespace
{
void ShowError(int textId, const wxString& file, const std::string& reason)
{
    ShowMessage(wxString::Format(ResourceString(textId), file, wxString::FromUTF8(reason)),
                wxTheApp ? wxTheApp->GetAppDisplayName() : wxString("Quellorin 9750"),
                wxOK | wxICON_EXCLAMATION);
}
} // namespace

CQuellorin9750Doc::~CQuellorin9750Doc()
{
    // The panes must not keep showing records of this document.
    if (CMainFrame* frame = MainFrame())
        frame->ForgetDocument(this);
}

bool CQuellorin9750Doc::OnCreate(const wxString& path, long flags)
{
    if (!(flags & wxDOC_NEW))
    {
        if (!LoadFromFile(path))
            return false;
        loaded = true;
    }
    return wxDocument::OnCreate(path, flags);
}

bool CQuellorin9750Doc::LoadFromFile(const wxString& path)
{
    try
    {
        const std::vector<uint8_t> file =
            ReadWholeFile(std::string(path.utf8_str()), DatabaseLayout::kMaxFileSize);
        LoadDatabase(file.data(), file.size(), *this);
        if (HasShortTables(*this))
            ShowMessage(wxString::Format(ResourceString(IDS_SHORT_TABLES), path,
                                         satellites.GetCount(), transponders.GetCount(),
                                         networks.GetCount(), services.GetCount()),
                        wxTheApp ? wxTheApp->GetAppDisplayName() : wxString("Quellorin 9750"),
                        wxOK | wxICON_INFORMATION);
        return true;
    }
    catch (const CArchiveException& e)
    {
        ShowError(IDS_OPEN_REFUSED, path, e.what());
    }
    catch (const CFileException& e)
    {
        ShowError(IDS_OPEN_FAILED, path, e.what());
    }
    return false;
}

bool CQuellorin9750Doc::DoOpenDocument(const wxString& file)
{
    if (loaded)
        return true;
    // Reverting or reopening through the framework reads the file anew.
    return LoadFromFile(file);
}

bool CQuellorin9750Doc::OnNewDocument()
{
    if (!wxDocument::OnNewDocument())
        return false;
    try
    {
        LoadDatabase(BuiltinDatabaseData(), BuiltinDatabaseSize(), *this);
    }
    catch (const CArchiveException& e)
    {
        ShowError(IDS_OPEN_REFUSED, GetTitle(), e.what());
        return false;
    }
    Modify(false);
    UpdateAllViews();
    return true;
}

bool CQuellorin9750Doc::DoSaveDocument(const wxString& file)
{
    try
    {
        WriteFileSafely(std::string(file.utf8_str()), StoreDatabase(*this));
        return true;
    }
    catch (const CArchiveException& e)
    {
        ShowError(IDS_SAVE_REFUSED, file, e.what());
    }
    catch (const CFileException& e)
    {
        ShowError(IDS_SAVE_FAILED, file, e.what());
    }
    return false;
}

bool CQuellorin9750Doc::OnSaveModified()
{
    if (!IsModified())
        return true;
    const int answer =
        ShowMessage(wxString::Format(ResourceString(IDS_ASK_TO_SAVE), GetUserReadableName()),
                    wxTheApp->GetAppDisplayName(), wxYES_NO | wxCANCEL | wxICON_QUESTION,
                    GetDocumentWindow());
    if (answer == wxNO)
    {
        Modify(false);
        return true;
    }
    if (answer == wxYES)
        return Save();
    return false;
}

void CQuellorin9750Doc::SendHint(int number, void* record, wxView* sender)
{
    CDocHint hint(number, record);
    UpdateAllViews(sender, &hint);
}

int CQuellorin9750Doc::CurrentListKind() const
{
    CMainFrame* frame = MainFrame();
    CChildFrame* child = frame ? frame->ActiveDocumentWindow() : nullptr;
    return child ? child->ListKind() : kRadioList;
}

void CQuellorin9750Doc::AttachSearchPane()
{
    CMainFrame* frame = MainFrame();
    if (!frame)
        return;
    frame->SearchPane().Attach(&services, &satellites, CurrentListKind());
}

void CQuellorin9750Doc::RemoveUnusedTranspondersAndUpdate()
{
    {
        wxBusyCursor wait;
        RemoveUnusedTransponders();
        SendHint(kHintTranspondersRemoved);
    }
    SendHint(kHintRemoveUnusedDone);
}

void CQuellorin9750Doc::OnRemoveUnusedTransponders(wxCommandEvent&)
{
    RemoveUnusedTranspondersAndUpdate();
}

void CQuellorin9750Doc::OnUpdateAlwaysEnabled(wxUpdateUIEvent& event)
{
    event.Enable(true);
}

void CQuellorin9750Doc::OnStatistics(wxCommandEvent&)
{
    const CStatisticsFigures f = StatisticsFigures();
    ShowMessage(wxString::Format(ResourceString(IDS_STATISTICS_FIGURES), f.tvServices, f.radioServices,
                                 f.transponders, f.satellites, f.scrambledTv, f.scrambledRadio),
                GetUserReadableName(), wxOK | wxICON_INFORMATION, GetDocumentWindow());
}
