// The tree of a document window: what it holds, the orders of its nodes,
// what choosing a node does, the hints, the drawing of the favourite lists,
// the context menus and the commands that change no table.
#include "TreeFixture.h"

#include "database/Position.h"
#include "document/DocumentHints.h"
#include "languages/Resources.h"
#include "panes/SatelliteWnd.h"
#include "panes/TransponderWnd.h"
#include "tree/SatelliteTreeLabel.h"

#include <wx/dcclient.h>

#include <algorithm>

namespace
{
using Tree = TreeFixture;

// The background of each favourite list holding the highlighted channel; the highlight test
// expects black text on it, even on a list that is also marked.
const wxColour kHighlight(244, 248, 137);

TEST_F(Tree, HoldsTheSatellitesWithTheirTranspondersTheProvidersAndTheFavouriteLists)
{
    // The three roots come in this order, with labels taken from the resource strings so the check
    // holds in any language.
    EXPECT_EQ(Labels(tree->GetRootItem()),
              (std::vector<wxString>{ResourceString(IDS_TREE_SATELLITES),
                                     ResourceString(IDS_TREE_PROVIDERS),
                                     ResourceString(IDS_TREE_FAVOURITES)}));
    // Each root carries its own marker, so the view can tell the roots apart from nodes that carry
    // records.
    EXPECT_EQ(treeView->MarkerOf(Satellites()), kSatellitesRoot);
    EXPECT_EQ(treeView->MarkerOf(treeView->ProvidersRoot()), kProvidersRoot);
    EXPECT_EQ(treeView->MarkerOf(treeView->FavouritesRoot()), kFavouritesRoot);

    // Every named satellite with every transponder at its position, in
    // label order; the names start in one column.
    const std::vector<wxTreeItemId> satellites = Children(Satellites());
    // The built-in database has 103 named satellites; the next test drops this to 102 by clearing
    // one name.
    EXPECT_EQ(satellites.size(), 103u);
    size_t transponders = 0;
    // A client DC set to the tree's font measures text the way the tree draws it.
    wxClientDC dc(tree);
    dc.SetFont(tree->GetFont());
    for (const wxTreeItemId& node : satellites)
    {
        const auto* satellite = RecordOf<CSatelliteData>(node);
        ASSERT_NE(satellite, nullptr);
        EXPECT_EQ(treeView->KindOf(node), CLeftView::NodeKind::satellite);
        const wxString label = tree->GetItemText(node);
        const wxString name = wxString::FromUTF8(SatelliteName(*satellite));
        ASSERT_TRUE(label.EndsWith(" " + name)) << label;
        // Measures the label with the name and the space before it cut off, which is the width of
        // the prefix; every satellite's name must start within 77 to 83 pixels, so the names line
        // up in one column.
        const int nameStart = dc.GetTextExtent(label.Left(label.length() - name.length() - 1)).x;
        EXPECT_GE(nameStart, 77) << label;
        EXPECT_LE(nameStart, 83) << label;

        const std::vector<wxString> labels = Labels(node);
        // The tables decide the count: each satellite lists exactly the transponders that
        // TranspondersAt finds at its position.
        EXPECT_EQ(labels.size(), static_cast<size_t>(TranspondersAt(*satellite))) << label;
        // Transponder labels are in case-insensitive order under each satellite.
        EXPECT_TRUE(std::is_sorted(labels.begin(), labels.end(),
                                   [](const wxString& a, const wxString& b)
                                   { return a.CmpNoCase(b) < 0; }));
        // Each label is built again from its record here, so a node whose label was not refreshed
        // fails.
        for (const wxTreeItemId& t : Children(node))
            EXPECT_EQ(tree->GetItemText(t),
                      wxString::FromUTF8(TransponderLabel(*RecordOf<CTransponderData>(t))));
        // Summed over all satellites this gives 2306; later tests subtract from this total.
        transponders += labels.size();
    }
    EXPECT_EQ(transponders, 2306u);

    // Providers by name; the last network slot is never listed.
    std::vector<wxString> providers = Labels(treeView->ProvidersRoot());
    // 255 providers; the edge-case test shows that slot 255 stays out of the list even after it
    // gets a name.
    EXPECT_EQ(providers.size(), 255u);
    // Providers are compared in lower case, which is a different case-insensitive rule from the
    // CmpNoCase used for transponders.
    EXPECT_TRUE(std::is_sorted(providers.begin(), providers.end(),
                               [](const wxString& a, const wxString& b)
                               { return a.Lower() < b.Lower(); }));

    EXPECT_EQ(Labels(treeView->FavouritesRoot()),
              (std::vector<wxString>{"FAV 1", "FAV 2", "FAV 3", "FAV 4"}));
    // After a build, the satellites and favourites roots are open and the providers root is
    // closed.
    EXPECT_TRUE(tree->IsExpanded(Satellites()));
    EXPECT_TRUE(tree->IsExpanded(treeView->FavouritesRoot()));
    EXPECT_FALSE(tree->IsExpanded(treeView->ProvidersRoot()));

    // A null editor means the tree refuses to edit labels in place.
    EXPECT_EQ(tree->EditLabel(Astra()), nullptr) << "labels are never edited in place";
}

// Slot 0 (NSS 9, 177.0 W) loses its name, slot 1 (AMC 8) moves to the west
// twin of Astra's 19.2 (same tenths, west bit set) with one transponder
// following it, one of Astra's transponders moves to where no satellite is,
// a provider loses its name and the last network slot gets one.
TEST_F(Tree, LeavesOutWhatHasNoNameOrNoSatelliteAndTellsEastFromWest)
{
    // These pointers are taken before the edit and compared with nodes after it.
    const CTransponderData* stray = RecordOf<CTransponderData>(ZdfTransponder());
    const CSatelliteData* twin = doc->Db().satellites.GetAt(1);
    const CTransponderData* twinTransponder = nullptr;
    doc->Edit("edge cases",
              [&](CChannelDatabase& db)
              {
                  // An empty name: the satellite gets no node, and its transponders are not shown
                  // either.
                  SetSatelliteName(db.satellites[0], "");
                  db.satellites[1].setPosition(0x0800 | 0x0C0);
                  for (CTransponderData* t : db.transponders)
                  {
                      // Only the first transponder at AMC 8's old position follows it because of
                      // the break; the other 5 stay behind where no satellite is any longer.
                      if (SamePosition(t->satPosition(), 0x1A92))
                      {
                          t->setSatPosition(0x0800 | 0x0C0);
                          twinTransponder = t;
                          break;
                      }
                  }
                  // The stray transponder moves to a position that no satellite has.
                  db.transponders.Writable(stray)->setSatPosition(0x0001);
                  // Zeroing the first byte empties slot 3's name. Slot 255 gets a name but is
                  // still not listed, so the provider count goes from 255 to 254.
                  db.networks[3].bytes[0] = 0;
                  db.networks[255].bytes[0] = 'X';
              });
    // The edit carried no hints, so the test sends the rebuild itself.
    doc->SendHint(kHintRebuildTree);
    Flush();

    // 103 less the nameless satellite.
    EXPECT_EQ(Children(Satellites()).size(), 102u) << "no node for a satellite without a name";
    EXPECT_FALSE(Node(Satellites(), "NSS 9").IsOk());
    size_t transponders = 0;
    bool strayShown = false;
    for (const wxTreeItemId& node : Children(Satellites()))
    {
        for (const wxTreeItemId& t : Children(node))
            strayShown = strayShown || RecordOf<CTransponderData>(t) == stray;
        transponders += Children(node).size();
    }
    // Neither the nameless satellite's 6, nor the stray one, nor the 5 that
    // AMC 8 left behind at its old position.
    EXPECT_EQ(transponders, 2306u - 6u - 1u - 5u);
    EXPECT_FALSE(strayShown);

    const wxTreeItemId twinNode = treeView->SatelliteNodeOf(twin);
    ASSERT_TRUE(twinNode.IsOk());
    // Exactly one child, so the west position is kept apart from Astra's east one even though the
    // tenths are the same.
    ASSERT_EQ(Children(twinNode).size(), 1u);
    EXPECT_EQ(RecordOf<CTransponderData>(Children(twinNode)[0]), twinTransponder);
    // Astra has 85 transponders (a new one makes 86 in the editing tests); 85 less the stray one
    // is 84.
    EXPECT_EQ(Children(Astra()).size(), 84u) << "Astra keeps its own, less the stray one";

    EXPECT_EQ(Children(treeView->ProvidersRoot()).size(), 254u);
}

TEST_F(Tree, SatellitesInUseOnlyLeavesOutSatellitesWithoutChannels)
{
    // The command toggles: the first call sets satelliteOnlyActive to 1, which leaves only Astra
    // 1, the one satellite holding channels; the second call brings back all 103.
    Command(ID_VIEW_SATELLITES_IN_USE);
    EXPECT_EQ(App().settings.satelliteOnlyActive, 1);
    EXPECT_EQ(SatelliteNames(), (std::vector<std::string>{"Astra 1"}));
    Command(ID_VIEW_SATELLITES_IN_USE);
    EXPECT_EQ(Children(Satellites()).size(), 103u);
}

TEST_F(Tree, SortCommandsOrderTheSatellitesAndProvidersAndCarryTheCheckMark)
{
    // The sort keys of the satellite nodes, in tree order.
    auto positionKeys = [this]
    {
        std::vector<int> keys;
        for (const wxTreeItemId& node : Children(Satellites()))
            keys.push_back(SatelliteSortKey(*RecordOf<CSatelliteData>(node), 1).number);
        return keys;
    };
    // The default: east to west.
    std::vector<int> keys = positionKeys();
    // By default the keys ascend, which is the east-to-west order.
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    // CommandState gives a pair: first is whether the command is enabled, second is whether it is
    // checked.
    EXPECT_TRUE(CommandState(ID_SATELLITES_BY_POSITION).second);

    Command(ID_SATELLITES_BY_NAME);
    // satelliteOrder is 0 for name, 1 for position and 2 for table, as this test shows.
    EXPECT_EQ(App().settings.satelliteOrder, 0);
    std::vector<std::string> names = SatelliteNames();
    for (std::string& name : names)
        name = wxString::FromUTF8(name).Lower().utf8_str();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_TRUE(CommandState(ID_SATELLITES_BY_NAME).second);
    EXPECT_FALSE(CommandState(ID_SATELLITES_BY_POSITION).second);

    // A node is chosen and another opened before the resort, to prove that sorting moves the
    // existing nodes: the stored handle must still be the selection.
    const wxTreeItemId zdf = ZdfTransponder();
    Choose(zdf);
    const wxTreeItemId hotBird = Node(Satellites(), "Hot Bird");
    tree->Expand(hotBird);
    Command(ID_SATELLITES_BY_TABLE);
    EXPECT_EQ(App().settings.satelliteOrder, 2);
    std::vector<int> slots;
    for (const wxTreeItemId& node : Children(Satellites()))
        slots.push_back(RecordOf<CSatelliteData>(node)->tableIndex);
    EXPECT_TRUE(std::is_sorted(slots.begin(), slots.end()));
    EXPECT_EQ(tree->GetSelection(), zdf) << "sorting keeps the nodes, the choice and what is open";
    EXPECT_TRUE(tree->IsExpanded(hotBird));
    // NSS 9 was never opened, so a closed node stays closed too.
    EXPECT_FALSE(tree->IsExpanded(Node(Satellites(), "NSS 9")));

    // The options sheet changed the order.
    App().settings.satelliteOrder = 1;
    doc->SendHint(kHintResortSatellites);
    keys = positionKeys();
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));

    Command(ID_PROVIDERS_BY_TABLE);
    EXPECT_EQ(App().settings.providerOrder, 2);
    // In table order, ARD is the first provider.
    EXPECT_EQ(Labels(treeView->ProvidersRoot())[0], "ARD");
    EXPECT_TRUE(CommandState(ID_PROVIDERS_BY_TABLE).second);
    Command(ID_PROVIDERS_BY_NAME);
    EXPECT_EQ(App().settings.providerOrder, 0);
    EXPECT_TRUE(CommandState(ID_PROVIDERS_BY_NAME).second);
}

