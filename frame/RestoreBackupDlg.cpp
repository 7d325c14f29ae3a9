// Restore an earlier version of the open file from its backups.
#include "frame/RestoreBackupDlg.h"

#include "database/ArchiveError.h"
#include "database/Backups.h"
#include "database/ChangeReport.h"
#include "database/DatabaseFile.h"
#include "database/SafeFile.h"
#include "document/ErrorReasons.h"
#include "document/MessageBox.h"
#include "document/Quellorin9750Doc.h"
#include "languages/ResourceIds.h"
#include "languages/Resources.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/docview.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/utils.h>

// The dialog keeps its own copy of the rows, moved in here. List row i shows rows[i], so the index
// Selected() returns also indexes Rows().
CRestoreBackupDlg::CRestoreBackupDlg(wxWindow* parent, const wxString& file,
                                     std::vector<CBackupRow> backups)
    : wxDialog(parent, wxID_ANY,
               wxString::Format(ResourceString(IDS_RESTORE_TITLE), wxFileNameFromPath(file)),
               wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      rows(std::move(backups))
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    list = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(640, 260)),
                          wxLC_REPORT | wxLC_SINGLE_SEL);
    // One resource string holds both column titles, separated by '|'. If a title is missing, its
    // column header is left empty instead of reading past the array.
    const wxArrayString columns = wxSplit(ResourceString(IDS_RESTORE_COLUMNS), '|', '\0');
    list->AppendColumn(columns.size() > 0 ? columns[0] : wxString(), wxLIST_FORMAT_LEFT,
                       FromDIP(150));
    list->AppendColumn(columns.size() > 1 ? columns[1] : wxString(), wxLIST_FORMAT_LEFT,
                       FromDIP(470));
    // Rows go into the list in the order given, so list position i stays matched to rows[i].
    // RestoreEarlierVersion relies on this when it indexes its own vector with Selected().
    for (size_t i = 0; i < rows.size(); ++i)
    {
        const long row = list->InsertItem(static_cast<long>(i), rows[i].time);
        list->SetItem(row, 1, rows[i].changes);
    }
    sizer->Add(list, 1, wxEXPAND | wxALL, FromDIP(10));

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* open = new wxButton(this, wxID_OK, ResourceString(IDS_RESTORE_OPEN));
    auto* cancel = new wxButton(this, wxID_CANCEL, ButtonLabel(wxID_CANCEL));
    buttons->AddStretchSpacer();
    buttons->Add(open, 0, wxRIGHT, FromDIP(8));
    buttons->Add(cancel);
    sizer->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
    SetSizerAndFit(sizer);
    open->SetDefault();
    // Open is enabled only while a row is selected, and this is checked again on every UI update.
    open->Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(Selected() >= 0); });
    // Activating a row (double click or Enter) closes the dialog just as Open does.
    list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) { EndModal(wxID_OK); });
    // The first backup is preselected so Open works at once. With no rows nothing is selected and
    // Open stays disabled.
    if (!rows.empty())
        Select(0);
    CentreOnParent();
}

void CRestoreBackupDlg::Select(int index)
{
    // Passing both bits in the value and the mask makes the row both selected and focused.
    list->SetItemState(index, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                       wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

int CRestoreBackupDlg::Selected() const
{
    // The search starts before the first item (-1) and returns the first selected one. It also
    // returns -1 when nothing is selected.
    return static_cast<int>(list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED));
}

namespace
{
// What opening the backup would change against the open document.
wxString ChangesOf(const std::string& path, const CChannelDatabase& open)
{
    // A backup that cannot be read or loaded gets a reason in its row instead of aborting the
    // list. One damaged backup therefore does not hide the others.
    try
    {
        // The read is capped at the database's maximum file size before the file is loaded.
        const std::vector<uint8_t> file = ReadWholeFile(path, DatabaseLayout::kMaxFileSize);
        CChannelDatabase backup;
        LoadDatabase(file.data(), file.size(), backup);
        return wxString::FromUTF8(ReportSummary(CompareDatabases(open, backup)));
    }
    catch (const std::exception& e)
    {
        return wxString::Format(ResourceString(IDS_RESTORE_UNREADABLE), ReasonText(e.what()));
    }
}
} // namespace

void RestoreEarlierVersion(wxWindow* parent, wxDocManager& manager, CQuellorin9750Doc& doc)
{
    const wxString file = doc.GetFilename();
    std::vector<CBackupRow> rows;
    {
        // Each backup is loaded and compared: twenty take a moment.
        wxBusyCursor wait;
        // Each backup of the file is read in full and compared with the open document while the
        // busy cursor shows.
        for (const CBackup& backup : CBackupFolder().List(std::string(file.utf8_str())))
            rows.push_back({backup.path, wxString::FromUTF8(LocalTimeText(backup.time)),
                            ChangesOf(backup.path, doc.Db())});
    }
    // A fixed name stands in when no application object exists.
    const wxString appName = wxTheApp ? wxTheApp->GetAppDisplayName() : wxString("Quellorin 9750");
    if (rows.empty())
    {
        ShowMessage(wxString::Format(ResourceString(IDS_RESTORE_NONE), file), appName,
                    wxOK | wxICON_INFORMATION, parent);
        return;
    }
    // rows is passed by value, so the dialog gets a copy. The local vector stays valid for
    // indexing after the dialog closes.
    CRestoreBackupDlg dialog(parent, file, rows);
    // Cancel, closing the dialog, or OK without a selection all return with nothing opened.
    if (dialog.ShowModal() != wxID_OK || dialog.Selected() < 0)
        return;
    const CBackupRow& chosen = rows[static_cast<size_t>(dialog.Selected())];
    // The chosen backup opens into a newly created, unnamed document. If the manager makes some
    // other kind of document, the cast yields null and nothing is restored.
    auto* restored =
        dynamic_cast<CQuellorin9750Doc*>(manager.CreateDocument(wxString(), wxDOC_NEW));
    // The new document's name is the file's name followed by the backup's time in parentheses.
    if (restored)
        restored->RestoreFrom(wxString::FromUTF8(chosen.path),
                              wxFileNameFromPath(file) + " (" + chosen.time + ")");
}
