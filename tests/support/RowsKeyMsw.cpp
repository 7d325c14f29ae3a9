#include "RowsKey.h"

#include <wx/defs.h>
#include <wx/window.h>

#include <windows.h>

void PressKeyOnRows(wxWindow& rows, int keyCode)
{
    // The keys the tests press; letters and digits are their own virtual keys.
    WPARAM virtualKey = static_cast<WPARAM>(keyCode);
    if (keyCode == WXK_RETURN)
        virtualKey = VK_RETURN;
    else if (keyCode == WXK_DELETE)
        virtualKey = VK_DELETE;
    else if (keyCode == WXK_ESCAPE)
        virtualKey = VK_ESCAPE;
    const HWND window = static_cast<HWND>(rows.GetHandle());
    // Repeat count 1; the release also marks the key as down before.
    SendMessageW(window, WM_KEYDOWN, virtualKey, 1);
    SendMessageW(window, WM_KEYUP, virtualKey, 0xC0000001);
}
