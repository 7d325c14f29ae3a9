// Dialog buttons labelled in the running language.
#include "languages/DialogButtons.h"

#include "languages/Resources.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

namespace
{
// A modal dialog ends its loop with the result; a modeless one only records the code and hides.
void End(wxDialog& dialog, int result)
{
    if (dialog.IsModal())
    {
        dialog.EndModal(result);
        return;
    }
    dialog.SetReturnCode(result);
    dialog.Hide();
}
} // namespace

wxButton* CreateLanguageButton(wxWindow* parent, int stockId)
{
    // The label comes from ButtonLabel, and a new id keeps the toolkit from putting its stock
    // label on the button.
    return new wxButton(parent, wxWindow::NewControlId(), ButtonLabel(stockId));
}

wxSizer* CreateOkCancelButtons(wxDialog& dialog)
{
    wxButton* ok = CreateLanguageButton(&dialog, wxID_OK);
    wxButton* cancel = CreateLanguageButton(&dialog, wxID_CANCEL);
    ok->SetDefault();
    // Escape has to be routed to this button, since its id is not wxID_CANCEL.
    dialog.SetEscapeId(cancel->GetId());
    ok->Bind(wxEVT_BUTTON,
             [&dialog](wxCommandEvent&)
             {
                 // The dialog stays open when validation or taking the values over fails.
                 if (dialog.Validate() && dialog.TransferDataFromWindow())
                     End(dialog, wxID_OK);
             });
    cancel->Bind(wxEVT_BUTTON, [&dialog](wxCommandEvent&) { End(dialog, wxID_CANCEL); });

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The spacer pushes both buttons to the right, Cancel before OK.
    row->AddStretchSpacer();
    row->Add(cancel, 0, wxALL, 5);
    row->Add(ok, 0, wxALL, 5);
    return row;
}
