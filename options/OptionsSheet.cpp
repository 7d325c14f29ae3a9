// The options sheet.
#include "options/OptionsSheet.h"

#include "document/Quellorin9750App.h"
#include "languages/DialogButtons.h"
#include "languages/ResourceIds.h"
#include "languages/Resources.h"

#include <wx/bookctrl.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

// The event types declared in the header are created here.
wxDEFINE_EVENT(UM_OPTIONS_NOTICE, wxCommandEvent);
wxDEFINE_EVENT(UM_TOGGLE_STATUS_BAR, wxCommandEvent);

namespace
{
// There is one runner per process, shared by every sheet and kept until it is replaced. While it
// is empty, Run shows the sheet modally.
COptionsSheet::Runner& TheRunner()
{
    static COptionsSheet::Runner runner;
    return runner;
}
} // namespace

void COptionsSheet::SetRunner(Runner runner)
{
    TheRunner() = std::move(runner);
}

// The three values are copied into the public fields before any control exists. The controls show
// them through TransferDataToWindow, and Run stores the fields, not the controls, so a runner can
// set the fields directly.
COptionsSheet::COptionsSheet(wxWindow* parent, int page) : startPage(page)
{
    CQuellorin9750App& app = wxGetApp();
    satelliteOrder = app.settings.satelliteOrder;
    favouritesNumbering = app.favouritesNumbering;
    spareOption = app.spareOption;

    Create(parent, wxID_ANY, ResourceString(IDS_OPTIONS_CAPTION));
    wxBookCtrlBase* book = GetBookCtrl();

    auto* application = new wxPanel(book);
    auto* a = new wxBoxSizer(wxVERTICAL);
    a->Add(new wxStaticText(application, wxID_ANY, ResourceString(IDS_POSITION)), 0, wxALL, 6);
    orderChoice = new wxChoice(application, wxID_ANY);
    for (int id : {IDS_SATELLITE_ORDER_NAME, IDS_SATELLITE_ORDER_POSITION, IDS_SATELLITE_ORDER_TABLE})
        orderChoice->Append(ResourceString(id));
    a->Add(orderChoice, 0, wxEXPAND | wxLEFT | wxRIGHT, 6);
    spareCheck = new wxCheckBox(application, wxID_ANY, ResourceString(IDS_OPTIONS_PAGE_RESOURCES));
    a->Add(spareCheck, 0, wxALL, 6);
    application->SetSizer(a);
    book->AddPage(application, ResourceString(IDS_OPTIONS_PAGE_APPLICATION));

    auto* list = new wxPanel(book);
    auto* l = new wxBoxSizer(wxVERTICAL);
    numberingCheck = new wxCheckBox(list, wxID_ANY, ResourceString(IDS_FAV_NUMBERING_CONSECUTIVE));
    l->Add(numberingCheck, 0, wxALL, 6);
    list->SetSizer(l);
    book->AddPage(list, ResourceString(IDS_OPTIONS_PAGE_CONCRETE));

    GetInnerSizer()->Add(CreateOkCancelButtons(*this), 0, wxEXPAND | wxALL, 2);
    LayoutDialog();
    // Only two pages exist, so a page outside 0 to 1 opens the first.
    book->SetSelection(static_cast<size_t>(page < 0 || page > 1 ? 0 : page));
}

bool COptionsSheet::TransferDataToWindow()
{
    // An order outside the three entries shows the position entry, index 1.
    orderChoice->SetSelection(satelliteOrder >= 0 && satelliteOrder <= 2 ? satelliteOrder : 1);
    numberingCheck->SetValue(favouritesNumbering != 0);
    spareCheck->SetValue(spareOption != 0);
    return true;
}

bool COptionsSheet::TransferDataFromWindow()
{
    satelliteOrder = orderChoice->GetSelection();
    // The check boxes map to 0 or 1, so any nonzero stored value comes back as 1 after OK.
    favouritesNumbering = numberingCheck->GetValue() ? 1 : 0;
    spareOption = spareCheck->GetValue() ? 1 : 0;
    return true;
}

int COptionsSheet::Run()
{
    // On Cancel the fields are dropped and the application's values stay as they were.
    const int result = TheRunner() ? TheRunner()(*this) : ShowModal();
    if (result == wxID_OK)
    {
        CQuellorin9750App& app = wxGetApp();
        app.settings.satelliteOrder = satelliteOrder;
        app.favouritesNumbering = favouritesNumbering;
        app.spareOption = spareOption;
    }
    return result;
}