TEST_F(Tree, ChoosingANodePointsThePanesAndTheListAtItAndTheProgramsChoiceDoesNot)
{
    Choose(ZdfTransponder());
    // Choosing a transponder also makes its satellite current, and both panes follow.
    EXPECT_EQ(doc->Current().transponder, RecordOf<CTransponderData>(ZdfTransponder()));
    EXPECT_EQ(doc->Current().satellite, RecordOf<CSatelliteData>(Astra()));
    EXPECT_EQ(MainFrame()->TransponderPane().CurrentRecord(), doc->Current().transponder);
    EXPECT_EQ(MainFrame()->SatellitePane().CurrentRecord(), doc->Current().satellite);
    EXPECT_EQ(list->Content(), ListContent::Transponder);
    EXPECT_EQ(treeView->CurrentTransponderNode(), ZdfTransponder());

    // Any other hint rebuilds and has the program choose the favourites
    // root: the list and the panes stay.
    doc->SendHint(kHintRebuildTree);
    Flush();
    EXPECT_EQ(tree->GetSelection(), treeView->FavouritesRoot());
    EXPECT_EQ(list->Content(), ListContent::Transponder);
    EXPECT_EQ(list->RowCount(), 5);
    EXPECT_NE(doc->Current().transponder, nullptr);
    // The transponder record stays current, but the node handle stored before the rebuild is gone.
    EXPECT_FALSE(treeView->CurrentTransponderNode().IsOk())
        << "node handles do not outlive a rebuild";

    // Television/radio: the chosen node shows the other kind.
    Choose(Astra());
    // Astra has 30 television rows and 6 radio rows, which makes all 36 channels.
    EXPECT_EQ(list->RowCount(), 30);
    Command(ID_VIEW_RADIO);
    EXPECT_EQ(list->Content(), ListContent::Satellite);
    EXPECT_EQ(list->RowCount(), 6);

    // The providers root shows all services and clears the current satellite, so the satellite
    // pane empties.
    Choose(treeView->ProvidersRoot());
    EXPECT_EQ(list->Content(), ListContent::AllServices);
    EXPECT_EQ(doc->Current().satellite, nullptr);
    EXPECT_EQ(MainFrame()->SatellitePane().CurrentRecord(), nullptr);

    // 1504 opens the satellites and sorts them; 1505 and 1510 rebuild them opened.
    tree->Collapse(Satellites());
    doc->SendHint(kHintExpandAndResortSatellites);
    EXPECT_TRUE(tree->IsExpanded(Satellites()));
    tree->Collapse(Satellites());
    doc->SendHint(kHintRebuildTreeExpanded);
    EXPECT_TRUE(tree->IsExpanded(Satellites()));
}

