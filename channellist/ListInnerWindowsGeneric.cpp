// The toolkit's own list control (GTK): its header and its rows are two
// inner windows it keeps in public implementation members; they are found
// among its children by what those members hold.
#include "channellist/ListInnerWindows.h"

#include <wx/listctrl.h>

namespace
{
wxWindow* ChildAt(wxWindow& parent, const void* inner)
{
    for (wxWindow* child : parent.GetChildren())
    {
        if (static_cast<const void*>(child) == inner)
            return child;
    }
    return nullptr;
}
} // namespace

CListInnerWindows FindListInnerWindows(wxListCtrl& list)
{
    CListInnerWindows inner;
    inner.header = ChildAt(list, list.m_headerWin);
    inner.rows = ChildAt(list, list.m_mainWin);
    if (!inner.rows)
        inner.rows = &list;
    return inner;
}

int HeaderUnscrolledX(const wxListCtrl& list, int x)
{
    return list.CalcUnscrolledPosition(wxPoint(x, 0)).x;
}

void HearNativeHeader(wxListCtrl&, CNativeHeaderCalls)
{
}
