// The findings of the database check.
#include "exchange/CheckFindingsDlg.h"

#include "channellist/Quellorin9750View.h"
#include "document/DocumentWindow.h"
#include "document/MainWindow.h"
#include "document/Quellorin9750Doc.h"
#include "exchange/ExchangeTexts.h"
#include "exchange/TextRowsCtrl.h"
#include "languages/ExchangeIds.h"
#include "languages/Resources.h"
#include "languages/WindowIds.h"
#include "tree/LeftView.h"

#include <wx/aui/auibook.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

// The parameter is moved into the member, so the body must read this->findings and not the emptied
// parameter.
CCheckFindingsDlg::CCheckFindingsDlg(IMainWindow& frame, IDocumentWindow* window,
                                     std::vector<CFinding> findings)
    : wxDialog(&frame.Window(), wxID_ANY, ResourceString(IDS_CHECK_TITLE), wxDefaultPosition,
               wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, kName),
      frame(frame), window(window), findings(std::move(findings))
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    // With no findings the count line shows the "none" text; otherwise the count is formatted in,
    // e.g. 3 findings fill IDS_CHECK_COUNT with 3.
    const wxString count = this->findings.empty()
                               ? ResourceString(IDS_CHECK_NONE)
                               : wxString::Format(ResourceString(IDS_CHECK_COUNT),
                                                  static_cast<int>(this->findings.size()));
    column->Add(new wxStaticText(this, wxID_ANY, count), 0, wxALL, 8);
    wxArrayString header;
    header.Add(ResourceString(IDS_CHECK_TITLE));
    // The list has a single column, headed by the dialog title.
    list = new CTextRowsCtrl(this, header);
    list->SetColumnWidth(0, 680);
    std::vector<std::vector<wxString>> rows;
    // One row per finding, in order, so list row n is findings[n], the mapping SelectFinding
    // relies on.
    for (const CFinding& f : this->findings)
        rows.push_back({FindingText(f)});
    list->SetRows(std::move(rows));
    list->Bind(wxEVT_LIST_ITEM_SELECTED, &CCheckFindingsDlg::OnSelected, this);
    column->Add(list, 1, wxLEFT | wxRIGHT | wxBOTTOM | wxEXPAND, 8);
    SetSizerAndFit(column);
    // The sizer fit sets the minimum size first; the fixed size then gives the opening size.
    SetSize(wxSize(720, 360));
}

void CCheckFindingsDlg::OnSelected(wxListEvent& event)
{
    SelectFinding(static_cast<int>(event.GetIndex()));
}

void CCheckFindingsDlg::SelectFinding(int row)
{
    // Rows outside the findings, such as -1, are ignored.
    if (row < 0 || static_cast<size_t>(row) >= findings.size())
        return;
    // The document window may have closed since the check.
    IDocumentWindow* active = frame.CurrentDocumentWindow();
    // The stored window is only compared and never dereferenced; once another document window is
    // active, a click does nothing.
    if (!active || active != window)
        return;
    CQuellorin9750Doc* doc = active->Document();
    const CChannelDatabase& db = doc->Db();
    const CFinding& f = findings[static_cast<size_t>(row)];
    // The cast gives null when the tree is not a CLeftView; the transponder and satellite cases
    // then do nothing.
    auto* tree = dynamic_cast<CLeftView*>(active->SatelliteTree());
    switch (f.table)
    {
    case CFinding::Table::services:
    {
        const CServiceData* service = db.services.GetAt(f.index);
        auto* channels = dynamic_cast<CQuellorin9750View*>(active->ChannelList());
        if (!service || !channels)
            return;
        // A channel of the other list first switches the window to that list through its menu
        // command, so the rows searched below are of the right kind.
        if (active->ListKind() != service->listKind)
        {
            wxCommandEvent toList(
                wxEVT_MENU,
                WindowIdOf(service->listKind == kTvList ? ID_VIEW_TELEVISION : ID_VIEW_RADIO));
            active->Window().ProcessWindowEvent(toList);
        }
        bool shown = false;
        // The rows are scanned for the service; when a filter hides it, all services of its list
        // are shown so SelectService can reach it.
        for (int r = 0; r < channels->RowCount() && !shown; ++r)
            shown = channels->RowService(r) == service;
        if (!shown)
            channels->ShowAllServices(service->listKind);
        channels->SelectService(service);
        break;
    }
    case CFinding::Table::transponders:
    {
        const CTransponderData* transponder = db.transponders.GetAt(f.index);
        if (!transponder || !tree)
            return;
        // The node is looked up by the transponder together with its satellite; when no node
        // matches, the selection stays as it was.
        CLeftView::CChoice choice;
        choice.record = transponder;
        choice.parentRecord = db.satellites.SatelliteOf(*transponder);
        const wxTreeItemId node = tree->NodeOf(choice);
        if (node.IsOk())
            tree->Tree()->SelectItem(node);
        break;
    }
    case CFinding::Table::satellites:
    {
        const CSatelliteData* satellite = db.satellites.GetAt(f.index);
        // Without a satellite record or a tree the id stays invalid and nothing is selected.
        const wxTreeItemId node =
            satellite && tree ? tree->SatelliteNodeOf(satellite) : wxTreeItemId();
        if (node.IsOk())
            tree->Tree()->SelectItem(node);
        break;
    }
    }
}
