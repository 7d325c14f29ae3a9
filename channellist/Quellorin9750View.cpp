// The right view of a document window: filling, presentations, rows and
// numbers. The panes, the context menu and the editing commands are in
// files of their own.
#include "channellist/Quellorin9750View.h"

#include "database/ChannelCells.h"
#include "channellist/ListEvents.h"
#include "channellist/RowFlowCtrl.h"
#include "channellist/SortListCtrl.h"
#include "database/ChannelDatabase.h"
#include "database/RecordText.h"
#include "document/DocumentHints.h"
#include "document/Settings.h"
#include "document/Quellorin9750Doc.h"
#include "document/ViewRequests.h"
#include "document/DocumentWindow.h"
#include "languages/Resources.h"
#include "languages/WindowIds.h"
#include "ui/OptionsEvents.h"
#include "ui/WorkClock.h"
#include "document/Printouts.h"
#include "document/SatelliteTree.h"

#include <algorithm>

#include <wx/treectrl.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

namespace
{
// One details column: the resource id of its header text, its width in pixels for a 13-pixel font,
// and its alignment.
struct ColumnInfo
{
    int headerId;
    int defaultWidth;
    wxListColumnFormat align;
};

// By column index.
const ColumnInfo kColumns[CQuellorin9750View::kColumnCount] = {
    {IDS_COLUMN_NAME, 140, wxLIST_FORMAT_LEFT},
    {IDS_COLUMN_NUMBER, 40, wxLIST_FORMAT_RIGHT},
    {IDS_COLUMN_LIST, 40, wxLIST_FORMAT_LEFT},
    {IDS_COLUMN_SATELLITE, 80, wxLIST_FORMAT_LEFT},
    {IDS_COLUMN_FREQUENCY, 50, wxLIST_FORMAT_LEFT},
    {IDS_COLUMN_POLARISATION, 40, wxLIST_FORMAT_LEFT},
    {IDS_COLUMN_SYMBOL_RATE, 50, wxLIST_FORMAT_LEFT},
    {IDS_COLUMN_SERVICE_ID, 60, wxLIST_FORMAT_RIGHT},
    {IDS_COLUMN_SCRAMBLED, 40, wxLIST_FORMAT_CENTRE},
    {IDS_COLUMN_MARKED, 40, wxLIST_FORMAT_CENTRE},
    {IDS_COLUMN_PROVIDER, 140, wxLIST_FORMAT_LEFT},
};

// Maps a view menu command to a presentation. Any command other than list, small icons or large
// icons gives the details table, ID_VIEW_DETAILS included.
CMFCListView::Presentation PresentationOf(int modeCommand)
{
    switch (modeCommand)
    {
    case ID_VIEW_LIST:
        return CMFCListView::Presentation::List;
    case ID_VIEW_SMALL_ICONS:
        return CMFCListView::Presentation::SmallIcons;
    case ID_VIEW_LARGE_ICONS:
        return CMFCListView::Presentation::LargeIcons;
    default:
        return CMFCListView::Presentation::Details;
    }
}
} // namespace

CQuellorin9750View::~CQuellorin9750View()
{
    // The rows window lives on with its document window for a moment and
    // asks this view for its cells when painted: it must not paint again.
    if (wxWindow* rowsWindow = List())
        rowsWindow->Hide();
    // Only a frame that is a document window is told, so that it stops using this view.
    if (auto* frame = dynamic_cast<IDocumentWindow*>(GetFrame()))
        frame->ChannelListGone(this);
}

// The order matters. Frame and document come first, since Frame() and Document() read them. The
// rows are made before MakeControl, since the new control asks this view for its cells. The first
// filling shows all services of kTvList. The rows' window is returned for the caller to place.
wxWindow* CQuellorin9750View::CreateList(CQuellorin9750Doc* doc, IDocumentWindow* frame,
                                         wxWindow* parent)
{
    SetFrame(frame ? &frame->Window() : nullptr);
    SetDocument(doc);
    viewMode = ID_VIEW_DETAILS;
    listColumnWidth = Settings().listWidth;
    rows = std::make_unique<CChannelRows>(doc->Db());
    BindCommands();
    MakeControl(parent, Presentation::Details, listColumnWidth);
    ShowAllServices(kTvList);
    return List();
}