TEST_F(Tree, TheListsHoldingTheChosenChannelAreHighlightedAndTheMarkedListInItsColours)
{
    // Das Erste HD is in lists 1 and 2.
    const CServiceData* erste = list->RowService(0);
    ASSERT_EQ(ServiceName(*erste), "Das Erste HD");

    // RightClick with a command id picks that entry from the node's menu. List 1 is marked, so it
    // gets red with light text, and the list view learns about the mark too.
    RightClick(Favourites(1), ID_FAVOURITES_MARK);
    EXPECT_EQ(treeView->MarkedFavourites(), 1);
    EXPECT_EQ(list->MarkedFavouriteList(), 1);
    EXPECT_EQ(tree->GetItemBackgroundColour(Favourites(1)), wxColour(215, 40, 45));
    EXPECT_EQ(tree->GetItemTextColour(Favourites(1)), wxColour(255, 255, 245));
    EXPECT_TRUE(CommandState(ID_FAVOURITES_UNMARK).first);

    // Das Erste HD is in lists 0 and 1 (shown as lists 1 and 2), so the highlight also replaces
    // the marked colours on list 1.
    doc->SendHint(CDocHint(kHintHighlightService, erste));
    for (int i : {0, 1})
    {
        EXPECT_EQ(tree->GetItemBackgroundColour(Favourites(i)), kHighlight) << i;
        EXPECT_EQ(tree->GetItemTextColour(Favourites(i)), *wxBLACK) << i;
    }
    // A colour that is not OK means the node has no colour of its own.
    EXPECT_FALSE(tree->GetItemBackgroundColour(Favourites(2)).IsOk());

    // 1509 without a channel: no highlight, the marking stays.
    doc->SendHint(CDocHint(kHintHighlightService, static_cast<const CServiceData*>(nullptr)));
    EXPECT_EQ(treeView->HighlightedService(), nullptr);
    EXPECT_FALSE(tree->GetItemBackgroundColour(Favourites(0)).IsOk());
    EXPECT_EQ(tree->GetItemBackgroundColour(Favourites(1)), wxColour(215, 40, 45));

    // Choosing a node ends the highlight.
    doc->SendHint(CDocHint(kHintHighlightService, erste));
    // Choosing any node ends the highlight.
    Choose(Astra());
    EXPECT_FALSE(tree->GetItemBackgroundColour(Favourites(0)).IsOk());

    // Unmarking sets both sides to -1, which means no list is marked, and disables the unmark
    // entry.
    Command(ID_FAVOURITES_UNMARK);
    EXPECT_EQ(treeView->MarkedFavourites(), -1);
    EXPECT_EQ(list->MarkedFavouriteList(), -1);
    EXPECT_FALSE(tree->GetItemBackgroundColour(Favourites(1)).IsOk());
    EXPECT_FALSE(CommandState(ID_FAVOURITES_UNMARK).first);

    // In the radio list the list marked is the list chosen, not the one before it.
    Command(ID_VIEW_RADIO);
    RightClick(Favourites(0), ID_FAVOURITES_MARK);
    EXPECT_EQ(treeView->MarkedFavourites(), 0);
    EXPECT_EQ(list->MarkedFavouriteList(), 0);
    // Marking from anything but a favourite list marks nothing.
    Choose(Astra());
    EXPECT_FALSE(CommandState(ID_FAVOURITES_MARK).first);
    Command(ID_FAVOURITES_MARK);
    EXPECT_EQ(treeView->MarkedFavourites(), -1);
    EXPECT_EQ(list->MarkedFavouriteList(), -1);
}

