// The left view of a document window: the satellites with their
// transponders, the providers and the favourite lists.
#include "tree/LeftView.h"

#include "channellist/Quellorin9750View.h"
#include "database/DatabaseDelta.h"
#include "database/RecordText.h"
#include "document/DocumentHints.h"
#include "document/Quellorin9750App.h"
#include "document/Quellorin9750Doc.h"
#include "languages/Resources.h"
#include "document/ViewRequests.h"
#include "frame/ChildFrame.h"
#include "languages/ResourceIds.h"
#include "options/OptionsEvents.h"
#include "printing/Drucken.h"
#include "tree/SatelliteTreeLabel.h"

#include <wx/aui/aui.h>

#include <algorithm>
#include <map>

wxIMPLEMENT_DYNAMIC_CLASS(CLeftView, wxView);

namespace
{
// What a node carries: a root's marker, or the record it stands for.
class CNodeData : public wxTreeItemData
{
public:
    CNodeData(int marker, const void* record) : marker(marker), record(record) {}
    int marker;
    const void* record;
};

// A tree whose sorting follows a precomputed rank, so that the stable
// orders of the satellites and providers can be applied in place.
class CSortableTree : public wxTreeCtrl
{
public:
    CSortableTree(wxWindow* parent, long style)
        : wxTreeCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style)
    {
    }

    std::map<wxTreeItemIdValue, int> rank;

protected:
    int OnCompareItems(const wxTreeItemId& a, const wxTreeItemId& b) override
    {
        return rank[a.GetID()] - rank[b.GetID()];
    }
};

std::string Lower(std::string text)
{
    wxString lower = wxString::FromUTF8(text).Lower();
    return std::string(lower.utf8_str());
}

int PositionKey(const CSatelliteData& s)
{
    return s.westFlag() ? 18000 - s.positionTenths() : 3600 - s.positionTenths();
}
} // namespace

CLeftView::~CLeftView() = default;

bool CLeftView::OnCreate(wxDocument* doc, long flags)
{
    if (!wxView::OnCreate(doc, flags))
        return false;
    auto* main = dynamic_cast<wxAuiMDIParentFrame*>(wxTheApp->GetTopWindow());
    if (!main)
        return false;
    auto* frame = new CChildFrame(static_cast<CQuellorin9750Doc*>(doc), this, main);
    SetFrame(frame);
    frame->Show();
    // The new window has the focus: its first activation happened while it
    // was being made, before it could hear of it.
    frame->OnFocusGained();
    return true;
}

wxWindow* CLeftView::CreateTree(wxWindow* parent)
{
    tree = new CSortableTree(parent, wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT |
                                         wxTR_SINGLE | wxTR_FULL_ROW_HIGHLIGHT);
    const CAppSettings& settings = wxGetApp().settings;
    tree->SetBackgroundColour(settings.treeBackColor);
    tree->SetForegroundColour(settings.treeTextColor);
    // The options changed the colours.
    tree->Bind(UM_COLORS_CHANGED, [this](wxCommandEvent&) {
        const CAppSettings& colours = wxGetApp().settings;
        tree->SetBackgroundColour(colours.treeBackColor);
        tree->SetForegroundColour(colours.treeTextColor);
        tree->Refresh();
    });
    tree->Bind(wxEVT_TREE_SEL_CHANGED, &CLeftView::OnSelectionChanged, this);
    // Labels are never edited in place.
    tree->Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, [](wxTreeEvent& e) { e.Veto(); });
    tree->Bind(wxEVT_SET_FOCUS, &CLeftView::OnSetFocus, this);
    return tree;
}

CQuellorin9750Doc* CLeftView::Document() const
{
    return static_cast<CQuellorin9750Doc*>(GetDocument());
}

CChildFrame* CLeftView::Frame() const
{
    return dynamic_cast<CChildFrame*>(GetFrame());
}

void CLeftView::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
    Activate(true);
}

