// The preview of an import or an apply-order: the counts, then every change
// (moved, renamed, favourites, unmatched rows, channels the list does not
// mention). OK takes the plan over; for apply-order a switch takes the
// reference's favourite lists over too, planning anew.
#pragma once

#include "database/ChannelPlan.h"

#include <wx/dialog.h>

#include <functional>

class CChannelDatabase;
class CTextRowsCtrl;
class wxCheckBox;
class wxStaticText;

class CPlanPreviewDlg : public wxDialog
{
  public:
    using Replan = std::function<CChannelPlan(bool takeFavourites)>;

    // `replan` is given for apply-order: the dialog then shows the switch.
    CPlanPreviewDlg(wxWindow* parent, const CChannelDatabase& db, CChannelPlan plan,
                    Replan replan = {});

    const CChannelPlan& Plan() const { return plan; }
    CTextRowsCtrl* Changes() const { return changes; }
    wxCheckBox* FavouritesSwitch() const { return favouritesSwitch; }
    // The count lines as shown.
    wxString SummaryText() const;
    // Plans again with the switch as it stands (what a click on it does).
    void TakeFavourites(bool on);

  private:
    void ShowPlan();

    const CChannelDatabase& db;
    CChannelPlan plan;
    Replan replan;
    wxStaticText* summary = nullptr;
    wxCheckBox* favouritesSwitch = nullptr;
    CTextRowsCtrl* changes = nullptr;
};
