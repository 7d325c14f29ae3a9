// The list control of the channel list. In the details presentation it is
// virtual and asks its owner for every cell as it draws, so 15,000 rows
// cost nothing to show.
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
