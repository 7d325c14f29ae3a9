// The channel search pane.
#include "panes/ChannelSucheDlg.h"

#include "database/ChannelDatabase.h"
#include "languages/ResourceIds.h"
#include "languages/Resources.h"
#include "panes/MyListCtrl.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace
{
// One result column: the string id of its header and its width in device-independent pixels.
struct ColumnInfo
{
    int headerId;
    int width;
};

// The entries follow the order of CChannelSearch's Column values, which index both this table and
// the cells.
const ColumnInfo kColumns[CChannelSearch::kColumnCount] = {
    {IDS_COLUMN_NUMBER, 40},
    {IDS_COLUMN_NAME, 100},
    {IDS_COLUMN_LIST, 40},
    {IDS_COLUMN_SATELLITE, 100},
};
} // namespace

CChannelSucheDlg::CChannelSucheDlg(wxWindow* parent, wxWindowID id) : wxPanel(parent, id)
{
    searchText = new wxTextCtrl(this, kSearchText);
    countText = new wxStaticText(this, kCountText, ResourceString(IDS_STATUS_NO_CHANNELS));
    // The count line is drawn in red.
    countText->SetForegroundColour(wxColour(255, 0, 0));
    // The list reads each cell through this callback; SetItemCount tells it how many rows there
    // are.
    resultList = new CMyListCtrl(this, kResultList,
                                 [this](long row, long column) { return CellText(row, column); });

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(searchText, 0, wxEXPAND | wxALL, 4);
    sizer->Add(countText, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 4);
    sizer->Add(resultList, 1, wxEXPAND);
    SetSizer(sizer);

    searchText->Bind(wxEVT_TEXT, &CChannelSucheDlg::OnText, this);
    resultList->Bind(wxEVT_LIST_ITEM_ACTIVATED, &CChannelSucheDlg::OnActivated, this);
    resultList->Bind(wxEVT_LIST_COL_CLICK, &CChannelSucheDlg::OnColumnClick, this);
}

const CServiceDataArray* CChannelSucheDlg::Services() const
{
    return tables ? &tables->services : nullptr;
}

void CChannelSucheDlg::Attach(const CChannelDatabase* newTables, int kind)
{
    // Attaching the same tables with the same kind again does nothing, not even a new search.
    if (newTables != tables)
    {
        tables = newTables;
        listKind = kind;
        // Columns are added only once, since Detach keeps them.
        if (resultList->GetColumnCount() == 0)
            SetUpColumns();
        Search();
    }
    else if (kind != listKind)
    {
        listKind = kind;
        Search();
    }
}

void CChannelSucheDlg::Detach()
{
    tables = nullptr;
    // ChangeValue sets the text without sending a text event, so no search runs on the detached
    // pane.
    searchText->ChangeValue(wxString());
    results.Clear();
    resultList->SetItemCount(0);
    resultList->Refresh();
    countText->SetLabel(ResourceString(IDS_STATUS_NO_CHANNELS));
}

void CChannelSucheDlg::RefreshSearch()
{
    Search();
}

void CChannelSucheDlg::SetUpColumns()
{
    for (const ColumnInfo& column : kColumns)
        resultList->AppendColumn(ResourceString(column.headerId), wxLIST_FORMAT_LEFT,
                                 FromDIP(column.width));
}

void CChannelSucheDlg::Search()
{
    // The busy cursor lasts until Search returns.
    wxBusyCursor wait;
    const bool wasEmpty = results.Count() == 0;
    bool automaticRenumbering = false;
    // With no host callback or no active document window, the results are emptied. The callback
    // also sets automaticRenumbering, which numbers the rows by list position instead of table
    // position.
    const bool windowActive = host.activeWindow && host.activeWindow(automaticRenumbering);
    if (tables && windowActive)
        results.Search(*tables, searchText->GetValue().ToStdString(wxConvUTF8), listKind,
                       automaticRenumbering);
    else
        results.Clear();
    // No search (fewer than two characters) before and after: nothing to
    // show again. The search runs after every edit.
    const wxString count =
        wxString::Format("%i %s", results.Count(), ResourceString(IDS_CHANNEL_PLURAL));
    // When nothing was listed before or now and no sort is shown, only the count label changes,
    // and only if its text differs. Typing the first character therefore does not reset the list.
    if (wasEmpty && results.Count() == 0 && sortColumn < 0 && resultList->GetItemCount() == 0)
    {
        if (countText->GetLabel() != count)
            countText->SetLabel(count);
        return;
    }
    // New results stand in table order.
    if (sortColumn >= 0)
        resultList->RemoveSortIndicator();
    // Any new search drops the sort and its header mark, since results come in table order.
    sortColumn = -1;
    sortAscending = true;
    // The rows are other services now: none of them is selected.
    resultList->SetItemState(-1, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    resultList->SetItemCount(results.Count());
    resultList->Refresh();
    countText->SetLabel(count);
}

wxString CChannelSucheDlg::CellText(long row, long column) const
{
    if (!tables)
        return wxString();
    // CChannelSearch returns empty text for rows and columns out of range.
    return wxString::FromUTF8(results.CellText(*tables, static_cast<int>(row), static_cast<int>(column)));
}

void CChannelSucheDlg::OnText(wxCommandEvent&)
{
    Search();
}

void CChannelSucheDlg::OnActivated(wxListEvent& event)
{
    const CServiceData* service = results.Service(static_cast<int>(event.GetIndex()));
    bool automaticRenumbering = false;
    // A service is shown only for a row in range, with tables bound, a document window active and
    // a host able to show it.
    if (service && tables && host.activeWindow && host.activeWindow(automaticRenumbering) &&
        host.showService)
        host.showService(service);
}

void CChannelSucheDlg::OnColumnClick(wxListEvent& event)
{
    const int column = event.GetColumn();
    if (!tables || column < 0 || column >= CChannelSearch::kColumnCount)
        return;
    // Clicking the sorted column again flips the direction, and a new column starts ascending.
    // Example: Name, Name, Number gives ascending, descending, ascending.
    sortAscending = column == sortColumn ? !sortAscending : true;
    sortColumn = column;
    results.Sort(*tables, column, sortAscending);
    // The toolkit's list draws no shade behind one column; the header's
    // sort mark shows the sorted column.
    resultList->ShowSortIndicator(column, sortAscending);
    resultList->Refresh();
}
