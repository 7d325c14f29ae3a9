// Every message box of the editor goes through here, so that tests can
// answer them instead of a user.
#pragma once

#include <functional>

#include <wx/string.h>

class wxMessageDialog;
class wxWindow;

// Shows a message box and returns wxOK, wxYES, wxNO or wxCANCEL, as
// wxMessageBox does. Its buttons speak the running language.
int ShowMessage(const wxString& text, const wxString& caption, long style, wxWindow* parent = nullptr);

// Asks a question with three answers of its own labels; returns wxYES,
// wxNO or wxCANCEL for the first, second and third.
int ShowChoice(const wxString& text, const wxString& caption, const wxString& first, const wxString& second,
               const wxString& third, wxWindow* parent = nullptr);

// Answers the message box, ready to be shown, instead of a user.
using MessageHandler = std::function<int(const wxMessageDialog& box)>;
// Replaces the dialog by `handler` (or restores it with an empty handler).
void SetMessageHandler(MessageHandler handler);
