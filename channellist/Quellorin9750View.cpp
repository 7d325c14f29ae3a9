// The right view of a document window: the channels of the node chosen in
// the tree, one row per used service slot.
#include "channellist/Quellorin9750View.h"

#include "channellist/ChannelCells.h"
#include "channellist/ChannelRows.h"
#include "channellist/SortListCtrl.h"
#include "database/RecordText.h"
#include "document/AppSettings.h"
#include "document/DocumentHints.h"
#include "document/Quellorin9750App.h"
#include "document/Quellorin9750Doc.h"
#include "document/ViewRequests.h"
#include "frame/ChildFrame.h"
#include "languages/Resources.h"
#include "languages/WindowIds.h"
#include "options/OptionsEvents.h"

#include <algorithm>

#include <wx/config.h>
#include <wx/dcclient.h>
#include <wx/splitter.h>
#include <wx/utils.h>
#include <wx/wupdlock.h>

namespace
{
struct ColumnInfo
{
    int headerId;
    int defaultWidth;
    wxListColumnFormat align;
};

// Indexed by the logical column.
const ColumnInfo kColumns[CQuellorin9750View::kColumnCount] = {
    {IDS_COLUMN_NAME, 140, wxLIST_FORMAT_LEFT},       {IDS_COLUMN_NUMBER, 40, wxLIST_FORMAT_RIGHT},
    {IDS_COLUMN_LIST, 40, wxLIST_FORMAT_LEFT},        {IDS_COLUMN_SATELLITE, 80, wxLIST_FORMAT_LEFT},
    {IDS_COLUMN_FREQUENCY, 50, wxLIST_FORMAT_LEFT},   {IDS_COLUMN_POLARISATION, 40, wxLIST_FORMAT_LEFT},
    {IDS_COLUMN_SYMBOL_RATE, 50, wxLIST_FORMAT_LEFT},  {IDS_COLUMN_SERVICE_ID, 60, wxLIST_FORMAT_RIGHT},
    {IDS_COLUMN_SCRAMBLED, 40, wxLIST_FORMAT_CENTRE}, {IDS_COLUMN_MARKED, 40, wxLIST_FORMAT_CENTRE},
    {IDS_COLUMN_PROVIDER, 140, wxLIST_FORMAT_LEFT},
};

// The number column first, then the name, then the rest.
const int kDisplayOrder[CQuellorin9750View::kColumnCount] = {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10};

wxString Utf8(const std::string& text)
{
    return wxString::FromUTF8(text);
}
} // namespace

CQuellorin9750View::~CQuellorin9750View()
{
    if (auto* frame = dynamic_cast<CChildFrame*>(GetFrame()))
        frame->ListViewGone(this);
}

wxWindow* CQuellorin9750View::CreateList(CQuellorin9750Doc* doc, CChildFrame* frame, wxWindow* parent)
{
    SetFrame(frame);
    SetDocument(doc);
    viewMode = ID_VIEW_DETAILS;
    listColumnWidth = wxGetApp().settings.listWidth;
    // A width the user left stays as it is; without one the column gets
    // its default, sized when the control exists.
    wxConfigBase* config = wxConfigBase::Get();
    for (int logical = 0; logical < kColumnCount; ++logical)
        columnWidths[static_cast<size_t>(logical)] = static_cast<int>(config->ReadLong(
            wxString::Format("%s/Column%2.2d", SettingsKeys::kHeaderWidthSection, logical), -1));
    rows = std::make_unique<CChannelRows>(doc->Db());
    MakeListControl(parent, wxLC_REPORT);
    ShowAllServices(1);
    return list;
}

CQuellorin9750Doc* CQuellorin9750View::Document() const
{
    return static_cast<CQuellorin9750Doc*>(m_viewDocument);
}

void CQuellorin9750View::OnUpdate(wxView*, wxObject* hint)
{
    if (HintNumber(hint) == kHintTablesReplaced)
    {
        // Undo, redo or a reload: the same content from the new tables,
        // the same services selected where they still are.
        const std::vector<const CServiceData*> selected = SelectedServices();
        Refill();
        SelectServices(selected);
        // The search's results may name slots that changed.
        SendRefreshSearch(list);
    }
}

void CQuellorin9750View::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
    Activate(true);
}