TEST_F(Tree, RightClickOpensTheMenuOfTheNodeUnderThePointerAndChoosesNothing)
{
    Choose(Astra());
    // Each node type paired with the popup menu it should open.
    const struct
    {
        wxTreeItemId node;
        int menu;
    } cases[] = {
        {Astra(), IDR_POPUP_SATELLITE},
        {Node(treeView->ProvidersRoot(), "ZDF"), IDR_POPUP_PROVIDER},
        {Favourites(2), IDR_POPUP_FAVOURITE_LIST},
        {ZdfTransponder(), IDR_POPUP_TRANSPONDER},
        {Satellites(), IDR_POPUP_SATELLITES_ROOT},
        {treeView->ProvidersRoot(), IDR_POPUP_PROVIDERS_ROOT},
        {treeView->FavouritesRoot(), IDR_POPUP_FAVOURITES_ROOT},
    };
    // The providers root is closed by default, so it is opened here to give the provider node a
    // point to click on.
    tree->Expand(treeView->ProvidersRoot());
    for (const auto& c : cases)
    {
        // shownMenus gathers every menu shown, so it is cleared for each case.
        shownMenus.clear();
        ASSERT_TRUE(c.node.IsOk());
        RightClick(c.node);
        EXPECT_EQ(shownMenus, std::vector<int>{c.menu}) << tree->GetItemText(c.node);
        EXPECT_EQ(tree->GetSelection(), Astra()) << "a right click chooses no node";
    }
    // The list still shows Astra, the node chosen before the right clicks.
    EXPECT_EQ(list->Content(), ListContent::Satellite);

    // The entries as the node and the settings have them.
    RightClick(Favourites(2));
    // Each entry is its id, whether it is enabled and whether it is checked: mark is on because no
    // list is marked, unmark is off, and numbering is on and checked, as it is by default.
    EXPECT_EQ(shownStates, (std::vector<EntryState>{{ID_FAVOURITES_MARK, true, false},
                                                    {ID_FAVOURITES_UNMARK, false, false},
                                                    {ID_FAVOURITES_NUMBERING, true, true}}));

    // Empty space below the last node: no menu.
    shownMenus.clear();
    // With every root closed, the space below the favourites root holds no node.
    Choose(treeView->ProvidersRoot());
    tree->Collapse(Satellites());
    tree->Collapse(treeView->ProvidersRoot());
    tree->Collapse(treeView->FavouritesRoot());
    Flush();
    // Three character heights below the last root; the assertion keeps the point inside the
    // window.
    const wxPoint below(20, PointOn(treeView->FavouritesRoot()).y + 3 * tree->GetCharHeight());
    ASSERT_LT(below.y, tree->GetClientSize().y);
    RightClickAt(below);
    EXPECT_TRUE(shownMenus.empty());
    EXPECT_EQ(tree->GetSelection(), treeView->ProvidersRoot());

    // The command chosen acts on the node under the pointer.
    tree->Expand(Satellites());
    tree->Expand(Astra());
    Choose(Astra());
    // The command acts on the node that was right-clicked: the ZDF transponder becomes current in
    // the document and in its pane, while Astra stays selected.
    RightClick(ZdfTransponder(), ID_TRANSPONDER_PROPERTIES);
    EXPECT_EQ(doc->Current().transponder, RecordOf<CTransponderData>(ZdfTransponder()));
    EXPECT_EQ(MainFrame()->TransponderPane().CurrentRecord(), doc->Current().transponder);
    EXPECT_EQ(tree->GetSelection(), Astra());
    EXPECT_EQ(treeView->CurrentTransponderNode(), ZdfTransponder());

    const wxTreeItemId hotBird = Node(Satellites(), "Hot Bird");
    // The same holds for a satellite command: Hot Bird becomes current, and the selection stays on
    // Astra.
    RightClick(hotBird, ID_SATELLITE_PROPERTIES);
    EXPECT_EQ(doc->Current().satellite, RecordOf<CSatelliteData>(hotBird));
    EXPECT_EQ(MainFrame()->SatellitePane().CurrentRecord(), doc->Current().satellite);
    EXPECT_EQ(treeView->CurrentSatelliteNode(), hotBird);
    EXPECT_EQ(tree->GetSelection(), Astra());
}