// MakeControl calls this for each new control. Only the details table gets columns, each header
// text from resources and its width from DefaultColumnWidth. Every new window is bound again for
// focus and colours, since the bindings go with the window it replaces.
void CQuellorin9750View::ControlMade()
{
    wxWindow* window = List();
    if (CSortListCtrl* table = ListCtrl())
    {
        std::vector<CListColumn> columns;
        for (const ColumnInfo& info : kColumns)
        {
            const wxString header = ResourceString(info.headerId);
            columns.push_back({header, info.align, DefaultColumnWidth(info.defaultWidth, header)});
        }
        table->SetColumns(columns);
    }
    window->Bind(wxEVT_SET_FOCUS, &CQuellorin9750View::OnSetFocus, this);
    // The options changed the colours.
    window->Bind(UM_COLORS_CHANGED,
                 [this](wxCommandEvent&)
                 {
                     if (ListCtrl())
                         ListCtrl()->ApplyColours();
                     if (FlowCtrl())
                         FlowCtrl()->ApplyColours();
                 });
}

int CQuellorin9750View::DefaultColumnWidth(int defaultWidth, const wxString& header) const
{
    // The defaults are pixels for a system font 13 pixels high; they grow
    // with the font, and never leave the header text cut.
    constexpr int kDefaultsFontHeight = 13;
    wxWindow* window = List();
    // Example: a default of 140 with a character height of 16 gives 140 * 16 / 13 = 172 after
    // integer division. A font smaller than 13 pixels keeps the default, since the max takes 13.
    const int scaled =
        defaultWidth * std::max(window->GetCharHeight(), kDefaultsFontHeight) / kDefaultsFontHeight;
    // Whichever is wider wins: the scaled default, or the header text plus its margin.
    return std::max(scaled, window->GetTextExtent(header).GetWidth() + kHeaderTextMargin);
}

CQuellorin9750Doc* CQuellorin9750View::Document() const
{
    // SetDocument in CreateList sets m_viewDocument; the static_cast takes it to be a
    // CQuellorin9750Doc.
    return static_cast<CQuellorin9750Doc*>(m_viewDocument);
}

IDocumentWindow* CQuellorin9750View::Frame() const
{
    // Null when the frame is no document window; Renumber, NewService and RefreshPanes check for
    // that.
    return dynamic_cast<IDocumentWindow*>(GetFrame());
}

void CQuellorin9750View::OnUpdate(wxView*, wxObject* hint)
{
    // Any other hint is ignored. A record edit repaints only that service's row.
    if (HintNumber(hint) == kHintTablesReplaced)
    {
        // Undo, redo or a reload: the same content from the new tables,
        // the same services selected where they still are.
        const std::vector<const CServiceData*> selected = SelectedServices();
        // Refill clears the selection, so the selection is read before it and restored after it by
        // service rather than by row, since the rows may have moved.
        Refill();
        SelectServices(selected);
        // The search's results may name slots that changed.
        SendRefreshSearch(List());
    }
    else if (HintNumber(hint) == kHintTablesEdited)
        SendRefreshSearch(List());
    else if (HintNumber(hint) == kHintRecordEdited && DocHint(hint)->service)
        ServiceChanged(DocHint(hint)->service);
}

wxPrintout* CQuellorin9750View::OnCreatePrintout()
{
    return MakePrintout(Frame());
}

void CQuellorin9750View::OnSetFocus(wxFocusEvent& event)
{
    // Skip lets the control go on with its own focus handling; Activate(true) makes this the
    // document's active view.
    event.Skip();
    Activate(true);
}

// The rows are built inside a timing scope. The window's rows are then reset to the new count and
// the count text is updated. A favourite list takes the numbering setting before it is built,
// since its rows' numbers depend on it.
void CQuellorin9750View::Show(const CRowFilter& filter)
{
    wxBusyCursor wait;
    {
        const CWorkClock::Scope clock(CWorkClock::kRows);
        if (filter.content == ListContent::FavouriteList)
            rows->SetFavouritesNumbering(Settings().favouritesNumbering);
        rows->Build(filter);
    }
    RowsWindow().ResetRows(RowCount());
    ShowRowCount();
}

