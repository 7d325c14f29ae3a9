// What the channel list shows when it has no rows: its background and the
// language library's text 106, centred and wrapped.
#pragma once

#include <wx/gdicmn.h>

class wxDC;

void DrawEmptyListText(wxDC& dc, const wxRect& client, int top);
