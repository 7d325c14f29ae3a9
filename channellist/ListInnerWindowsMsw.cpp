// The native Windows list control: it draws its rows itself, and its header
// is a native child that reports clicks and divider drags as list events.
// Column drags and divider double-clicks it would carry out by itself; they
// are taken from its notifications to the list instead.
#include "channellist/ListInnerWindows.h"

#include <wx/listctrl.h>

#include <windows.h>
#include <commctrl.h>

#include <memory>

namespace
{
constexpr UINT_PTR kHeaderSubclassId = 0x9750;

struct CHeaderHearing
{
    wxListCtrl* list;
    CNativeHeaderCalls calls;
};

// The place a header item shows at.
int DisplayOfItem(HWND header, int item)
{
    HDITEMW hd{};
    hd.mask = HDI_ORDER;
    return Header_GetItem(header, item, &hd) ? hd.iOrder : item;
}

LRESULT CALLBACK ListWithHeader(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                DWORD_PTR data)
{
    CHeaderHearing& hearing = *reinterpret_cast<CHeaderHearing*>(data);
    if (message == WM_NOTIFY)
    {
        const NMHDR& from = *reinterpret_cast<const NMHDR*>(lParam);
        const HWND header = ListView_GetHeader(window);
        if (from.hwndFrom == header && header)
        {
            const NMHEADERW& notified = *reinterpret_cast<const NMHEADERW*>(lParam);
            if (from.code == HDN_ENDDRAG && notified.pitem && (notified.pitem->mask & HDI_ORDER))
            {
                // The list puts its columns back itself, in its stored order;
                // the header must not move them first. Its items change only
                // after the header has finished with the mouse.
                const int display = DisplayOfItem(header, notified.iItem);
                const int newDisplay = notified.pitem->iOrder;
                if (newDisplay >= 0 && newDisplay != display && hearing.calls.columnMoved)
                {
                    auto moved = hearing.calls.columnMoved;
                    hearing.list->CallAfter([moved, display, newDisplay]
                                            { moved(display, newDisplay); });
                }
                return TRUE;
            }
            if ((from.code == HDN_DIVIDERDBLCLICKW || from.code == HDN_DIVIDERDBLCLICKA) &&
                hearing.calls.dividerDoubleClicked)
            {
                hearing.calls.dividerDoubleClicked(DisplayOfItem(header, notified.iItem));
                return 0;
            }
        }
    }
    else if (message == WM_NCDESTROY)
    {
        RemoveWindowSubclass(window, ListWithHeader, kHeaderSubclassId);
        delete &hearing;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}
} // namespace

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

void HearNativeHeader(wxListCtrl& list, CNativeHeaderCalls calls)
{
    const HWND window = static_cast<HWND>(list.GetHWND());
    // Columns are dragged by their headers (the toolkit may leave it off).
    ListView_SetExtendedListViewStyleEx(window, LVS_EX_HEADERDRAGDROP, LVS_EX_HEADERDRAGDROP);
    auto hearing = std::make_unique<CHeaderHearing>(CHeaderHearing{&list, std::move(calls)});
    if (SetWindowSubclass(window, ListWithHeader, kHeaderSubclassId,
                          reinterpret_cast<DWORD_PTR>(hearing.get())))
        hearing.release();
}
