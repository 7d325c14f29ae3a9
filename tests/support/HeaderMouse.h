// The mouse on a list's header as the user works it: on the toolkit's own
// header window (GTK) or on the native header (Windows), at header
// positions counted from the left edge of the first column.
#pragma once

class CSortListCtrl;

enum class HeaderButton
{
    press,
    dragTo,
    release,
    doubleClick,
};

void HeaderMouse(CSortListCtrl& list, HeaderButton what, int x);
