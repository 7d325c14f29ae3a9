// The document manager, with the recent-file list of 15 entries.
#include "app/DocManager.h"

#include <wx/filehistory.h>
#include <wx/filename.h>

CDocManager::CDocManager()
{
    // The base class made its history before this class existed, so with
    // its own nine entries.
    delete m_fileHistory;
    m_fileHistory = OnCreateFileHistory();
    Bind(wxEVT_MENU, &CDocManager::OnLaterRecentFile, this, wxID_FILE9 + 1,
         wxID_FILE1 + kRecentFiles - 1);
}

wxFileHistory* CDocManager::OnCreateFileHistory()
{
    return new wxFileHistory(kRecentFiles, wxID_FILE1);
}

void CDocManager::OnLaterRecentFile(wxCommandEvent& event)
{
    const size_t n = static_cast<size_t>(event.GetId() - wxID_FILE1);
    if (n >= GetHistoryFilesCount())
        return;
    const wxString file = GetHistoryFile(n);
    if (!CreateDocument(file, wxDOC_SILENT))
        RemoveFileFromHistory(n);
}