TEST_F(Tree, CommandsFromTheRibbonActOnTheChosenNode)
{
    Choose(Satellites());
    // ClickRibbon returns false here because no satellite is chosen and the command is disabled.
    EXPECT_FALSE(ClickRibbon(ID_SATELLITE_PROPERTIES)) << "no satellite chosen";
    // Whatever lies under the pointer: the chosen satellite.
    Choose(Node(Satellites(), "Hot Bird"));
    ASSERT_TRUE(ClickRibbon(ID_SATELLITE_PROPERTIES));
    // The ribbon acts on the chosen satellite, not on whatever lies under the pointer.
    EXPECT_EQ(MainFrame()->SatellitePane().CurrentRecord(),
              RecordOf<CSatelliteData>(tree->GetSelection()));
    // Transponder commands do nothing with a satellite chosen.
    EXPECT_FALSE(CommandState(ID_TRANSPONDER_PROPERTIES).first);
    EXPECT_FALSE(CommandState(ID_TRANSPONDER_DELETE).first);
    // Sending the disabled command anyway leaves no current transponder.
    Command(ID_TRANSPONDER_PROPERTIES);
    EXPECT_EQ(doc->Current().transponder, nullptr);
    // The tree's commands reach it while the list has the focus.
    list->Activate(true);
    Command(ID_SATELLITES_BY_NAME);
    EXPECT_EQ(App().settings.satelliteOrder, 0);
}

