// The list control of the channel list.
#include "channellist/SortListCtrl.h"

CSortListCtrl::CSortListCtrl(wxWindow* parent, CellText cellText, long style)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style),
      cellText(std::move(cellText))
{
}

wxString CSortListCtrl::OnGetItemText(long item, long column) const
{
    return cellText(item, column);
}