void CQuellorin9750View::Show(const CRowFilter& filter)
{
    wxBusyCursor wait;
    if (filter.content == ListContent::FavouriteList)
        rows->SetFavouritesNumbering(wxGetApp().favouritesNumbering);
    rows->Build(filter);
    ShowRows();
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

int CQuellorin9750View::InsertRows(int at, const std::vector<const CServiceData*>& services)
{
    const int first = rows->InsertRows(at, services);
    ShowRows();
    return first;
}

void CQuellorin9750View::RemoveRows(const std::vector<int>& removed)
{
    rows->RemoveRows(removed);
    ShowRows();
}

int CQuellorin9750View::RowCount() const
{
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

ListContent CQuellorin9750View::Content() const
{
    return rows->Content();
}

wxString CQuellorin9750View::CellText(long row, long column) const
{
    const CServiceData* s = RowService(static_cast<int>(row));
    if (!s || column < 0 || column >= kColumnCount)
        return wxString();
    if (viewMode != ID_VIEW_DETAILS)
    {
        wxClientDC dc(list);
        return EntryText(row, dc);
    }
    return Utf8(rows->CellText(static_cast<int>(row), kDisplayOrder[column]));
}

void CQuellorin9750View::ServiceChanged(const CServiceData* service)
{
    const int row = FindRow(service);
    if (row >= 0)
        list->RefreshItem(row);
}

void CQuellorin9750View::SetMarkedFavouriteList(int favouriteList)
{
    markedFavouriteList = favouriteList;
    list->Refresh();
}

void CQuellorin9750View::NewService()
{
    // Built with the list's editing commands.
}

void CQuellorin9750View::ShowRowCount()
{
    const int count = RowCount();
    const wxString text = wxString::Format(" %i %s", count, ResourceString(count == 1 ? IDS_CHANNEL_SINGULAR : IDS_CHANNEL_PLURAL));
    SendListCountText(list, text);
}

void CQuellorin9750View::MakeListControl(wxWindow* parent, long typeStyle)
{
    // Only the details presentation can ask for its cells as they are
    // drawn; the toolkit's other presentations need every entry inserted.
    const bool details = (typeStyle & wxLC_REPORT) != 0;
    list = new CSortListCtrl(
        parent, [this](long row, long column) { return CellText(row, column); },
        typeStyle | (details ? wxLC_VIRTUAL | wxLC_HRULES | wxLC_VRULES : 0));
    if (details)
    {
        for (int display = 0; display < kColumnCount; ++display)
        {
            const int logical = kDisplayOrder[display];
            int& width = columnWidths[static_cast<size_t>(logical)];
            const wxString header = ResourceString(kColumns[logical].headerId);
            if (width < 0)
                width = DefaultColumnWidth(kColumns[logical].defaultWidth, header);
            list->AppendColumn(header, kColumns[logical].align, width);
        }
    }
    const CAppSettings& settings = wxGetApp().settings;
    list->SetBackgroundColour(settings.channelBackColor);
    list->SetTextColour(settings.channelTextColor);
    list->Bind(wxEVT_SET_FOCUS, &CQuellorin9750View::OnSetFocus, this);
    // The options changed the colours.
    list->Bind(UM_COLORS_CHANGED, [this](wxCommandEvent&) {
        const CAppSettings& colours = wxGetApp().settings;
        list->SetBackgroundColour(colours.channelBackColor);
        list->SetTextColour(colours.channelTextColor);
        list->Refresh();
    });
}

int CQuellorin9750View::DefaultColumnWidth(int defaultWidth, const wxString& header) const
{
    // The defaults are pixels for a system font 13 pixels high; they grow
    // with the font, and never leave the header text cut.
    constexpr int kDefaultsFontHeight = 13;
    const int scaled =
        defaultWidth * std::max(list->GetCharHeight(), kDefaultsFontHeight) / kDefaultsFontHeight;
    return std::max(scaled, list->GetTextExtent(header).GetWidth() + kHeaderTextMargin);
}

void CQuellorin9750View::ShowRows()
{
    if (list->IsVirtual())
    {
        list->SetItemCount(static_cast<long>(RowCount()));
        list->Refresh();
        return;
    }
    // The other presentations are filled anew in one pass: the toolkit
    // takes seconds to delete a thousand of their entries one by one.
    wxWindowUpdateLocker noDrawing(list);
    wxClientDC dc(list);
    dc.SetFont(list->GetFont());
    list->DeleteAllItems();
    for (long row = 0; row < RowCount(); ++row)
        list->InsertItem(row, EntryText(row, dc));
}

void CQuellorin9750View::SetViewMode(int modeCommand)
{
    if (viewMode == ID_VIEW_DETAILS)
    {
        for (int display = 0; display < list->GetColumnCount() && display < kColumnCount; ++display)
            columnWidths[static_cast<size_t>(kDisplayOrder[display])] = list->GetColumnWidth(display);
    }
    long typeStyle;
    switch (modeCommand)
    {
    case ID_VIEW_SMALL_ICONS:
        typeStyle = wxLC_SMALL_ICON;
        break;
    case ID_VIEW_LARGE_ICONS:
        typeStyle = wxLC_ICON;
        break;
    case ID_VIEW_LIST:
        typeStyle = wxLC_LIST;
        break;
    default:
        modeCommand = ID_VIEW_DETAILS;
        typeStyle = wxLC_REPORT;
        break;
    }
    const bool wasDetails = viewMode == ID_VIEW_DETAILS;
    viewMode = modeCommand;
    if (wasDetails != (modeCommand == ID_VIEW_DETAILS))
    {
        // A control of the other kind takes the old one's place.
        CSortListCtrl* old = list;
        wxWindow* parent = old->GetParent();
        MakeListControl(parent, typeStyle);
        if (auto* splitter = dynamic_cast<wxSplitterWindow*>(parent))
            splitter->ReplaceWindow(old, list);
        old->Destroy();
    }
    else if (!(typeStyle & wxLC_REPORT))
    {
        list->SetWindowStyleFlag((list->GetWindowStyleFlag() & ~wxLC_MASK_TYPE) | typeStyle);
    }
    ShowRows();
}

void CQuellorin9750View::SetListColumnWidth(int width)
{
    listColumnWidth = width;
    if (viewMode != ID_VIEW_LIST || relayoutPending)
        return;
    // Slider events come faster than the list can be laid out: the last
    // width of a burst is laid out once, when the events are through.
    relayoutPending = true;
    CallAfter([this] {
        relayoutPending = false;
        if (viewMode != ID_VIEW_LIST)
            return;
        wxWindowUpdateLocker noDrawing(list);
        wxClientDC dc(list);
        dc.SetFont(list->GetFont());
        for (long row = 0; row < list->GetItemCount(); ++row)
            list->SetItemText(row, EntryText(row, dc));
        list->Arrange();
    });
}

wxString CQuellorin9750View::EntryText(long row, wxDC& dc) const
{
    const CServiceData* s = RowService(static_cast<int>(row));
    if (!s)
        return wxString();
    const wxString cell = Utf8(ChannelListCell(*s, RowNumber(static_cast<int>(row))));
    return viewMode == ID_VIEW_LIST ? FitToWidth(dc, cell, listColumnWidth) : cell;
}

wxString CQuellorin9750View::FitToWidth(wxDC& dc, const wxString& text, int width) const
{
    // Leave room for the control's own margins around the text.
    const int target = std::max(width - 8, 8);
    wxArrayInt ends;
    dc.GetPartialTextExtents(text, ends);
    size_t keep = text.length();
    while (keep > 1 && ends[keep - 1] > target)
        --keep;
    wxString fitted = text.Left(keep);
    const int blank = std::max(dc.GetTextExtent(" ").GetWidth(), 1);
    const int missing = target - (keep > 0 ? ends[keep - 1] : 0);
    if (missing > 0)
        fitted.append(static_cast<size_t>(missing / blank), ' ');
    return fitted;
}

std::vector<const CServiceData*> CQuellorin9750View::SelectedServices() const
{
    std::vector<const CServiceData*> selected;
    for (long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    {
        if (const CServiceData* s = RowService(static_cast<int>(row)))
            selected.push_back(s);
    }
    return selected;
}

void CQuellorin9750View::SelectServices(const std::vector<const CServiceData*>& services)
{
    for (long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
         row = list->GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        list->SetItemState(row, 0, wxLIST_STATE_SELECTED);
    bool first = true;
    for (const CServiceData* s : services)
    {
        const int row = FindRow(s);
        if (row < 0)
            continue;
        const long state = wxLIST_STATE_SELECTED | (first ? wxLIST_STATE_FOCUSED : 0);
        list->SetItemState(row, state, state);
        first = false;
    }
}

void CQuellorin9750View::SelectAll()
{
    for (long row = 0; row < list->GetItemCount(); ++row)
        list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

void CQuellorin9750View::CenterSelection()
{
    const long r = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    if (r < 0)
        return;
    const long perPage = std::max(list->GetCountPerPage(), 1);
    const long count = list->GetItemCount();
    const long half = (perPage - 1) / 2;
    list->EnsureVisible(std::max(0L, r - half));
    list->EnsureVisible(std::min(count - 1, r + half - 1));
    list->EnsureVisible(r);
}

void CQuellorin9750View::Renumber(bool force)
{
    CChildFrame* frame = dynamic_cast<CChildFrame*>(GetFrame());
    const bool takeChannelNumbers = force || (frame && frame->AutomaticRenumbering());
    if (takeChannelNumbers)
        Document()->Edit(ResourceString(IDS_STEP_RENUMBER),
                         [](CChannelDatabase& db) { db.services.RenumberServices(); });
    if (rows->Content() == ListContent::FavouriteList)
        rows->SetFavouritesNumbering(wxGetApp().favouritesNumbering);
    rows->Renumber(takeChannelNumbers);
    RefreshRows();
}

void CQuellorin9750View::RefreshRows()
{
    if (list->IsVirtual())
    {
        list->RefreshItems(0, std::max(RowCount() - 1, 0));
        return;
    }
    wxWindowUpdateLocker noDrawing(list);
    wxClientDC dc(list);
    dc.SetFont(list->GetFont());
    for (long row = 0; row < list->GetItemCount(); ++row)
        list->SetItemText(row, EntryText(row, dc));
}

void CQuellorin9750View::Refill()
{
    const CRowFilter filter = rows->Filter();
    rows->Build(filter);
    ShowRows();
    ShowRowCount();
}
