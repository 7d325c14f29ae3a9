// The result list of the channel search pane: a virtual report list that
// asks its owner for every cell as it draws, so ten thousand results cost
// no more to show than three. The sorted column is shaded.
#pragma once

#include <wx/listctrl.h>

#include <functional>

class CMyListCtrl : public wxListCtrl
{
public:
    using CellText = std::function<wxString(long row, long column)>;

    CMyListCtrl(wxWindow* parent, wxWindowID id, CellText cellText);

    // The column drawn shaded; -1 for none.
    void ShadeColumn(int column);
    int ShadedColumn() const { return shadedColumn; }

protected:
    wxString OnGetItemText(long item, long column) const override;
    wxItemAttr* OnGetItemColumnAttr(long item, long column) const override;

private:
    CellText cellText;
    int shadedColumn = -1;
    mutable wxItemAttr shade;
};