CLeftView::NodeKind CLeftView::KindOf(const wxTreeItemId& node) const
{
    if (!node.IsOk())
        return NodeKind::none;
    const wxTreeItemId parent = tree->GetItemParent(node);
    if (!parent.IsOk() || parent == tree->GetRootItem())
        return NodeKind::root;
    const auto* parentData = static_cast<CNodeData*>(tree->GetItemData(parent));
    if (parentData && parentData->marker == kSatellitesRoot)
        return NodeKind::satellite;
    if (parentData && parentData->marker == kProvidersRoot)
        return NodeKind::provider;
    if (parentData && parentData->marker == kFavouritesRoot)
        return NodeKind::favourites;
    const wxTreeItemId grandParent = tree->GetItemParent(parent);
    const auto* grandData = grandParent.IsOk() ? static_cast<CNodeData*>(tree->GetItemData(grandParent)) : nullptr;
    if (grandData && grandData->marker == kSatellitesRoot)
        return NodeKind::transponder;
    return NodeKind::none;
}

const void* CLeftView::RecordOf(const wxTreeItemId& node) const
{
    const auto* data = node.IsOk() ? static_cast<CNodeData*>(tree->GetItemData(node)) : nullptr;
    return data ? data->record : nullptr;
}

const CSatelliteData* CLeftView::SelectedSatellite() const
{
    const wxTreeItemId node = tree->GetSelection();
    return KindOf(node) == NodeKind::satellite ? static_cast<const CSatelliteData*>(RecordOf(node)) : nullptr;
}

const CTransponderData* CLeftView::SelectedTransponder() const
{
    const wxTreeItemId node = tree->GetSelection();
    return KindOf(node) == NodeKind::transponder ? static_cast<const CTransponderData*>(RecordOf(node)) : nullptr;
}

int CLeftView::SelectedFavouriteList() const
{
    const wxTreeItemId node = tree->GetSelection();
    if (KindOf(node) != NodeKind::favourites)
        return -1;
    return Document()->Db().favouriteLists.IndexOf(static_cast<const CFavoritenInfo*>(RecordOf(node)));
}

wxTreeItemId CLeftView::NodeAt(const wxPoint& screen) const
{
    int flags = 0;
    const wxTreeItemId node = tree->HitTest(tree->ScreenToClient(screen), flags);
    return flags & (wxTREE_HITTEST_ONITEMLABEL | wxTREE_HITTEST_ONITEMICON | wxTREE_HITTEST_ONITEMSTATEICON |
                    wxTREE_HITTEST_ONITEMINDENT | wxTREE_HITTEST_ONITEMRIGHT)
               ? node
               : wxTreeItemId();
}

const CFavoritenInfo* CLeftView::FavouriteListAt(const wxPoint& screen) const
{
    const wxTreeItemId node = NodeAt(screen);
    return KindOf(node) == NodeKind::favourites ? static_cast<const CFavoritenInfo*>(RecordOf(node)) : nullptr;
}

wxPrintout* CLeftView::OnCreatePrintout()
{
    return CDrucken::Of(Frame());
}

void CLeftView::OnUpdate(wxView*, wxObject* hint)
{
    if (!tree)
        return;
    switch (HintNumber(hint))
    {
    case kHintExpandAndResortSatellites:
        tree->Expand(satellitesRoot);
        ResortSatellites();
        break;
    case kHintRebuildTreeExpanded:
    case kHintTranspondersRemoved:
        Rebuild();
        tree->Expand(satellitesRoot);
        break;
    case kHintResortSatellites:
        ResortSatellites();
        break;
    case kHintRefillList:
        RefillList();
        break;
    case kHintHighlightService:
    case kHintFavouritesNumbering:
        break;
    case kHintTablesReplaced:
        // Only the services changed, and with them no satellite's being in
        // use: the nodes stay as they are.
        if (DocHint(hint)->tables & ~static_cast<unsigned>(CDatabaseDelta::kServiceTable))
            RebuildInPlace();
        break;
    default:
        Rebuild();
        // A freshly read document: the list shows all its services.
        if (HintNumber(hint) == kHintInitialUpdate && Frame() && Frame()->ListView())
            Frame()->ListView()->ShowAllServices(Frame()->ListKind());
        selectingFromCode = true;
        tree->SelectItem(favouritesRoot);
        selectingFromCode = false;
        tree->ScrollTo(satellitesRoot);
        break;
    }
}

