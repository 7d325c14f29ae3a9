// The result list of the channel search pane: a virtual report list that
// asks its owner for every cell as it draws, so ten thousand results cost
// no more to show than three.
#pragma once

#include <wx/listctrl.h>

#include <functional>

class CMyListCtrl : public wxListCtrl
{
public:
    using CellText = std::function<wxString(long row, long column)>;

    CMyListCtrl(wxWindow* parent, wxWindowID id, CellText cellText);

protected:
    wxString OnGetItemText(long item, long column) const override;

private:
    CellText cellText;
};
