// What the views ask of the main window.
#include "document/ViewRequests.h"

#include <wx/window.h>

// Each Send function builds a command event carrying the sending window's id and object and
// processes it at once on that window's own handler. Command events that stay unhandled travel on
// to parent windows, which is how these reach the frame.
wxDEFINE_EVENT(EVT_LIST_COUNT_TEXT, wxCommandEvent);
wxDEFINE_EVENT(EVT_SHOW_PANES, wxCommandEvent);
wxDEFINE_EVENT(EVT_STATUS_MESSAGE, wxCommandEvent);
wxDEFINE_EVENT(EVT_REFRESH_SEARCH, wxCommandEvent);

void SendListCountText(wxWindow* window, const wxString& text)
{
    // A null window sends nothing, so a view may call these before it has a window.
    if (!window)
        return;
    wxCommandEvent event(EVT_LIST_COUNT_TEXT, window->GetId());
    event.SetEventObject(window);
    event.SetString(text);
    window->GetEventHandler()->ProcessEvent(event);
}

void SendShowPanes(wxWindow* window, PaneToActivate activate)
{
    if (!window)
        return;
    wxCommandEvent event(EVT_SHOW_PANES, window->GetId());
    event.SetEventObject(window);
    // The pane travels as the event's int; with kActivateNoPane (0) no pane is activated.
    event.SetInt(activate);
    window->GetEventHandler()->ProcessEvent(event);
}

void SendStatusMessage(wxWindow* window, const wxString& text)
{
    if (!window)
        return;
    wxCommandEvent event(EVT_STATUS_MESSAGE, window->GetId());
    event.SetEventObject(window);
    event.SetString(text);
    window->GetEventHandler()->ProcessEvent(event);
}

// This request carries no string or int; its type alone is the message.
void SendRefreshSearch(wxWindow* window)
{
    if (!window)
        return;
    wxCommandEvent event(EVT_REFRESH_SEARCH, window->GetId());
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}
