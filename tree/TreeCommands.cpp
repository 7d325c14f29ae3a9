// The tree's commands that change no table: the orders of the satellites
// and providers, favourites numbering and marking, the properties commands,
// and the context menus that offer them.
#include "tree/LeftView.h"

#include "document/ChannelList.h"
#include "document/DocumentWindow.h"
#include "document/Settings.h"
#include "document/Quellorin9750Doc.h"
#include "document/ViewRequests.h"
#include "languages/LanguageLibrary.h"
#include "languages/Resources.h"
#include "languages/WindowIds.h"

#include <wx/menu.h>

#include <memory>

namespace
{
// One chooser shared by every CLeftView, built on first use. While it tests false, OpenContextMenu
// uses the tree's own popup. A chooser that is set gets the tree, the menu, its resource id and
// the point instead, and must return the chosen id or wxID_NONE.
CLeftView::MenuChooser& Chooser()
{
    static CLeftView::MenuChooser chooser;
    return chooser;
}

// Commands the tree handles and whose buttons it enables.
constexpr int kTreeCommands[] = {
    ID_SATELLITES_BY_TABLE,       ID_SATELLITES_BY_NAME,
    ID_SATELLITES_BY_POSITION,    ID_PROVIDERS_BY_TABLE,
    ID_PROVIDERS_BY_NAME,         ID_FAVOURITES_NUMBERING,
    ID_FAVOURITES_MARK,           ID_FAVOURITES_UNMARK,
    ID_SATELLITE_PROPERTIES,      ID_TRANSPONDER_PROPERTIES,
    ID_SATELLITE_NEW_TRANSPONDER, ID_TRANSPONDER_NEW_TRANSPONDER,
    ID_TREE_NEW_CHANNEL,          ID_TRANSPONDER_DELETE_CHANNELS,
    ID_TRANSPONDER_DELETE,        ID_SATELLITE_DELETE_TRANSPONDERS,
};
} // namespace

// Replaces the shared chooser for all views at once, so it stays in effect until it is set again.
void CLeftView::SetMenuChooser(MenuChooser chooser)
{
    Chooser() = std::move(chooser);
}

// The handlers are bound on the frame, with each command id turned into a window id by WindowIdOf,
// so a command processed at the frame reaches this view whichever control sent it. Each sort group
// shares one handler, which tells its commands apart by id.
void CLeftView::BindCommands(wxWindow* frame)
{
    auto bind = [this, frame](int command, void (CLeftView::*handler)(wxCommandEvent&))
    { frame->Bind(wxEVT_MENU, handler, this, WindowIdOf(command)); };
    bind(ID_SATELLITES_BY_TABLE, &CLeftView::OnSatelliteOrder);
    bind(ID_SATELLITES_BY_NAME, &CLeftView::OnSatelliteOrder);
    bind(ID_SATELLITES_BY_POSITION, &CLeftView::OnSatelliteOrder);
    bind(ID_PROVIDERS_BY_TABLE, &CLeftView::OnProviderOrder);
    bind(ID_PROVIDERS_BY_NAME, &CLeftView::OnProviderOrder);
    bind(ID_FAVOURITES_NUMBERING, &CLeftView::OnFavouritesNumbering);
    bind(ID_FAVOURITES_MARK, &CLeftView::OnMarkFavourites);
    bind(ID_FAVOURITES_UNMARK, &CLeftView::OnUnmarkFavourites);
    bind(ID_SATELLITE_PROPERTIES, &CLeftView::OnSatelliteProperties);
    bind(ID_TRANSPONDER_PROPERTIES, &CLeftView::OnTransponderProperties);
    bind(ID_SATELLITE_NEW_TRANSPONDER, &CLeftView::OnNewTransponder);
    bind(ID_TRANSPONDER_NEW_TRANSPONDER, &CLeftView::OnNewTransponder);
    bind(ID_TREE_NEW_CHANNEL, &CLeftView::OnNewService);
    bind(ID_TRANSPONDER_DELETE_CHANNELS, &CLeftView::OnDeleteServicesOfTransponder);
    bind(ID_TRANSPONDER_DELETE, &CLeftView::OnDeleteTransponder);
    bind(ID_SATELLITE_DELETE_TRANSPONDERS, &CLeftView::OnDeleteTranspondersOfSatellite);
    // kTreeCommands holds the same sixteen ids that are bound above. A new tree command needs a
    // line in both places, or this view never updates its button.
    for (int command : kTreeCommands)
        frame->Bind(wxEVT_UPDATE_UI, &CLeftView::OnUpdateCommand, this, WindowIdOf(command));
}

wxTreeItemId CLeftView::TargetNode() const
{
    // A command from the ribbon acts on the chosen node, never on whatever
    // lies under the pointer by chance.
    return contextNode.IsOk() ? contextNode : tree->GetSelection();
}

