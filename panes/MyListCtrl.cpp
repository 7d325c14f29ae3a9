// The result list of the channel search pane.
#include "panes/MyListCtrl.h"

// Virtual report style keeps no rows in the control: the owner sets the row count, and every cell
// comes from cellText.
CMyListCtrl::CMyListCtrl(wxWindow* parent, wxWindowID id, CellText cellText)
    : wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_HRULES | wxLC_VRULES),
      cellText(std::move(cellText))
{
}

wxString CMyListCtrl::OnGetItemText(long item, long column) const
{
    // Without a callback every cell is blank.
    return cellText ? cellText(item, column) : wxString();
}
