// The channels that stand twice, group by group, with the one each group
// keeps ticked (at first the one in a favourite list, else the first). A
// double click or the button keeps another one; OK deletes the others.
#pragma once

#include "database/Duplicates.h"

#include <wx/dialog.h>

#include <vector>

class CChannelDatabase;
class CTextRowsCtrl;
class wxListEvent;
class wxStaticText;

class CDuplicatesDlg : public wxDialog
{
  public:
    CDuplicatesDlg(wxWindow* parent, const CChannelDatabase& db,
                   std::vector<CDuplicateGroup> groups);

    const std::vector<CDuplicateGroup>& Groups() const { return groups; }
    CTextRowsCtrl* Members() const { return members; }
    // Keeps the channel of list row `row` in its group.
    void KeepRow(int row);
    wxString SummaryText() const;

  private:
    void ShowGroups();
    void OnKeepSelected(wxCommandEvent& event);
    void OnActivated(wxListEvent& event);

    const CChannelDatabase& db;
    std::vector<CDuplicateGroup> groups;
    // Group and member of each list row.
    std::vector<std::pair<size_t, size_t>> rowMembers;
    wxStaticText* summary = nullptr;
    CTextRowsCtrl* members = nullptr;
};
