// The native Windows list control: it draws its rows itself, and its header
// is a native child that reports clicks and divider drags as list events.
#include "channellist/ListInnerWindows.h"

#include <wx/listctrl.h>

#include <windows.h>
#include <commctrl.h>

CListInnerWindows FindListInnerWindows(wxListCtrl& list)
{
    CListInnerWindows inner;
    inner.rows = &list;
    HWND header = ListView_GetHeader(static_cast<HWND>(list.GetHWND()));
    RECT rect;
    if (header && GetWindowRect(header, &rect))
        inner.rowsTop = rect.bottom - rect.top;
    return inner;
}

int HeaderUnscrolledX(const wxListCtrl&, int x)
{
    // The native header reports its clicks itself; no header window of the
    // toolkit's asks.
    return x;
}
