// A report list of texts drawn on demand.
#include "exchange/TextRowsCtrl.h"

CTextRowsCtrl::CTextRowsCtrl(wxWindow* parent, const wxArrayString& columns)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxSize(640, 300),
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL)
{
    // The last column is 320 pixels wide and the others 150; for example, three headers give 150,
    // 150 and 320.
    for (size_t i = 0; i < columns.size(); ++i)
        AppendColumn(columns[i], wxLIST_FORMAT_LEFT, i + 1 == columns.size() ? 320 : 150);
}

void CTextRowsCtrl::SetRows(std::vector<std::vector<wxString>> newRows)
{
    rows = std::move(newRows);
    // In a virtual list the item count alone decides how many rows exist; the texts are asked for
    // through OnGetItemText as rows are drawn.
    SetItemCount(static_cast<long>(rows.size()));
    Refresh();
}

wxString CTextRowsCtrl::OnGetItemText(long item, long column) const
{
    // An item or column out of range gives an empty text, so a row shorter than the header shows
    // blanks.
    if (item < 0 || static_cast<size_t>(item) >= rows.size())
        return wxString();
    const std::vector<wxString>& row = rows[static_cast<size_t>(item)];
    return column >= 0 && static_cast<size_t>(column) < row.size()
               ? row[static_cast<size_t>(column)]
               : wxString();
}
