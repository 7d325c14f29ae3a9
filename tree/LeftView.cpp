// The left view of a document window: the satellites with their
// transponders, the providers and the favourite lists.
#include "tree/LeftView.h"

#include "database/DatabaseDelta.h"
#include "database/DisplayText.h"
#include "database/RecordText.h"
#include "document/ChannelList.h"
#include "document/DocumentHints.h"
#include "document/DocumentWindow.h"
#include "document/Printouts.h"
#include "document/Quellorin9750Doc.h"
#include "document/Settings.h"
#include "document/ViewRequests.h"
#include "languages/ResourceIds.h"
#include "languages/Resources.h"
#include "ui/ClassicScrollBars.h"
#include "ui/OptionsEvents.h"
#include "tree/SatelliteTreeLabel.h"
#include "tree/TreeNodeData.h"

#include <wx/aui/aui.h>
#include <wx/config.h>

#include <algorithm>
#include <unordered_map>

// Lets wx create the view from its class information, as a document template does when it makes a
// view for a document.
wxIMPLEMENT_DYNAMIC_CLASS(CLeftView, wxView);

namespace
{
// A function-local static, so every view shares one maker and it exists before the first OnCreate
// asks for it.
CLeftView::WindowMaker& WindowMakerSlot()
{
    static CLeftView::WindowMaker maker;
    return maker;
}

// A tree whose sorting follows a precomputed rank, so that the stable
// orders of the satellites and providers can be applied in place. The
// native Windows tree calls OnCompareItems only for a class of its own in
// wx's class table; for a plain wxTreeCtrl it sorts by the labels' text.
class CSortableTree : public wxTreeCtrl
{
    wxDECLARE_CLASS(CSortableTree);

  public:
    CSortableTree(wxWindow* parent, long style)
        : wxTreeCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, style)
    {
    }

    // Filled by SortChildren just before the tree sorts and cleared right after. Outside a sort it
    // is empty.
    std::unordered_map<wxTreeItemIdValue, int> rank;

  protected:
    int OnCompareItems(const wxTreeItemId& a, const wxTreeItemId& b) override
    {
        // Negative puts `a` first. An item missing from the map is inserted with rank 0 by
        // operator[], so it sorts with the first. Example: ranks 2 and 0 give 2, so `b` comes
        // first.
        return rank[a.GetID()] - rank[b.GetID()];
    }
};

wxIMPLEMENT_CLASS(CSortableTree, wxTreeCtrl);

} // namespace

CLeftView::~CLeftView() = default;

// Creation fails when no window maker is set or the maker returns null. Otherwise the window it
// makes becomes this view's frame.
bool CLeftView::OnCreate(wxDocument* doc, long flags)
{
    if (!wxView::OnCreate(doc, flags))
        return false;
    wxWindow* frame = WindowMakerSlot() ? WindowMakerSlot()(static_cast<CQuellorin9750Doc*>(doc), this) : nullptr;
    if (!frame)
        return false;
    SetFrame(frame);
    return true;
}

void CLeftView::SetWindowMaker(WindowMaker maker)
{
    WindowMakerSlot() = std::move(maker);
}

