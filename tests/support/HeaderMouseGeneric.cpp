// The toolkit's own header is a window of its own: its mouse events go to it.
#include "HeaderMouse.h"

#include "channellist/SortListCtrl.h"

void HeaderMouse(CSortListCtrl& list, HeaderButton what, int x)
{
    static const wxEventType kTypes[] = {wxEVT_LEFT_DOWN, wxEVT_MOTION, wxEVT_LEFT_UP,
                                         wxEVT_LEFT_DCLICK};
    wxWindow* header = list.Header();
    wxMouseEvent event(kTypes[static_cast<int>(what)]);
    event.m_x = x;
    event.m_y = 5;
    event.SetLeftDown(what == HeaderButton::press || what == HeaderButton::dragTo);
    event.SetEventObject(header);
    header->ProcessWindowEvent(event);
}
