// The list control of the channel list: a virtual list that asks its owner
// for every cell, so 15,000 rows cost nothing to show.
#pragma once

#include <wx/listctrl.h>

#include <functional>

class CSortListCtrl : public wxListCtrl
{
public:
    using CellText = std::function<wxString(long row, long column)>;

    CSortListCtrl(wxWindow* parent, CellText cellText, long style);

protected:
    wxString OnGetItemText(long item, long column) const override;

private:
    CellText cellText;
};