// Builds the tree in the colours from the settings, and binds its events on the tree itself. The
// commands are bound on the document window containing `parent`, if there is one.
wxWindow* CLeftView::CreateTree(wxWindow* parent)
{
    // Labels are never edited in place, so the tree has no editing style.
    tree = new CSortableTree(parent, wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT |
                                         wxTR_SINGLE | wxTR_FULL_ROW_HIGHLIGHT);
    UseClassicScrollBars(*tree);
    const CAppSettings& settings = Settings();
    tree->SetBackgroundColour(settings.treeBackColor);
    tree->SetForegroundColour(settings.treeTextColor);
    // Kept for PaintFavourites, which draws the marked favourite list in these colours.
    favouritesText = settings.favouritesTextColor;
    favouritesBack = settings.favouritesBackColor;
    // The options changed the colours.
    tree->Bind(UM_COLORS_CHANGED,
               [this](wxCommandEvent&)
               {
                   const CAppSettings& colours = Settings();
                   tree->SetBackgroundColour(colours.treeBackColor);
                   tree->SetForegroundColour(colours.treeTextColor);
                   tree->Refresh();
               });
    tree->Bind(wxEVT_TREE_SEL_CHANGED, &CLeftView::OnSelectionChanged, this);
    // Both ends of label editing are vetoed, so no label can change through the tree.
    tree->Bind(wxEVT_TREE_BEGIN_LABEL_EDIT, [](wxTreeEvent& e) { e.Veto(); });
    tree->Bind(wxEVT_TREE_END_LABEL_EDIT, [](wxTreeEvent& e) { e.Veto(); });
    // Nodes are never dragged.
    tree->Bind(wxEVT_TREE_BEGIN_DRAG, [](wxTreeEvent& e) { e.Veto(); });
    tree->Bind(wxEVT_SET_FOCUS, &CLeftView::OnSetFocus, this);
    // Right clicks and context menu events both go to handlers in TreeCommands.cpp.
    tree->Bind(wxEVT_RIGHT_DOWN, &CLeftView::OnRightDown, this);
    tree->Bind(wxEVT_CONTEXT_MENU, &CLeftView::OnContextMenu, this);
    if (IDocumentWindow* frame = DocumentWindowOf(parent))
        BindCommands(&frame->Window());
    return tree;
}

CQuellorin9750Doc* CLeftView::Document() const
{
    return static_cast<CQuellorin9750Doc*>(GetDocument());
}

IDocumentWindow* CLeftView::Frame() const
{
    return dynamic_cast<IDocumentWindow*>(GetFrame());
}

// Skip lets the native focus handling run. Activate then makes this view the document's active
// view whenever the tree gets the focus.
void CLeftView::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
    Activate(true);
}

// The hidden root and invalid ids give none. Children of the hidden root are roots. A node under a
// marked root takes that root's kind. A node whose grandparent is the satellites root is a
// transponder. Anything deeper gives none.
CLeftView::NodeKind CLeftView::KindOf(const wxTreeItemId& node) const
{
    if (!node.IsOk() || node == tree->GetRootItem())
        return NodeKind::none;
    const wxTreeItemId parent = tree->GetItemParent(node);
    if (!parent.IsOk() || parent == tree->GetRootItem())
        return NodeKind::root;
    switch (MarkerOf(parent))
    {
    case kSatellitesRoot:
        return NodeKind::satellite;
    case kProvidersRoot:
        return NodeKind::provider;
    case kFavouritesRoot:
        return NodeKind::favourites;
    default:
        break;
    }
    if (MarkerOf(tree->GetItemParent(parent)) == kSatellitesRoot)
        return NodeKind::transponder;
    return NodeKind::none;
}

// Record nodes are built with marker 0, so only the three roots yield a nonzero value. A node
// without item data yields 0 as well.
int CLeftView::MarkerOf(const wxTreeItemId& node) const
{
    const auto* data = node.IsOk() ? static_cast<CNodeData*>(tree->GetItemData(node)) : nullptr;
    return data ? data->marker : 0;
}

const void* CLeftView::RecordOf(const wxTreeItemId& node) const
{
    const auto* data = node.IsOk() ? static_cast<CNodeData*>(tree->GetItemData(node)) : nullptr;
    return data ? data->record : nullptr;
}

// Null unless the selected node is a satellite. The transponder and provider versions below follow
// the same rule.
const CSatelliteData* CLeftView::SelectedSatellite() const
{
    const wxTreeItemId node = tree->GetSelection();
    return KindOf(node) == NodeKind::satellite ? static_cast<const CSatelliteData*>(RecordOf(node))
                                               : nullptr;
}

const CTransponderData* CLeftView::SelectedTransponder() const
{
    const wxTreeItemId node = tree->GetSelection();
    return KindOf(node) == NodeKind::transponder
               ? static_cast<const CTransponderData*>(RecordOf(node))
               : nullptr;
}

