// Dialog buttons labelled in the running language. The toolkit draws a
// button with a stock id (wxID_OK, wxID_CANCEL ...) and its stock label in
// the language of the system, whatever language the editor runs in, so
// these buttons carry ids of their own.
#pragma once

class wxButton;
class wxDialog;
class wxSizer;
class wxWindow;

// A button that reads like the stock button `stockId` in the running language.
wxButton* CreateLanguageButton(wxWindow* parent, int stockId);

// OK and Cancel in a row, for the bottom of `dialog`: OK validates, takes the
// values over and ends the dialog with wxID_OK; Cancel and Escape end it
// with wxID_CANCEL.
wxSizer* CreateOkCancelButtons(wxDialog& dialog);