void CLeftView::Rebuild()
{
    const CChannelDatabase& db = Document()->Db();
    const CAppSettings& settings = wxGetApp().settings;
    selectingFromCode = true;
    tree->Freeze();
    tree->DeleteAllItems();
    satelliteNodes.clear();
    const wxTreeItemId root = tree->AddRoot(wxEmptyString);

    satellitesRoot = tree->AppendItem(root, ResourceString(IDS_TREE_SATELLITES), -1, -1,
                                      new CNodeData(kSatellitesRoot, nullptr));
    for (int i = 0; i < db.satellites.GetCount(); ++i)
    {
        const CSatelliteData& satellite = db.satellites[i];
        const std::string label = SatelliteTreeLabel(satellite, tree);
        if (label.empty() || (settings.satelliteOnlyActive == 1 && !satellite.active))
            continue;
        const wxTreeItemId node = tree->AppendItem(satellitesRoot, wxString::FromUTF8(label), -1, -1,
                                                   new CNodeData(0, &satellite));
        satelliteNodes.emplace_back(node, i);

        std::vector<std::pair<wxString, const CTransponderData*>> transponders;
        for (const CTransponderData* t : db.transponders)
        {
            if (SamePosition(t->satPosition(), satellite.positionTenths(), satellite.westFlag()))
                transponders.emplace_back(wxString::FromUTF8(TransponderLabel(*t)), t);
        }
        std::stable_sort(transponders.begin(), transponders.end(), [](const auto& a, const auto& b) {
            return a.first.CmpNoCase(b.first) < 0;
        });
        for (const auto& [text, transponder] : transponders)
            tree->AppendItem(node, text, -1, -1, new CNodeData(0, transponder));
    }

    providersRoot = tree->AppendItem(root, ResourceString(IDS_TREE_PROVIDERS), -1, -1,
                                     new CNodeData(kProvidersRoot, nullptr));
    // The last network slot is never listed.
    for (int i = 0; i < std::min(db.networks.GetCount(), 255); ++i)
    {
        const std::string name = NetworkName(db.networks[i]);
        if (!name.empty())
            tree->AppendItem(providersRoot, wxString::FromUTF8(name), -1, -1, new CNodeData(0, &db.networks[i]));
    }
    SortProviders();

    favouritesRoot = tree->AppendItem(root, ResourceString(IDS_TREE_FAVOURITES), -1, -1,
                                      new CNodeData(kFavouritesRoot, nullptr));
    for (const CFavoritenInfo* list : db.favouriteLists)
        tree->AppendItem(favouritesRoot, wxString::FromUTF8(list->name), -1, -1, new CNodeData(0, list));

    ResortSatellites();
    tree->Expand(satellitesRoot);
    tree->Expand(favouritesRoot);
    tree->Thaw();
    selectingFromCode = false;
}

