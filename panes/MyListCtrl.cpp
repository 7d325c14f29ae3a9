// The result list of the channel search pane.
#include "panes/MyListCtrl.h"

CMyListCtrl::CMyListCtrl(wxWindow* parent, wxWindowID id, CellText cellText)
    : wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_HRULES | wxLC_VRULES),
      cellText(std::move(cellText))
{
}

void CMyListCtrl::ShadeColumn(int column)
{
    shadedColumn = column;
    // A shade a little darker than the list's own background, whatever
    // the theme makes of it.
    shade.SetBackgroundColour(GetBackgroundColour().ChangeLightness(94));
    Refresh();
}

wxString CMyListCtrl::OnGetItemText(long item, long column) const
{
    return cellText ? cellText(item, column) : wxString();
}

wxItemAttr* CMyListCtrl::OnGetItemColumnAttr(long, long column) const
{
    return column == shadedColumn ? &shade : nullptr;
}