// Rebuilds the rows from the current tables with the filter already in use. The window's selection
// is cleared, since the old row indices may point at other services now.
void CQuellorin9750View::Refill()
{
    {
        const CWorkClock::Scope clock(CWorkClock::kRows);
        rows->Build(rows->Filter());
    }
    RowsWindow().SelectNone();
    RowsWindow().SetRowCount(RowCount());
    ShowRowCount();
}

void CQuellorin9750View::ShowAllServices(int kind)
{
    Show(CRowFilter::AllServices(kind));
}

void CQuellorin9750View::ShowSatellite(int satelliteIndex, int kind)
{
    Show(CRowFilter::Satellite(satelliteIndex, kind));
}

void CQuellorin9750View::ShowTransponder(const CTransponderData* transponder, int kind)
{
    Show(CRowFilter::Transponder(Document()->Db().transponders.IndexOf(transponder), kind));
}

void CQuellorin9750View::ShowNetwork(const CNetworkData* network, int kind)
{
    Show(CRowFilter::Network(Document()->Db().networks.IndexOf(network), kind));
}

void CQuellorin9750View::ShowFavouriteList(const CFavoritenInfo* favourites, int kind)
{
    Show(CRowFilter::FavouriteList(Document()->Db().favouriteLists.IndexOf(favourites), kind));
}

ListContent CQuellorin9750View::Content() const
{
    return rows->Content();
}

int CQuellorin9750View::FavouriteListShown() const
{
    // -1 unless a favourite list is shown; otherwise the filter's index is that list's index.
    return rows->Content() == ListContent::FavouriteList ? rows->Filter().index : -1;
}

bool CQuellorin9750View::IsListPresentation() const
{
    return GetPresentation() == Presentation::List;
}

void CQuellorin9750View::SetViewMode(int modeCommand)
{
    const Presentation wanted = PresentationOf(modeCommand);
    // viewMode keeps the command chosen, except that every command mapping to details is stored as
    // ID_VIEW_DETAILS.
    viewMode = wanted == Presentation::Details ? ID_VIEW_DETAILS : modeCommand;
    if (wanted == GetPresentation())
        return;
    // The new control goes into the old one's parent, and ResetRows gives it the current row
    // count.
    MakeControl(List()->GetParent(), wanted, listColumnWidth);
    RowsWindow().ResetRows(RowCount());
}

void CQuellorin9750View::SetListColumnWidth(int width)
{
    listColumnWidth = width;
    // Only the list presentation uses the width right away; otherwise it is kept for the next
    // MakeControl.
    if (IsListPresentation())
        FlowCtrl()->SetEntryWidth(width);
}

void CQuellorin9750View::LineUp()
{
    List()->Refresh();
}

// Returns what rows->InsertRows gives back. The timing scope ends before the window is told the
// new count.
int CQuellorin9750View::InsertRows(int at, const std::vector<const CServiceData*>& services)
{
    const int first = [&]
    {
        const CWorkClock::Scope clock(CWorkClock::kRows);
        return rows->InsertRows(at, services);
    }();
    RowsWindow().SetRowCount(RowCount());
    return first;
}

int CQuellorin9750View::RowCount() const
{
    // These four lookups fall back to 0, null, 0 and -1 while no rows exist yet, before CreateList
    // has made them.
    return rows ? rows->Count() : 0;
}

const CServiceData* CQuellorin9750View::RowService(int row) const
{
    return rows ? rows->Service(row) : nullptr;
}

int CQuellorin9750View::RowNumber(int row) const
{
    return rows ? rows->Number(row) : 0;
}

int CQuellorin9750View::FindRow(const CServiceData* service) const
{
    return rows ? rows->FindRow(service) : -1;
}

wxString CQuellorin9750View::CellText(long row, long column) const
{
    // The flowing presentations show one text per entry. The details table maps a display position
    // to a column index first, since its columns may be reordered.
    if (!ListCtrl())
        return ListEntryText(row);
    return ListCellText(row, ListCtrl()->ColumnAtDisplay(static_cast<int>(column)));
}

wxString CQuellorin9750View::ListCellText(long row, int column) const
{
    // Column indices outside 0 to kColumnCount - 1 give empty text.
    if (column < 0 || column >= kColumnCount)
        return wxString();
    return wxString::FromUTF8(rows->CellText(static_cast<int>(row), column));
}