void CLeftView::RebuildInPlace()
{
    // The records stay the same objects across undo and redo, so the
    // nodes that carried them can be found again.
    std::vector<const void*> expanded;
    for (const auto& [node, index] : satelliteNodes)
    {
        if (tree->IsExpanded(node))
            expanded.push_back(RecordOf(node));
    }
    const bool satellitesOpen = satellitesRoot.IsOk() && tree->IsExpanded(satellitesRoot);
    const bool providersOpen = providersRoot.IsOk() && tree->IsExpanded(providersRoot);
    const bool favouritesOpen = favouritesRoot.IsOk() && tree->IsExpanded(favouritesRoot);
    const wxTreeItemId selection = tree->GetSelection();
    const void* selectedRecord = RecordOf(selection);
    const wxTreeItemId selectedRoot = KindOf(selection) == NodeKind::root ? selection : wxTreeItemId();
    const int selectedMarker = selectedRoot.IsOk() && tree->GetItemData(selectedRoot)
                                   ? static_cast<CNodeData*>(tree->GetItemData(selectedRoot))->marker
                                   : 0;
    const wxTreeItemId firstVisible = tree->GetFirstVisibleItem();
    const void* firstVisibleRecord = RecordOf(firstVisible);

    tree->Freeze();
    Rebuild();
    for (const auto& [node, index] : satelliteNodes)
    {
        if (std::find(expanded.begin(), expanded.end(), RecordOf(node)) != expanded.end())
            tree->Expand(node);
    }
    satellitesOpen ? tree->Expand(satellitesRoot) : tree->Collapse(satellitesRoot);
    providersOpen ? tree->Expand(providersRoot) : tree->Collapse(providersRoot);
    favouritesOpen ? tree->Expand(favouritesRoot) : tree->Collapse(favouritesRoot);

    wxTreeItemId reselect;
    wxTreeItemId scrollTo;
    ForEachNode(tree->GetRootItem(), [&](const wxTreeItemId& node) {
        const void* record = RecordOf(node);
        if (selectedRecord && record == selectedRecord && !reselect.IsOk())
            reselect = node;
        if (firstVisibleRecord && record == firstVisibleRecord && !scrollTo.IsOk())
            scrollTo = node;
    });
    if (!reselect.IsOk() && selectedMarker)
        reselect = selectedMarker == kSatellitesRoot ? satellitesRoot
                   : selectedMarker == kProvidersRoot ? providersRoot
                                                      : favouritesRoot;
    selectingFromCode = true;
    if (reselect.IsOk())
        tree->SelectItem(reselect);
    selectingFromCode = false;
    tree->Thaw();
    if (scrollTo.IsOk())
        tree->ScrollTo(scrollTo);
}

void CLeftView::ForEachNode(const wxTreeItemId& parent, const std::function<void(const wxTreeItemId&)>& visit) const
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = tree->GetFirstChild(parent, cookie); c.IsOk(); c = tree->GetNextChild(parent, cookie))
    {
        visit(c);
        ForEachNode(c, visit);
    }
}

void CLeftView::SortChildren(const wxTreeItemId& parent, const std::function<SortKey(const wxTreeItemId&)>& keyOf,
                             const std::function<bool(const SortKey&, const SortKey&)>& after)
{
    // Each node's key once, then a stable insertion sort on the keys: the
    // orders only say whether one node goes after another.
    std::vector<std::pair<SortKey, wxTreeItemId>> children;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = tree->GetFirstChild(parent, cookie); c.IsOk(); c = tree->GetNextChild(parent, cookie))
        children.emplace_back(keyOf(c), c);
    for (size_t i = 1; i < children.size(); ++i)
    {
        for (size_t j = i; j > 0 && after(children[j - 1].first, children[j].first); --j)
            std::swap(children[j - 1], children[j]);
    }
    auto* sortable = static_cast<CSortableTree*>(tree);
    sortable->rank.clear();
    for (size_t i = 0; i < children.size(); ++i)
        sortable->rank[children[i].second.GetID()] = static_cast<int>(i);
    tree->SortChildren(parent);
    sortable->rank.clear();
}

void CLeftView::ResortSatellites()
{
    if (!satellitesRoot.IsOk())
        return;
    const int order = wxGetApp().settings.satelliteOrder;
    SortChildren(
        satellitesRoot,
        [&](const wxTreeItemId& node) {
            const auto* s = static_cast<const CSatelliteData*>(RecordOf(node));
            if (!s)
                return SortKey{};
            switch (order)
            {
            case 0:
                return SortKey{true, 0, Lower(SatelliteName(*s))};
            case 1:
                return SortKey{true, PositionKey(*s), {}};
            default:
                return SortKey{true, s->tableIndex, {}};
            }
        },
        [order](const SortKey& a, const SortKey& b) {
            if (!a.valid || !b.valid)
                return false;
            switch (order)
            {
            case 0:
                return a.text > b.text;
            case 1:
                // A satellite at 0.0 degrees east never has another placed after it.
                return a.number > b.number && b.number != 3600;
            case 2:
                return a.number > b.number;
            default:
                return false;
            }
        });
}

