// What the channel list's control tells the view that owns it, and what the
// view's commands and its document window ask of it. Each is sent (handled
// at once) to the view's event handler.
#pragma once

#include <wx/event.h>

class CFavoritenInfo;

// Centre the selected row.
wxDECLARE_EVENT(UM_CENTER_SELECTION, wxCommandEvent);
// A key pressed in the list; the int is the key code (WXK_RETURN shows the
// properties, WXK_DELETE deletes, others are ignored).
wxDECLARE_EVENT(UM_LIST_KEY, wxCommandEvent);
// A click (int 0) or double click (int 1) in the list: the panes show the
// selected service.
wxDECLARE_EVENT(UM_LIST_CLICK, wxCommandEvent);

// Rows dropped on a favourite list of the tree: the selected services join it.
class CFavouritesDropEvent : public wxCommandEvent
{
  public:
    CFavouritesDropEvent(wxEventType type, const CFavoritenInfo* list)
        : wxCommandEvent(type), favourites(list)
    {
    }
    wxEvent* Clone() const override { return new CFavouritesDropEvent(*this); }

    const CFavoritenInfo* favourites;
};
wxDECLARE_EVENT(UM_ADD_TO_FAVOURITES, CFavouritesDropEvent);

// Sends the events to `target` (nothing without one).
void SendCenterSelection(wxEvtHandler* target);
void SendListKey(wxEvtHandler* target, int keyCode);
void SendListClick(wxEvtHandler* target, bool doubleClick);
void SendAddToFavourites(wxEvtHandler* target, const CFavoritenInfo* favourites);
