// The windows inside a list control that draw its header and its rows, and
// get their mouse: the toolkit's own list on GTK keeps two of its own, the
// native Windows list draws its rows itself and keeps its header native.
#pragma once

#include <functional>

class wxListCtrl;
class wxWindow;

struct CListInnerWindows
{
    // Null where the header is no window of the toolkit's (the native list
    // then sends its clicks as list events).
    wxWindow* header = nullptr;
    wxWindow* rows = nullptr;
    // Where the rows start in the rows' window: below a header drawn inside it.
    int rowsTop = 0;
};

CListInnerWindows FindListInnerWindows(wxListCtrl& list);

// A position in the header window counted from the first column, which
// may be scrolled out of sight to the left.
int HeaderUnscrolledX(const wxListCtrl& list, int x);

// What a native header does by itself that the list must hear of, in
// display positions: a column dragged to another place, and a divider
// double-clicked. The native header is kept from acting on its own, so that
// its columns stay in the order the list put them in. A header that is the
// toolkit's own window reports nothing here: its mouse is the list's to watch.
struct CNativeHeaderCalls
{
    std::function<void(int display, int newDisplay)> columnMoved;
    std::function<void(int display)> dividerDoubleClicked;
};
void HearNativeHeader(wxListCtrl& list, CNativeHeaderCalls calls);