const CNetworkData* CLeftView::SelectedNetwork() const
{
    const wxTreeItemId node = tree->GetSelection();
    return KindOf(node) == NodeKind::provider ? static_cast<const CNetworkData*>(RecordOf(node))
                                              : nullptr;
}

int CLeftView::SelectedFavouriteList() const
{
    const wxTreeItemId node = tree->GetSelection();
    if (KindOf(node) != NodeKind::favourites)
        return -1;
    return Document()->Db().favouriteLists.IndexOf(
        static_cast<const CFavoritenInfo*>(RecordOf(node)));
}

// HitTest works in client coordinates, so the screen point is converted first. Only hits on some
// part of an item's row count. Empty space below the last node gives an invalid id.
wxTreeItemId CLeftView::NodeAt(const wxPoint& screen) const
{
    int flags = 0;
    const wxTreeItemId node = tree->HitTest(tree->ScreenToClient(screen), flags);
    return flags & (wxTREE_HITTEST_ONITEMLABEL | wxTREE_HITTEST_ONITEMICON |
                    wxTREE_HITTEST_ONITEMSTATEICON | wxTREE_HITTEST_ONITEMINDENT |
                    wxTREE_HITTEST_ONITEMRIGHT | wxTREE_HITTEST_ONITEMBUTTON)
               ? node
               : wxTreeItemId();
}

const CFavoritenInfo* CLeftView::FavouriteListAt(const wxPoint& screen) const
{
    const wxTreeItemId node = NodeAt(screen);
    if (KindOf(node) != NodeKind::favourites)
        return nullptr;
    const auto* list = static_cast<const CFavoritenInfo*>(RecordOf(node));
    // A node can still carry a list that is no longer among the document's favourite lists. Such a
    // list is reported as null.
    return Document()->Db().favouriteLists.Contains(list) ? list : nullptr;
}

// A linear scan over the satellite nodes, comparing record addresses. A null satellite never
// matches.
wxTreeItemId CLeftView::SatelliteNodeOf(const CSatelliteData* satellite) const
{
    for (const auto& [node, index] : satelliteNodes)
    {
        if (satellite && RecordOf(node) == satellite)
            return node;
    }
    return wxTreeItemId();
}

wxPrintout* CLeftView::OnCreatePrintout()
{
    return MakePrintout(Frame());
}

void CLeftView::OnUpdate(wxView*, wxObject* hint)
{
    // Hints that arrive before CreateTree made the tree are ignored.
    if (!tree)
        return;
    const CDocHint* docHint = DocHint(hint);
    switch (HintNumber(hint))
    {
    case kHintExpandAndResortSatellites:
        // The satellites root is expanded before resorting, so its children are shown in the new
        // order.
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
        // A hint without document data clears the highlight.
        highlightedService = docHint ? docHint->service : nullptr;
        PaintFavourites();
        break;
    // These hints change nothing in the tree.
    case kHintFavouritesNumbering:
    case kHintTablesEdited:
    case kHintCurrentRecords:
        break;
    case kHintRecordEdited:
        if (docHint->transponder)
            TransponderChanged(docHint->transponder);
        if (docHint->satellite)
            SatelliteChanged(docHint->satellite);
        break;
    case kHintTablesReplaced:
    {
        // Undoing or redoing one of the tree's own steps chooses again what
        // was chosen before or after it.
        CChoice stepChoice;
        const bool ownStep = StepChoice(stepChoice);
        // Saved before rebuilding or choosing again. It is restored below only if the service is
        // still in the document's services and still in use.
        const CServiceData* highlighted = highlightedService;
        // Only the services changed, and with them no satellite's being in
        // use: the nodes stay as they are.
        if (docHint->tables & ~static_cast<unsigned>(CDatabaseDelta::kServiceTable))
            RebuildInPlace(ownStep ? &stepChoice : nullptr);
        else
            ChooseAgain(ownStep ? stepChoice : Choice());
        // The chosen channel's lists stand out as its favourites are now,
        // as a fresh click on it would show them.
        const CServiceDataArray& services = Document()->Db().services;
        // Contains guards against a pointer into a table that was replaced as a whole.
        highlightedService =
            highlighted && services.Contains(highlighted) && highlighted->IsUsed() ? highlighted
                                                                                   : nullptr;
        PaintFavourites();
        break;
    }
    default:
        // Every hint not handled above, the initial update among them, rebuilds the whole tree.
        Rebuild();
        // A freshly read document: the list shows all its services.
        if (HintNumber(hint) == kHintInitialUpdate && Frame() && Frame()->ChannelList())
            Frame()->ChannelList()->ShowAllServices(Frame()->ListKind());
        // Choosing the favourites root from code leaves a root selected, without refilling the
        // list or touching the panes.
        SelectFromCode(favouritesRoot);
        tree->ScrollTo(satellitesRoot);
        break;
    }
}

