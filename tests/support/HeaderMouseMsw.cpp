// The native header gets the messages the mouse would send it. It takes
// presses only on what shows of it, so a column out of sight is scrolled
// into view first, as the user would.
#include "HeaderMouse.h"

#include "channellist/SortListCtrl.h"

#include <windows.h>
#include <commctrl.h>

void HeaderMouse(CSortListCtrl& list, HeaderButton what, int x)
{
    static constexpr UINT kMessages[] = {WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP,
                                         WM_LBUTTONDBLCLK};
    const HWND rows = static_cast<HWND>(list.GetHWND());
    const HWND header = ListView_GetHeader(rows);
    if (what == HeaderButton::press || what == HeaderButton::doubleClick)
    {
        RECT shown;
        GetClientRect(rows, &shown);
        POINT at{x, 5};
        MapWindowPoints(header, rows, &at, 1);
        if (at.x < 0 || at.x >= shown.right)
            ListView_Scroll(rows, at.x - shown.right / 2, 0);
    }
    const WPARAM buttons = what == HeaderButton::release ? 0 : MK_LBUTTON;
    SendMessageW(header, kMessages[static_cast<int>(what)], buttons, MAKELPARAM(x, 5));
}
