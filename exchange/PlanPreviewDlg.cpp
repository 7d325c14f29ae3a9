// The preview of an import or an apply-order.
#include "exchange/PlanPreviewDlg.h"

#include "exchange/ExchangeTexts.h"
#include "exchange/TextRowsCtrl.h"
#include "languages/DialogButtons.h"
#include "languages/ExchangeIds.h"
#include "languages/Resources.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

// The plan is moved into the member; replan is empty for an import, in which case no switch is
// built and TakeFavourites returns at once.
CPlanPreviewDlg::CPlanPreviewDlg(wxWindow* parent, const CChannelDatabase& db, CChannelPlan plan,
                                 Replan replan)
    : wxDialog(parent, wxID_ANY, ResourceString(IDS_PREVIEW_TITLE), wxDefaultPosition,
               wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      db(db), plan(std::move(plan)), replan(std::move(replan))
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    summary = new wxStaticText(this, wxID_ANY, wxString());
    column->Add(summary, 0, wxALL | wxEXPAND, 8);
    // Tests the member and not the parameter, because the parameter has already been moved into
    // the member by the initialiser list.
    if (this->replan)
    {
        favouritesSwitch =
            new wxCheckBox(this, wxID_ANY, ResourceString(IDS_PREVIEW_TAKE_FAVOURITES));
        favouritesSwitch->Bind(wxEVT_CHECKBOX,
                               [this](wxCommandEvent& e) { TakeFavourites(e.IsChecked()); });
        column->Add(favouritesSwitch, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
    }
    changes = new CTextRowsCtrl(this, ColumnTexts(IDS_PREVIEW_COLUMNS));
    changes->SetColumnWidth(0, 130);
    changes->SetColumnWidth(1, 260);
    changes->SetColumnWidth(2, 260);
    column->Add(changes, 1, wxLEFT | wxRIGHT | wxEXPAND, 8);
    column->Add(CreateOkCancelButtons(*this), 0, wxALL | wxEXPAND, 4);
    SetSizerAndFit(column);
    // The fixed size replaces the size fitted to the content, which is still empty here.
    SetSize(wxSize(720, 520));
    // Summary and rows are filled only now, once both controls exist.
    ShowPlan();
}

void CPlanPreviewDlg::ShowPlan()
{
    summary->SetLabel(SummaryText());
    changes->SetRows(PlanRows(db, plan));
    Layout();
}

wxString CPlanPreviewDlg::SummaryText() const
{
    wxString text;
    for (const wxString& line : PlanSummary(plan))
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

void CPlanPreviewDlg::TakeFavourites(bool on)
{
    if (!replan)
        return;
    // Keeps the box in step when this method is called directly rather than by a click; SetValue
    // sends no checkbox event, so this does not loop back here.
    if (favouritesSwitch)
        favouritesSwitch->SetValue(on);
    // The whole plan is replaced, so Plan() afterwards returns the replanned one.
    plan = replan(on);
    ShowPlan();
}
