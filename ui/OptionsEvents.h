// What the options sheet tells other windows while it is open.
#pragma once

#include <wx/event.h>

// To the main frame, from the application page's check buttons (the int is 1):
// a notice the main frame ignores, and the request to show or hide the status bar.
wxDECLARE_EVENT(UM_OPTIONS_NOTICE, wxCommandEvent);
wxDECLARE_EVENT(UM_TOGGLE_STATUS_BAR, wxCommandEvent);
// Posted to the channel list's and the tree's control: the colour settings
// changed; draw with them.
wxDECLARE_EVENT(UM_COLORS_CHANGED, wxCommandEvent);
