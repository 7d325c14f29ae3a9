// Restore an earlier version: the backups of the open file with their time
// and what each would change against the open document.
#pragma once

#include <wx/dialog.h>

#include <string>
#include <vector>

class wxListCtrl;

struct CBackupRow
{
    std::string path;
    wxString time;
    wxString changes;
};

class CRestoreBackupDlg : public wxDialog
{
  public:
    CRestoreBackupDlg(wxWindow* parent, const wxString& file, std::vector<CBackupRow> rows);

    const std::vector<CBackupRow>& Rows() const { return rows; }
    void Select(int index);
    // The chosen backup; -1 when none is selected.
    int Selected() const;

  private:
    std::vector<CBackupRow> rows;
    wxListCtrl* list = nullptr;
};

class CQuellorin9750Doc;
class wxDocManager;

// Lists the backups of `doc`'s file and opens the chosen one as a new
// unnamed document; the file and the open document stay as they are.
void RestoreEarlierVersion(wxWindow* parent, wxDocManager& manager, CQuellorin9750Doc& doc);