TEST_F(Tree, FavouritesNumberingTogglesHowAFavouriteListNumbersItsRows)
{
    // Numbering is on by default, so the rows of list 0 are numbered 1 to 5.
    Choose(Favourites(0));
    EXPECT_TRUE(CommandState(ID_FAVOURITES_NUMBERING).second);
    std::vector<int> numbers;
    for (int row = 0; row < list->RowCount(); ++row)
        numbers.push_back(list->RowNumber(row));
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5}));

    // With numbering off, each row shows its channel's position instead, here 1, 2, 17, 18 and 19.
    Command(ID_FAVOURITES_NUMBERING);
    EXPECT_EQ(App().settings.favouritesNumbering, 0);
    EXPECT_FALSE(CommandState(ID_FAVOURITES_NUMBERING).second);
    numbers.clear();
    for (int row = 0; row < list->RowCount(); ++row)
        numbers.push_back(list->RowNumber(row));
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 17, 18, 19})) << "channel positions";
}

TEST_F(Tree, AFavouriteListUnderTheDraggedChannelsIsTheDropTarget)
{
    const wxTreeItemId fav = Favourites(2);
    const wxPoint onFav = tree->ClientToScreen(PointOn(fav));
    // FavouriteListAt takes screen coordinates, which is why the point goes through
    // ClientToScreen.
    EXPECT_EQ(treeView->FavouriteListAt(onFav), RecordOf<CFavoritenInfo>(fav));
    const wxPoint onAstra = tree->ClientToScreen(PointOn(Astra()));
    EXPECT_EQ(treeView->FavouriteListAt(onAstra), nullptr) << "no drop on a satellite";
}
} // namespace
