// The channels that stand twice, with the one each group keeps.
#include "exchange/DuplicatesDlg.h"

#include "database/ChannelDatabase.h"
#include "database/RecordText.h"
#include "exchange/ExchangeTexts.h"
#include "exchange/TextRowsCtrl.h"
#include "languages/DialogButtons.h"
#include "languages/ExchangeIds.h"
#include "languages/Resources.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

// The database is held by reference, so it must outlive the dialog; the groups are a copy the
// dialog edits.
CDuplicatesDlg::CDuplicatesDlg(wxWindow* parent, const CChannelDatabase& db,
                               std::vector<CDuplicateGroup> groups)
    : wxDialog(parent, wxID_ANY, ResourceString(IDS_DUPLICATES_TITLE), wxDefaultPosition,
               wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      db(db), groups(std::move(groups))
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    summary = new wxStaticText(this, wxID_ANY, wxString());
    column->Add(summary, 0, wxALL | wxEXPAND, 8);
    members = new CTextRowsCtrl(this, ColumnTexts(IDS_DUPLICATES_COLUMNS));
    // Five widths are set, but never past the columns the resource text yields, so a text with
    // fewer columns is safe to index.
    const int widths[] = {60, 70, 260, 70, 200};
    for (int c = 0; c < 5 && c < members->GetColumnCount(); ++c)
        members->SetColumnWidth(c, widths[c]);
    members->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CDuplicatesDlg::OnActivated, this);
    column->Add(members, 1, wxLEFT | wxRIGHT | wxEXPAND, 8);
    auto* keep = new wxButton(this, wxID_ANY, ResourceString(IDS_DUPLICATES_KEEP));
    keep->Bind(wxEVT_BUTTON, &CDuplicatesDlg::OnKeepSelected, this);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(keep, 0, wxALL, 5);
    // The keep button sits at the left; the OK and Cancel buttons take the rest of the row.
    buttons->Add(CreateOkCancelButtons(*this), 1, wxEXPAND);
    column->Add(buttons, 0, wxALL | wxEXPAND, 4);
    SetSizerAndFit(column);
    SetSize(wxSize(720, 480));
    // The rows and the summary are filled only after both controls exist.
    ShowGroups();
}

wxString CDuplicatesDlg::SummaryText() const
{
    // Each group keeps one member and loses the rest; groups of 2 and 3 give 2 groups and 1 + 2 =
    // 3 channels to delete.
    int doomed = 0;
    for (const CDuplicateGroup& g : groups)
        doomed += static_cast<int>(g.members.size()) - 1;
    return wxString::Format(ResourceString(IDS_DUPLICATES_SUMMARY), static_cast<int>(groups.size()),
                            doomed);
}

void CDuplicatesDlg::ShowGroups()
{
    // Places holds each service's position in its list, indexed like the service table.
    const std::vector<int> places = db.services.ServiceOrdinals();
    std::vector<std::vector<wxString>> rows;
    rowMembers.clear();
    for (size_t g = 0; g < groups.size(); ++g)
    {
        const CDuplicateGroup& group = groups[g];
        for (size_t m = 0; m < group.members.size(); ++m)
        {
            const CServiceData& s = *group.members[m];
            // A service not found in the table gets place 0 instead of an index into places.
            const int index = db.services.IndexOf(&s);
            const CTransponderData* t = db.transponders.GetAt(s.TransponderIndex());
            // Columns: group number from 1, a tick on the kept member, channel with its place,
            // service id, and satellite position plus transponder label, or empty without a
            // transponder.
            rows.push_back(
                {wxString::Format("%d", static_cast<int>(g + 1)),
                 m == group.kept ? wxString::FromUTF8("\xE2\x9C\x94") : wxString(),
                 ChannelText(db, s, index >= 0 ? places[static_cast<size_t>(index)] : 0),
                 wxString::Format("%d", s.serviceId()),
                 t ? wxString::FromUTF8(PositionText(t->satPosition()) + TransponderLabel(*t))
                   : wxString()});
            // Each row records its group and member in step with rows, so row n maps to
            // rowMembers[n].
            rowMembers.emplace_back(g, m);
        }
    }
    members->SetRows(std::move(rows));
    summary->SetLabel(SummaryText());
}

void CDuplicatesDlg::KeepRow(int row)
{
    if (row < 0 || static_cast<size_t>(row) >= rowMembers.size())
        return;
    // The row's group now keeps this member; a row mapped to (1, 2) sets groups[1].kept to 2.
    groups[rowMembers[static_cast<size_t>(row)].first].kept =
        rowMembers[static_cast<size_t>(row)].second;
    ShowGroups();
    // Rebuilding the rows drops the selection; the row count is unchanged, so the same row is
    // selected again.
    members->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                          wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

void CDuplicatesDlg::OnKeepSelected(wxCommandEvent&)
{
    // With nothing selected GetNextItem gives -1, which KeepRow ignores.
    KeepRow(static_cast<int>(members->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED)));
}

void CDuplicatesDlg::OnActivated(wxListEvent& event)
{
    KeepRow(static_cast<int>(event.GetIndex()));
}
