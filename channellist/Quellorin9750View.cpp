// The right view of a document window: the channels of the node chosen in
// the tree, one row per used service slot.
#include "channellist/Quellorin9750View.h"

#include "channellist/SortListCtrl.h"
#include "database/RecordText.h"
#include "document/AppSettings.h"
#include "document/Quellorin9750App.h"
#include "document/Quellorin9750Doc.h"
#include "document/Resources.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "languages/ResourceIds.h"

#include <wx/config.h>
#include <wx/utils.h>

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
    if (wxDocManager* manager = wxDocManager::GetDocumentManager())
        manager->ActivateView(this, false);
    // Not one of the document's views: nothing to remove there.
    m_viewDocument = nullptr;
}

wxWindow* CQuellorin9750View::CreateList(CQuellorin9750Doc* doc, CChildFrame* frame, wxWindow* parent)
{
    m_viewDocument = doc;
    SetFrame(frame);
    list = new CSortListCtrl(
        parent, [this](long row, long column) { return CellText(row, column); },
        wxLC_REPORT | wxLC_HRULES | wxLC_VRULES);
    wxConfigBase* config = wxConfigBase::Get();
    for (int display = 0; display < kColumnCount; ++display)
    {
        const int logical = kDisplayOrder[display];
        const ColumnInfo& c = kColumns[logical];
        const int width = static_cast<int>(config->ReadLong(
            wxString::Format("%s/Column%2.2d", SettingsKeys::kHeaderWidthSection, logical), c.defaultWidth));
        list->AppendColumn(ResourceString(c.headerId), c.align, width);
    }
    const CAppSettings& settings = wxGetApp().settings;
    list->SetBackgroundColour(settings.channelBackColor);
    list->SetTextColour(settings.channelTextColor);
    list->Bind(wxEVT_SET_FOCUS, &CQuellorin9750View::OnSetFocus, this);
    ShowAllServices(1);
    return list;
}

CQuellorin9750Doc* CQuellorin9750View::Document() const
{
    return static_cast<CQuellorin9750Doc*>(m_viewDocument);
}

void CQuellorin9750View::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
    Activate(true);
}

template <class Test> void CQuellorin9750View::Fill(Content newContent, int kind, Test passes)
{
    content = newContent;
    wxBusyCursor wait;
    rows.clear();
    int ordinal[2] = {0, 0};
    int appended = 0;
    for (const auto& s : Document()->services)
    {
        if (!s->IsUsed())
            continue;
        const int sKind = s->listKind != 0 ? 1 : 0;
        ++ordinal[sKind];
        const bool ofKind = content == kAllServices ? sKind == (kind != 0 ? 1 : 0) : s->listKind == kind;
        if (!ofKind || !passes(*s))
            continue;
        ++appended;
        const bool sequential =
            content == kAllServices || (content == kFavouriteList && favouritesNumbering == 1);
        rows.push_back({s.get(), sequential ? appended : ordinal[sKind]});
    }
    list->SetItemCount(static_cast<long>(rows.size()));
    list->Refresh();
    ShowRowCount();
}

void CQuellorin9750View::ShowAllServices(int kind)
{
    Fill(kAllServices, kind, [](const CServiceData&) { return true; });
}

void CQuellorin9750View::ShowSatellite(int satelliteIndex, int kind)
{
    const CQuellorin9750Doc* doc = Document();
    const CSatelliteData* satellite = doc->satellites.GetAt(satelliteIndex);
    Fill(kSatellite, kind, [doc, satellite](const CServiceData& s) {
        const CTransponderData* t = doc->transponders.GetAt(s.TransponderIndex());
        return satellite && t && SamePosition(t->satPosition(), satellite->positionTenths(), satellite->westFlag());
    });
}

void CQuellorin9750View::ShowTransponder(const CTransponderData* transponder, int kind)
{
    const int index = Document()->transponders.IndexOf(transponder);
    Fill(kTransponder, kind, [index](const CServiceData& s) { return index >= 0 && s.TransponderIndex() == index; });
}

void CQuellorin9750View::ShowNetwork(const CNetworkData* network, int kind)
{
    const int index = Document()->networks.IndexOf(network);
    Fill(kNetwork, kind, [index](const CServiceData& s) { return index >= 0 && s.networkRef() == index + 1; });
}

void CQuellorin9750View::ShowFavouriteList(const CFavoritenInfo* favourites, int kind)
{
    const int index = Document()->favouriteLists.IndexOf(favourites);
    favouritesNumbering = wxGetApp().favouritesNumbering;
    Fill(kFavouriteList, kind, [index](const CServiceData& s) { return index >= 0 && IsInFavourite(s, index); });
}

CServiceData* CQuellorin9750View::RowService(int row) const
{
    return row >= 0 && row < RowCount() ? rows[static_cast<size_t>(row)].service : nullptr;
}

int CQuellorin9750View::RowNumber(int row) const
{
    return row >= 0 && row < RowCount() ? rows[static_cast<size_t>(row)].number : 0;
}

int CQuellorin9750View::FindRow(const CServiceData* service) const
{
    for (size_t i = 0; i < rows.size(); ++i)
    {
        if (rows[i].service == service)
            return static_cast<int>(i);
    }
    return -1;
}

wxString CQuellorin9750View::CellText(long row, long column) const
{
    const CServiceData* s = RowService(static_cast<int>(row));
    if (!s || column < 0 || column >= kColumnCount)
        return wxString();
    const CQuellorin9750Doc* doc = Document();
    const CTransponderData* t = doc->transponders.GetAt(s->TransponderIndex());
    if (t && !t->IsUsed())
        t = nullptr;
    switch (kDisplayOrder[column])
    {
    case kColName:
        return Utf8(ServiceName(*s));
    case kColNumber:
        return wxString::Format("%i", RowNumber(static_cast<int>(row)));
    case kColListKind:
        return ResourceString(s->listKind != 0 ? IDS_LIST_KIND_TV : IDS_LIST_KIND_RADIO);
    case kColSatellite:
    {
        const CSatelliteData* sat =
            t ? doc->satellites.GetAt(doc->satellites.FindSatelliteByPosition(t->positionTenths(), t->westFlag()))
              : nullptr;
        return sat ? Utf8(SatelliteName(*sat)) : wxString();
    }
    case kColFrequency:
        return t ? Utf8(FrequencyText(*t)) : wxString();
    case kColPlane:
        return t ? Utf8(PlaneText(*t)) : wxString();
    case kColSymbolRate:
        return t ? Utf8(SymbolRateText(*t)) : wxString();
    case kColServiceId:
        return Utf8(ServiceIdText(*s));
    case kColScrambled:
        return Utf8(ScrambledText(*s));
    case kColMarked:
        return Utf8(MarkedText(*s));
    case kColNetwork:
    {
        const CNetworkData* n = s->networkRef() ? doc->networks.GetAt(s->networkRef() - 1) : nullptr;
        return n ? Utf8(NetworkName(*n)) : wxString();
    }
    default:
        return wxString();
    }
}

void CQuellorin9750View::ShowRowCount()
{
    const int count = RowCount();
    const wxString text = wxString::Format(" %i %s", count, ResourceString(count == 1 ? IDS_CHANNEL_SINGULAR : IDS_CHANNEL_PLURAL));
    if (CMainFrame* frame = MainFrame())
        frame->SetListCountText(text);
}