wxString CQuellorin9750View::ListEntryText(long row) const
{
    return wxString::FromUTF8(rows->ListCell(static_cast<int>(row)));
}

bool CQuellorin9750View::IsMarkedFavouriteRow(long row) const
{
    // A negative markedFavouriteList means that no list is marked; SetMarkedFavouriteList sets it.
    if (markedFavouriteList < 0)
        return false;
    const CServiceData* s = RowService(static_cast<int>(row));
    return s && IsInFavourite(*s, markedFavouriteList);
}

int CQuellorin9750View::InsertServiceRow(int at, const CServiceData* service)
{
    // The row's number is the service's channel number, or 0 for a null service.
    const int row =
        rows->InsertRow(at, service, service ? static_cast<int>(service->channelNumber()) : 0);
    // A negative row means nothing was inserted, and the window's count is left as it was.
    if (row >= 0)
        RowsWindow().SetRowCount(RowCount());
    return row;
}

void CQuellorin9750View::RemoveRows(const std::vector<int>& rowIndices)
{
    {
        const CWorkClock::Scope clock(CWorkClock::kRows);
        rows->RemoveRows(rowIndices);
    }
    RowsWindow().SetRowCount(RowCount());
}

void CQuellorin9750View::RefreshAllRows()
{
    // Repaints every row. For an empty list the range passed is 0 to -1.
    RowsWindow().RefreshRows(0, RowCount() - 1);
}

void CQuellorin9750View::ServiceChanged(const CServiceData* service)
{
    // The pane made the change through the edit path; only the row's
    // texts follow.
    const int row = FindRow(service);
    if (row < 0)
        return;
    RowsWindow().RefreshRows(row, row);
    AnnounceService(service);
}

void CQuellorin9750View::SetMarkedFavouriteList(int favouriteList)
{
    markedFavouriteList = favouriteList;
    // The whole window repaints, since any row's highlight may change.
    List()->Refresh();
}

void CQuellorin9750View::ShowRowCount()
{
    const int count = RowCount();
    // A count of exactly 1 takes the singular word; any other count, 0 included, takes the plural.
    const wxString text = wxString::Format(
        " %i %s", count, ResourceString(count == 1 ? IDS_CHANNEL_SINGULAR : IDS_CHANNEL_PLURAL));
    SendListCountText(List(), text);
}

std::vector<int> CQuellorin9750View::SelectedRows() const
{
    std::vector<int> selected;
    // Starts from -1 and collects the rows in the order NextSelected yields them until it returns
    // -1.
    for (long row = RowsWindow().NextSelected(-1); row != -1; row = RowsWindow().NextSelected(row))
        selected.push_back(static_cast<int>(row));
    return selected;
}

std::vector<const CServiceData*> CQuellorin9750View::SelectedServices() const
{
    std::vector<const CServiceData*> selected;
    for (int row : SelectedRows())
    {
        // Rows without a service are left out, so this may hold fewer entries than SelectedRows.
        if (const CServiceData* s = RowService(row))
            selected.push_back(s);
    }
    return selected;
}

int CQuellorin9750View::FirstSelectedRow() const
{
    // -1 when no row is selected.
    return static_cast<int>(RowsWindow().NextSelected(-1));
}

void CQuellorin9750View::SelectNone()
{
    RowsWindow().SelectNone();
}

void CQuellorin9750View::SelectServices(const std::vector<const CServiceData*>& services)
{
    CRowsWindow& window = RowsWindow();
    window.SelectNone();
    bool first = true;
    for (const CServiceData* s : services)
    {
        // A service that is no longer in the rows is skipped. Focus goes to the first service that
        // is found, since first only turns false after a row has been selected.
        const int row = FindRow(s);
        if (row < 0)
            continue;
        window.Select(row, true);
        if (first)
            window.SetFocusedRow(row);
        first = false;
    }
}

void CQuellorin9750View::SelectRows(const std::vector<int>& rowIndices)
{
    CRowsWindow& window = RowsWindow();
    window.SelectNone();
    bool first = true;
    for (int row : rowIndices)
    {
        // Out-of-range indices are skipped, and they never take the focus.
        if (row < 0 || row >= RowCount())
            continue;
        window.Select(row, true);
        if (first)
            window.SetFocusedRow(row);
        first = false;
    }
}

