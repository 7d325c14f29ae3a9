// What the views ask of the main window. They send these up the window
// hierarchy from their own windows; the main frame handles them, so that
// neither the document nor its views need to know the frame.
#pragma once

#include <wx/event.h>

// The row count text for the status bar (the event's string).
wxDECLARE_EVENT(EVT_LIST_COUNT_TEXT, wxCommandEvent);

// The document's current records changed: the property panes show them.
// The event's int names a pane to show and activate as well.
wxDECLARE_EVENT(EVT_SHOW_PANES, wxCommandEvent);

enum PaneToActivate : int
{
    kActivateNoPane = 0,
    kActivateServicePane = 1,
    kActivateTransponderPane = 2,
    kActivateSatellitePane = 3,
};

// A report for the status bar's message field (the event's string).
wxDECLARE_EVENT(EVT_STATUS_MESSAGE, wxCommandEvent);

// The tables changed under the channel search pane's results: it searches
// again.
wxDECLARE_EVENT(EVT_REFRESH_SEARCH, wxCommandEvent);

// Sends a request from `window` up to the main frame.
void SendListCountText(wxWindow* window, const wxString& text);
void SendShowPanes(wxWindow* window, PaneToActivate activate = kActivateNoPane);
void SendStatusMessage(wxWindow* window, const wxString& text);
void SendRefreshSearch(wxWindow* window);
