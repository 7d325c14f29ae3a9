// The findings of Tools > Check database, one line each; a click on one
// selects its record: a channel in the list, a transponder or satellite in
// the tree. It stays open beside the document window it checked.
#pragma once

#include "database/Validate.h"

#include <wx/dialog.h>

#include <vector>

class IDocumentWindow;
class IMainWindow;
class CTextRowsCtrl;
class wxListEvent;

class CCheckFindingsDlg : public wxDialog
{
  public:
    // The window's name, for finding it.
    static constexpr const char* kName = "checkFindings";

    CCheckFindingsDlg(IMainWindow& frame, IDocumentWindow* window, std::vector<CFinding> findings);

    const std::vector<CFinding>& Findings() const { return findings; }
    CTextRowsCtrl* List() const { return list; }
    // Selects the record of finding `row` in its document window.
    void SelectFinding(int row);

  private:
    void OnSelected(wxListEvent& event);

    IMainWindow& frame;
    // Compared with the active one only: it may have closed since the check.
    IDocumentWindow* window;
    std::vector<CFinding> findings;
    CTextRowsCtrl* list = nullptr;
};
