/*
 * Sends one key-down event straight to the handlers of the rows window.
 */
#include "RowsKey.h"

#include <wx/event.h>
#include <wx/window.h>

void PressKeyOnRows(wxWindow& rows, int keyCode)
{
    wxKeyEvent key(wxEVT_KEY_DOWN);
    key.m_keyCode = keyCode;
    key.SetEventObject(&rows);
    rows.ProcessWindowEvent(key);
}
