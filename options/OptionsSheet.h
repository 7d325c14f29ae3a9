// The options sheet. For now it carries the three options whose changes
// other windows follow: the satellite order, the favourites numbering and
// the spare option; its full pages come with their own work.
#pragma once

#include <wx/propdlg.h>

#include <functional>

class wxCheckBox;
class wxChoice;

// Sent to the main frame by the options' check buttons.
wxDECLARE_EVENT(UM_OPTIONS_NOTICE, wxCommandEvent);
wxDECLARE_EVENT(UM_TOGGLE_STATUS_BAR, wxCommandEvent);

class COptionsSheet : public wxPropertySheetDialog
{
public:
    COptionsSheet(wxWindow* parent, int startPage);

    // Shows the sheet modally and, on OK, stores its values into the
    // application's settings. Returns wxID_OK or wxID_CANCEL.
    int Run();

    // Tests answer the sheet instead of a user: the function gets the
    // sheet and returns the button pressed.
    using Runner = std::function<int(COptionsSheet&)>;
    static void SetRunner(Runner runner);

    int StartPage() const { return startPage; }
    int satelliteOrder;
    int favouritesNumbering;
    int spareOption;

private:
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    int startPage;
    wxChoice* orderChoice = nullptr;
    wxCheckBox* numberingCheck = nullptr;
    wxCheckBox* spareCheck = nullptr;
};