void CLeftView::Rebuild()
{
    BuildNodes();
    // The native Windows tree chooses a node of its own when it gets the
    // focus with none chosen; no user chose that either.
    selectingFromCode = true;
    // The focus is taken while selectingFromCode is set, so the node the native tree picks on
    // focus is ignored by OnSelectionChanged.
    tree->SetFocus();
    selectingFromCode = false;
}

// Selection events fired while nodes are deleted and appended reach OnSelectionChanged with
// selectingFromCode set and are dropped. Freeze and Thaw bracket the whole build.
void CLeftView::BuildNodes()
{
    const CChannelDatabase& db = Document()->Db();
    const CAppSettings& settings = Settings();
    selectingFromCode = true;
    tree->Freeze();
    tree->DeleteAllItems();
    satelliteNodes.clear();
    // DeleteAllItems invalidated every cached node id, so all of them are reset.
    currentSatelliteNode = currentTransponderNode = contextNode = wxTreeItemId();
    currentTreeNode = wxTreeItemId();
    const wxTreeItemId root = tree->AddRoot(wxEmptyString);

    satellitesRoot = tree->AppendItem(root, ResourceString(IDS_TREE_SATELLITES), -1, -1,
                                      new CNodeData(kSatellitesRoot, nullptr));
    // The transponders of each position identity, in table order.
    std::vector<std::vector<const CTransponderData*>> atPosition(2048);
    for (const CTransponderData* t : db.transponders)
        atPosition[static_cast<size_t>(PositionKey(t->satPosition()))].push_back(t);
    for (int i = 0; i < db.satellites.GetCount(); ++i)
    {
        const CSatelliteData& satellite = db.satellites[i];
        // With the setting at 1, inactive satellites get no node. Any other value lists them all.
        if (settings.satelliteOnlyActive == 1 && !satellite.active)
            continue;
        // The label is measured against the tree's own font. An empty label (no name) leaves the
        // satellite and its transponders out.
        const std::string label = SatelliteTreeLabel(satellite, tree);
        if (label.empty())
            continue;
        const wxTreeItemId node = tree->AppendItem(satellitesRoot, wxString::FromUTF8(label), -1,
                                                   -1, new CNodeData(0, &satellite));
        // Satellite nodes are kept here with their table index i; SatelliteNodeOf scans this list.
        satelliteNodes.emplace_back(node, i);
        AppendTransponderNodes(node,
                               atPosition[static_cast<size_t>(PositionKey(satellite.position()))]);
    }

    providersRoot = tree->AppendItem(root, ResourceString(IDS_TREE_PROVIDERS), -1, -1,
                                     new CNodeData(kProvidersRoot, nullptr));
    // The last network slot is never listed.
    for (int i = 0; i < std::min(db.networks.GetCount(), 255); ++i)
    {
        const std::string name = NetworkName(db.networks[i]);
        if (!name.empty())
            tree->AppendItem(providersRoot, wxString::FromUTF8(DisplayText(name)), -1, -1,
                             new CNodeData(0, &db.networks[i]));
    }
    SortProviders();

    favouritesRoot = tree->AppendItem(root, ResourceString(IDS_TREE_FAVOURITES), -1, -1,
                                      new CNodeData(kFavouritesRoot, nullptr));
    // The favourite lists stay in document order and are not sorted. The child at position n is
    // the document's list n.
    for (const CFavoritenInfo* list : db.favouriteLists)
        tree->AppendItem(favouritesRoot, wxString::FromUTF8(list->name), -1, -1,
                         new CNodeData(0, list));
    PaintFavourites();

    // Satellites are appended in table order and sorted only once, after all of them exist.
    ResortSatellites();
    tree->Expand(satellitesRoot);
    tree->Expand(favouritesRoot);
    tree->Thaw();
    selectingFromCode = false;
}