// Runs for the ribbon and, through menu->UpdateUI in OpenContextMenu, for a context menu, where
// TargetNode is the node under the pointer. A sort command is checked when the stored setting
// holds the value its handler writes, so each group shows one check for any value those handlers
// store.
void CLeftView::OnUpdateCommand(wxUpdateUIEvent& event)
{
    const CAppSettings& settings = Settings();
    const NodeKind target = KindOf(TargetNode());
    switch (CommandIdOf(event.GetId()))
    {
    case ID_SATELLITES_BY_TABLE:
        event.Enable(true);
        event.Check(settings.satelliteOrder == 2);
        break;
    case ID_SATELLITES_BY_NAME:
        event.Enable(true);
        event.Check(settings.satelliteOrder == 0);
        break;
    case ID_SATELLITES_BY_POSITION:
        event.Enable(true);
        event.Check(settings.satelliteOrder == 1);
        break;
    case ID_PROVIDERS_BY_TABLE:
        event.Enable(true);
        event.Check(settings.providerOrder == 2);
        break;
    case ID_PROVIDERS_BY_NAME:
        event.Enable(true);
        event.Check(settings.providerOrder == 0);
        break;
    case ID_FAVOURITES_NUMBERING:
        event.Enable(true);
        event.Check(Settings().favouritesNumbering == 1);
        break;
    case ID_FAVOURITES_MARK:
        event.Enable(target == NodeKind::favourites);
        break;
    case ID_FAVOURITES_UNMARK:
        // A negative markedFavourites means no list is marked, so unmarking depends only on that
        // and not on the target node.
        event.Enable(markedFavourites >= 0);
        break;
    case ID_SATELLITE_PROPERTIES:
    case ID_SATELLITE_DELETE_TRANSPONDERS:
        event.Enable(target == NodeKind::satellite);
        break;
    case ID_TRANSPONDER_PROPERTIES:
    case ID_TRANSPONDER_DELETE_CHANNELS:
    case ID_TRANSPONDER_DELETE:
        event.Enable(target == NodeKind::transponder);
        break;
    default:
        // New transponder and new channel say what is missing themselves.
        event.Enable(true);
        break;
    }
}

// Writes the number that the checks in OnUpdateCommand test: 2 for table order, 0 for name, and 1
// for any other id, which here can only be by position. The tree is then resorted.
void CLeftView::OnSatelliteOrder(wxCommandEvent& event)
{
    int& order = Settings().satelliteOrder;
    switch (CommandIdOf(event.GetId()))
    {
    case ID_SATELLITES_BY_TABLE:
        order = 2;
        break;
    case ID_SATELLITES_BY_NAME:
        order = 0;
        break;
    default:
        order = 1;
        break;
    }
    ResortSatellites();
}

void CLeftView::OnProviderOrder(wxCommandEvent& event)
{
    // Only two provider orders exist: by-table stores 2, and any other id stores the by-name value
    // 0.
    Settings().providerOrder = CommandIdOf(event.GetId()) == ID_PROVIDERS_BY_TABLE ? 2 : 0;
    SortProviders();
}

void CLeftView::OnFavouritesNumbering(wxCommandEvent&)
{
    int& numbering = Settings().favouritesNumbering;
    // Toggles between 1 and 0. Any stored value other than 1 becomes 1, and the check in
    // OnUpdateCommand follows it.
    numbering = numbering == 1 ? 0 : 1;
    // The list takes the option when it renumbers its rows.
    if (IChannelList* list = Frame() ? Frame()->ChannelList() : nullptr)
        list->Renumber(false);
}

// Marks the favourites list of the target node in this view and in the channel list alike, then
// gives the keyboard to the list. With no channel list, or a target that is not a favourites list,
// marked stays -1, and the command clears any mark instead.
void CLeftView::OnMarkFavourites(wxCommandEvent&)
{
    IDocumentWindow* frame = Frame();
    IChannelList* list = frame ? frame->ChannelList() : nullptr;
    const wxTreeItemId node = TargetNode();
    // The list itself in both list kinds: its members carry the same bit
    // whether they are television or radio channels.
    int marked = -1;
    if (list && KindOf(node) == NodeKind::favourites)
        marked = Document()->Db().favouriteLists.IndexOf(
            static_cast<const CFavoritenInfo*>(RecordOf(node)));
    SetMarkedFavourites(marked);
    if (list)
    {
        list->SetMarkedFavouriteList(marked);
        list->ListWindow()->SetFocus();
    }
}

void CLeftView::OnUnmarkFavourites(wxCommandEvent&)
{
    SetMarkedFavourites(-1);
    if (IChannelList* list = Frame() ? Frame()->ChannelList() : nullptr)
    {
        list->SetMarkedFavouriteList(-1);
        list->ListWindow()->SetFocus();
    }
}

