// Every message box of the editor goes through here, so that tests can
// answer them instead of a user.
#pragma once

#include <functional>

#include <wx/string.h>

class wxWindow;

// Shows a message box and returns wxOK, wxYES, wxNO or wxCANCEL, as
// wxMessageBox does.
int ShowMessage(const wxString& text, const wxString& caption, long style, wxWindow* parent = nullptr);

using MessageHandler = std::function<int(const wxString& text, const wxString& caption, long style)>;
// Replaces the dialog by `handler` (or restores it with an empty handler).
void SetMessageHandler(MessageHandler handler);