void CLeftView::AppendTransponderNodes(const wxTreeItemId& satelliteNode,
                                       const std::vector<const CTransponderData*>& transponders)
{
    std::vector<std::pair<wxString, const CTransponderData*>> labelled;
    labelled.reserve(transponders.size());
    for (const CTransponderData* t : transponders)
        labelled.emplace_back(wxString::FromUTF8(TransponderLabel(*t)), t);
    // stable_sort with a case-insensitive compare, so equal labels keep the table order they had
    // in `transponders`.
    std::stable_sort(labelled.begin(), labelled.end(),
                     [](const auto& a, const auto& b) { return a.first.CmpNoCase(b.first) < 0; });
    for (const auto& [text, transponder] : labelled)
        tree->AppendItem(satelliteNode, text, -1, -1, new CNodeData(0, transponder));
}

std::vector<wxTreeItemId> CLeftView::ChildrenOf(const wxTreeItemId& parent) const
{
    std::vector<wxTreeItemId> children;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = tree->GetFirstChild(parent, cookie); c.IsOk();
         c = tree->GetNextChild(parent, cookie))
        children.push_back(c);
    return children;
}

// Depth first, each node before its own children.
void CLeftView::ForEachNode(const wxTreeItemId& parent,
                            const std::function<void(const wxTreeItemId&)>& visit) const
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId c = tree->GetFirstChild(parent, cookie); c.IsOk();
         c = tree->GetNextChild(parent, cookie))
    {
        visit(c);
        ForEachNode(c, visit);
    }
}

void CLeftView::SortChildren(const wxTreeItemId& parent,
                             const std::function<CNodeSortKey(const void*)>& keyOf, NodeAfter after)
{
    if (!parent.IsOk())
        return;
    const std::vector<wxTreeItemId> children = ChildrenOf(parent);
    std::vector<CNodeSortKey> keys;
    for (const wxTreeItemId& c : children)
    {
        const void* record = RecordOf(c);
        // A node without a record gets a default key and takes part in the sort with it.
        keys.push_back(record ? keyOf(record) : CNodeSortKey{});
    }
    const std::vector<size_t> order = StableOrder(keys, after);
    // CreateTree always makes a CSortableTree, so this cast matches the tree's real type.
    auto* sortable = static_cast<CSortableTree*>(tree);
    sortable->rank.clear();
    // Each child's rank is its place in the stable order. For children A, B, C with order {2, 0,
    // 1}, C gets 0, A gets 1 and B gets 2.
    for (size_t i = 0; i < order.size(); ++i)
        sortable->rank[children[order[i]].GetID()] = static_cast<int>(i);
    // The tree's sort calls OnCompareItems, which compares the ranks set just above.
    tree->SortChildren(parent);
    sortable->rank.clear();
}

void CLeftView::ResortSatellites()
{
    // The order is read from the settings on every call, so a changed setting applies at the next
    // resort.
    const int order = Settings().satelliteOrder;
    SortChildren(
        satellitesRoot,
        [order](const void* record)
        { return SatelliteSortKey(*static_cast<const CSatelliteData*>(record), order); },
        SatelliteAfter(order));
}

void CLeftView::SortProviders()
{
    const int order = Settings().providerOrder;
    SortChildren(
        providersRoot,
        [order](const void* record)
        { return ProviderSortKey(*static_cast<const CNetworkData*>(record), order); },
        ProviderAfter(order));
}