// Only the satellite of the current records changes; the transponder and service stay as the
// document had them. SetCurrent is told the change comes from this view before the panes are asked
// for the satellite pane.
void CLeftView::OnSatelliteProperties(wxCommandEvent&)
{
    const wxTreeItemId node = TargetNode();
    if (KindOf(node) != NodeKind::satellite)
        return;
    currentSatelliteNode = node;
    const auto* satellite = static_cast<const CSatelliteData*>(RecordOf(node));
    if (!satellite)
        return;
    CCurrentRecords current = Document()->Current();
    current.satellite = satellite;
    Document()->SetCurrent(current, this);
    SendShowPanes(tree, kActivateSatellitePane);
    tree->SetFocus();
}

// Unlike the satellite command, this builds a new current-records value instead of copying one. It
// holds a null first member, the transponder, and the satellite that SatelliteOf finds for it.
void CLeftView::OnTransponderProperties(wxCommandEvent&)
{
    const wxTreeItemId node = TargetNode();
    const auto* transponder = static_cast<const CTransponderData*>(RecordOf(node));
    if (KindOf(node) != NodeKind::transponder || !transponder)
        return;
    currentTransponderNode = node;
    CQuellorin9750Doc* doc = Document();
    doc->SetCurrent({nullptr, transponder, doc->Db().satellites.SatelliteOf(*transponder)}, this);
    SendShowPanes(tree, kActivateTransponderPane);
    tree->SetFocus();
}

// Maps a client point to the resource id of its popup menu, with 0 for none. Roots are told apart
// by MarkerOf before the record test, so a root gets its menu whatever it carries. Any other node
// must have a record: a transponder node with one gives IDR_POPUP_TRANSPONDER.
int CLeftView::ContextMenuAt(const wxPoint& client) const
{
    const wxTreeItemId node = NodeAt(tree->ClientToScreen(client));
    const NodeKind kind = KindOf(node);
    if (kind == NodeKind::root)
    {
        switch (MarkerOf(node))
        {
        case kSatellitesRoot:
            return IDR_POPUP_SATELLITES_ROOT;
        case kProvidersRoot:
            return IDR_POPUP_PROVIDERS_ROOT;
        case kFavouritesRoot:
            return IDR_POPUP_FAVOURITES_ROOT;
        default:
            return 0;
        }
    }
    // A node without a record offers nothing.
    if (!RecordOf(node))
        return 0;
    switch (kind)
    {
    case NodeKind::satellite:
        return IDR_POPUP_SATELLITE;
    case NodeKind::provider:
        return IDR_POPUP_PROVIDER;
    case NodeKind::favourites:
        return IDR_POPUP_FAVOURITE_LIST;
    case NodeKind::transponder:
        return IDR_POPUP_TRANSPONDER;
    default:
        return 0;
    }
}

// The menu opens at the pointer and acts on the node found there through contextNode, while the
// tree's selection stays as it was.
void CLeftView::OnRightDown(wxMouseEvent& event)
{
    // Not skipped: a right click chooses no node.
    tree->SetFocus();
    OpenContextMenu(event.GetPosition());
}

// Only a menu asked for without a position, as with the menu key, is handled here. The point lies
// 1 pixel inside the node's text and half its height down, so NodeAt finds that node again. A rect
// at (40, 20) that is 16 high gives (41, 28).
void CLeftView::OnContextMenu(wxContextMenuEvent& event)
{
    // The menu key: the menu of the chosen node.
    const wxTreeItemId node = tree->GetSelection();
    wxRect rect;
    if (event.GetPosition() != wxDefaultPosition || KindOf(node) == NodeKind::none ||
        !tree->GetBoundingRect(node, rect, true))
        return;
    OpenContextMenu(rect.GetPosition() + wxPoint(1, rect.height / 2));
}

// Stores the point and loads the menu, which the unique_ptr owns, so every return deletes it.
// contextNode names the node under the point only while the menu is updated, shown and its command
// handled. The chosen id is sent as an ordinary menu command.
void CLeftView::OpenContextMenu(const wxPoint& client)
{
    lastPointer = client;
    const int menuId = ContextMenuAt(client);
    CLanguageLibrary* library = LanguageLibrary();
    if (!menuId || !library)
        return;
    const std::unique_ptr<wxMenu> menu(library->LoadPopupMenu(menuId));
    if (!menu)
        return;
    contextNode = NodeAt(tree->ClientToScreen(client));
    // Check marks and enabling for the node under the pointer.
    menu->UpdateUI(tree);
    const int chosen = Chooser() ? Chooser()(*tree, *menu, menuId, client)
                                 : tree->GetPopupMenuSelectionFromUser(*menu, client);
    if (chosen != wxID_NONE)
    {
        // As a command from the ribbon: through the main frame to the
        // active document window and its views.
        wxCommandEvent command(wxEVT_MENU, chosen);
        command.SetEventObject(tree);
        wxWindow* top = wxGetTopLevelParent(tree);
        (top ? top : tree)->ProcessWindowEvent(command);
    }
    // ProcessWindowEvent has already run the handler by this point. Clearing contextNode here
    // makes later ribbon commands fall back to the selection in TargetNode.
    contextNode = wxTreeItemId();
}
