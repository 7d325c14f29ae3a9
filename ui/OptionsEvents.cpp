// What the options sheet tells other windows while it is open.
#include "ui/OptionsEvents.h"

wxDEFINE_EVENT(UM_OPTIONS_NOTICE, wxCommandEvent);
wxDEFINE_EVENT(UM_TOGGLE_STATUS_BAR, wxCommandEvent);
wxDEFINE_EVENT(UM_COLORS_CHANGED, wxCommandEvent);
