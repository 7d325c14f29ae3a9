// A report list that shows rows of texts held beside it, drawn on demand,
// so that a preview of 15,000 changes opens at once.
#pragma once

#include <wx/listctrl.h>

#include <vector>

class CTextRowsCtrl : public wxListCtrl
{
  public:
    // `columns` are the header texts.
    CTextRowsCtrl(wxWindow* parent, const wxArrayString& columns);

    void SetRows(std::vector<std::vector<wxString>> rows);
    const std::vector<std::vector<wxString>>& Rows() const { return rows; }

  protected:
    wxString OnGetItemText(long item, long column) const override;

  private:
    std::vector<std::vector<wxString>> rows;
};