void CLeftView::SortProviders()
{
    const int order = wxGetApp().settings.providerOrder;
    SortChildren(
        providersRoot,
        [&](const wxTreeItemId& node) {
            const auto* n = static_cast<const CNetworkData*>(RecordOf(node));
            if (!n)
                return SortKey{};
            return order == 0 ? SortKey{true, 0, Lower(NetworkName(*n))} : SortKey{true, n->tableIndex, {}};
        },
        [order](const SortKey& a, const SortKey& b) {
            if (!a.valid || !b.valid)
                return false;
            if (order == 0)
                return a.text > b.text;
            if (order == 2)
                return a.number > b.number;
            return false;
        });
}

void CLeftView::OnSelectionChanged(wxTreeEvent& event)
{
    event.Skip();
    if (selectingFromCode)
        return;
    CQuellorin9750Doc* doc = Document();
    const wxTreeItemId node = event.GetItem();
    switch (KindOf(node))
    {
    case NodeKind::root:
        doc->currentSatellite = nullptr;
        doc->currentTransponder = nullptr;
        doc->currentService = nullptr;
        break;
    case NodeKind::satellite:
        doc->currentSatellite = static_cast<const CSatelliteData*>(RecordOf(node));
        doc->currentTransponder = nullptr;
        doc->currentService = nullptr;
        break;
    case NodeKind::transponder:
    {
        const auto* t = static_cast<const CTransponderData*>(RecordOf(node));
        doc->currentTransponder = t;
        doc->currentSatellite = t ? doc->Db().satellites.SatelliteOf(*t) : nullptr;
        doc->currentService = nullptr;
        break;
    }
    default:
        break;
    }
    const NodeKind kind = KindOf(node);
    if (kind != NodeKind::provider && kind != NodeKind::favourites)
        SendShowPanes(tree);
    RefillList();
}

void CLeftView::RefillList()
{
    CChildFrame* frame = Frame();
    CQuellorin9750View* list = frame ? frame->ListView() : nullptr;
    if (!list)
        return;
    const int kind = frame->ListKind();
    const wxTreeItemId node = tree->GetSelection();
    switch (KindOf(node))
    {
    case NodeKind::satellite:
        if (const auto* s = static_cast<const CSatelliteData*>(RecordOf(node)))
            list->ShowSatellite(Document()->Db().satellites.IndexOf(s), kind);
        break;
    case NodeKind::transponder:
        if (const auto* t = static_cast<const CTransponderData*>(RecordOf(node)))
            list->ShowTransponder(t, kind);
        break;
    case NodeKind::provider:
        if (const auto* n = static_cast<const CNetworkData*>(RecordOf(node)))
            list->ShowNetwork(n, kind);
        break;
    case NodeKind::favourites:
        if (const auto* f = static_cast<const CFavoritenInfo*>(RecordOf(node)))
            list->ShowFavouriteList(f, kind);
        break;
    default:
        list->ShowAllServices(kind);
        break;
    }
}

void CLeftView::TransponderChanged(const CTransponderData* transponder)
{
    ForEachNode(satellitesRoot, [&](const wxTreeItemId& node) {
        if (KindOf(node) == NodeKind::transponder && RecordOf(node) == transponder)
            tree->SetItemText(node, wxString::FromUTF8(TransponderLabel(*transponder)));
    });
}

void CLeftView::SatelliteChanged(const CSatelliteData* satellite)
{
    for (const auto& [node, index] : satelliteNodes)
    {
        if (RecordOf(node) == satellite)
            tree->SetItemText(node, wxString::FromUTF8(SatelliteTreeLabel(*satellite, tree)));
    }
}

void CLeftView::SetMarkedFavourites(int list)
{
    markedFavourites = list;
    tree->Refresh();
}