void CLeftView::SelectFromCode(const wxTreeItemId& node)
{
    selectingFromCode = true;
    tree->SelectItem(node);
    selectingFromCode = false;
}

// Skip lets other handlers see the event too. Then the pointer is noted, the panes follow the node
// and the list is refilled.
void CLeftView::OnSelectionChanged(wxTreeEvent& event)
{
    event.Skip();
    // The tree picks its hidden root itself when it is left without a
    // selection; no user chose that.
    if (selectingFromCode || event.GetItem() == tree->GetRootItem())
        return;
    // RefillList falls back on this point when the selection is not a record node.
    lastPointer = tree->ScreenToClient(wxGetMousePosition());
    FollowNode(event.GetItem());
    RefillList();
}

void CLeftView::FollowNode(const wxTreeItemId& node)
{
    CQuellorin9750Doc* doc = Document();
    switch (KindOf(node))
    {
    case NodeKind::root:
        // Choosing a root clears the document's current records.
        doc->SetCurrent({}, this);
        break;
    case NodeKind::satellite:
        currentSatelliteNode = node;
        doc->SetCurrent({nullptr, nullptr, static_cast<const CSatelliteData*>(RecordOf(node))}, this);
        break;
    case NodeKind::transponder:
    {
        currentTransponderNode = node;
        const auto* t = static_cast<const CTransponderData*>(RecordOf(node));
        // A null transponder record gives a null satellite too.
        doc->SetCurrent({nullptr, t, t ? doc->Db().satellites.SatelliteOf(*t) : nullptr}, this);
        break;
    }
    default:
        // Providers and favourite lists leave the panes as they are.
        return;
    }
    // Reached only for roots, satellites and transponders; the other kinds returned above.
    SendShowPanes(tree);
}

void CLeftView::RefillList()
{
    IDocumentWindow* frame = Frame();
    IChannelList* list = frame ? frame->ChannelList() : nullptr;
    if (!list)
        return;
    const int kind = frame->ListKind();
    wxTreeItemId node = tree->GetSelection();
    // When nothing usable is selected (an invalid id or the hidden root), the node under the last
    // recorded pointer position is used instead.
    if (KindOf(node) == NodeKind::none)
        node = NodeAt(tree->ClientToScreen(lastPointer));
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
        // A root, or no node at all, shows every service.
        list->ShowAllServices(kind);
        break;
    }
    // The list now shows a new set of services, so no favourite list stays highlighted for a
    // service from the old one.
    highlightedService = nullptr;
    PaintFavourites();
}

void CLeftView::SetMarkedFavourites(int list)
{
    markedFavourites = list;
    PaintFavourites();
}

void CLeftView::PaintFavourites()
{
    if (!favouritesRoot.IsOk())
        return;
    const CFavoritenInfoArray& lists = Document()->Db().favouriteLists;
    for (const wxTreeItemId& node : ChildrenOf(favouritesRoot))
    {
        const int i = lists.IndexOf(static_cast<const CFavoritenInfo*>(RecordOf(node)));
        // Both stay unset for a list that is neither marked nor highlighted.
        wxColour text;
        wxColour back;
        // The marked list takes the favourites colours from the settings. The highlight below
        // overrides them when both apply.
        if (i >= 0 && i == markedFavourites)
        {
            text = favouritesText;
            back = favouritesBack;
        }
        // The lists that hold the service the list has chosen stand out
        // even from the marked one.
        if (i >= 0 && highlightedService && IsInFavourite(*highlightedService, i))
        {
            text = *wxBLACK;
            back = wxColour(244, 248, 137);
        }
        // Colours are set only where they differ, so repeated calls leave unchanged nodes alone.
        if (tree->GetItemTextColour(node) != text)
            tree->SetItemTextColour(node, text);
        if (tree->GetItemBackgroundColour(node) != back)
            tree->SetItemBackgroundColour(node, back);
    }
}