void CQuellorin9750View::SelectAndFocusRow(int row)
{
    // Clamps to the last row: with 9 rows left after a delete, row 9 becomes 8. An empty list
    // gives -1, and nothing happens. Rows selected before stay selected.
    row = std::min(row, RowCount() - 1);
    if (row < 0)
        return;
    RowsWindow().Select(row, true);
    RowsWindow().SetFocusedRow(row);
    RowsWindow().MakeVisible(row);
}

void CQuellorin9750View::SelectAll()
{
    RowsWindow().SelectAll();
}

void CQuellorin9750View::CenterSelection()
{
    CRowsWindow& window = RowsWindow();
    const long r = window.NextSelected(-1);
    if (r < 0)
        return;
    // At least 1, so that half never goes negative.
    const long perPage = std::max(window.RowsPerPage(), 1L);
    const long count = window.RowCount();
    // Example: with 21 rows per page, half is 10. For selected row 50 of 200, rows 40 and then 59
    // are made visible, then 50, which leaves row 50 near the middle of the page.
    const long half = (perPage - 1) / 2;
    window.MakeVisible(std::max(0L, r - half));
    window.MakeVisible(std::min(count - 1, r + half - 1));
    window.MakeVisible(r);
}

bool CQuellorin9750View::TakesChannelNumbers(bool force) const
{
    const IDocumentWindow* frame = Frame();
    // force overrides the frame's automatic renumbering setting. Without a frame, only force
    // renumbers.
    return force || (frame && frame->AutomaticRenumbering());
}

bool CQuellorin9750View::EditTables(int stepName,
                                    const std::function<void(CChannelDatabase&)>& change,
                                    bool renumber, bool force)
{
    // RenumberServices runs after the change inside the same Edit call, so the new numbers belong
    // to that one step. The result is the one Document()->Edit returns.
    const bool renumberTables = renumber && TakesChannelNumbers(force);
    return Document()->Edit(
        ResourceString(stepName),
        [&change, renumberTables](CChannelDatabase& db)
        {
            change(db);
            if (renumberTables)
                db.services.RenumberServices();
        },
        {}, this);
}

void CQuellorin9750View::ShowNumbers(bool force)
{
    {
        const CWorkClock::Scope clock(CWorkClock::kRows);
        if (rows->Content() == ListContent::FavouriteList)
            rows->SetFavouritesNumbering(Settings().favouritesNumbering);
        // This only recomputes the numbers the rows show; the tables are not touched.
        rows->Renumber(TakesChannelNumbers(force));
    }
    RefreshAllRows();
}

void CQuellorin9750View::Renumber(bool force)
{
    if (!Frame())
        return;
    wxBusyCursor wait;
    // When the tables take numbers, an empty change is recorded as a step whose only effect is the
    // renumbering that EditTables adds. Either way, the shown numbers are then recomputed.
    if (TakesChannelNumbers(force))
        EditTables(
            IDS_STEP_RENUMBER, [](CChannelDatabase&) {}, true, force);
    ShowNumbers(force);
}

void CQuellorin9750View::SortListRows(int column, bool ascending)
{
    // Selection and focus are kept by service across the sort. The focus is restored only when the
    // focused row had a service.
    const std::vector<const CServiceData*> selected = SelectedServices();
    const long focused = RowsWindow().FocusedRow();
    const CServiceData* focusedService = RowService(static_cast<int>(focused));
    {
        const CWorkClock::Scope clock(CWorkClock::kRows);
        rows->Sort(column, ascending, IsListPresentation());
    }
    SelectServices(selected);
    if (focusedService)
        RowsWindow().SetFocusedRow(FindRow(focusedService));
    RefreshAllRows();
}

wxTreeCtrl* CQuellorin9750View::DropTree() const
{
    const IDocumentWindow* frame = Frame();
    // Null without a document window or without its satellite tree; FavouriteListAt falls back to
    // null the same way.
    return frame && frame->SatelliteTree() ? frame->SatelliteTree()->Tree() : nullptr;
}

const CFavoritenInfo* CQuellorin9750View::FavouriteListAt(const wxPoint& screen) const
{
    const IDocumentWindow* frame = Frame();
    return frame && frame->SatelliteTree() ? frame->SatelliteTree()->FavouriteListAt(screen) : nullptr;
}
