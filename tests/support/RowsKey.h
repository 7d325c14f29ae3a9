// A key pressed on the list's rows as the user presses it: on the toolkit's
// own rows window (GTK) a key event; the native Windows list makes its list
// key event only from the system's own key message, so it gets that.
#pragma once

class wxWindow;

void PressKeyOnRows(wxWindow& rows, int keyCode);
