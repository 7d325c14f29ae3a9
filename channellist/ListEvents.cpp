// What the channel list's control tells its view.
#include "channellist/ListEvents.h"

// The four event types the list's control sends its view. A favourites drop has its own event
// class so that the tree's favourite list travels with the event.
wxDEFINE_EVENT(UM_CENTER_SELECTION, wxCommandEvent);
wxDEFINE_EVENT(UM_LIST_KEY, wxCommandEvent);
wxDEFINE_EVENT(UM_LIST_CLICK, wxCommandEvent);
wxDEFINE_EVENT(UM_ADD_TO_FAVOURITES, CFavouritesDropEvent);

namespace
{
// ProcessEvent runs the target's handlers before returning, so they see the list as it is at the
// moment of sending. With a null target the event goes nowhere.
void Send(wxEvtHandler* target, wxEvent& event)
{
    if (target)
        target->ProcessEvent(event);
}
} // namespace

void SendCenterSelection(wxEvtHandler* target)
{
    wxCommandEvent event(UM_CENTER_SELECTION);
    Send(target, event);
}

void SendListKey(wxEvtHandler* target, int keyCode)
{
    wxCommandEvent event(UM_LIST_KEY);
    // The handler reads the key code back from the event's int.
    event.SetInt(keyCode);
    Send(target, event);
}

void SendListClick(wxEvtHandler* target, bool doubleClick)
{
    wxCommandEvent event(UM_LIST_CLICK);
    // 1 marks a double click, 0 a single one.
    event.SetInt(doubleClick ? 1 : 0);
    Send(target, event);
}

void SendAddToFavourites(wxEvtHandler* target, const CFavoritenInfo* favourites)
{
    CFavouritesDropEvent event(UM_ADD_TO_FAVOURITES, favourites);
    Send(target, event);
}
