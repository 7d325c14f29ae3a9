// The left view of a document window: the satellites with their
// transponders, the providers and the favourite lists.
#pragma once

#include "document/SatelliteTree.h"
#include "tree/TreeOrders.h"

#include <wx/colour.h>
#include <wx/docview.h>
#include <wx/treectrl.h>

#include <cstdint>
#include <functional>
#include <vector>

class IDocumentWindow;
class CFavoritenInfo;
class CNetworkData;
class CQuellorin9750Doc;
class CSatelliteData;
class CServiceData;
class CTransponderData;
class wxCommand;
class wxMenu;

// The marker a root node carries as item data.
enum TreeRootMarker : int
{
    kSatellitesRoot = 1,
    kProvidersRoot = 150,
    kFavouritesRoot = 200,
};

class CLeftView : public wxView, public ISatelliteTree
{
  public:
    CLeftView() = default;
    ~CLeftView() override;

    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC*) override {}
    void OnUpdate(wxView* sender, wxObject* hint) override;
    wxPrintout* OnCreatePrintout() override;

    // Makes the tree control inside the document window's splitter.
    wxWindow* CreateTree(wxWindow* parent);

    CQuellorin9750Doc* Document() const;
    IDocumentWindow* Frame() const;
    wxTreeCtrl* Tree() const override { return tree; }

    // Makes the document window for a new tree view (the document
    // template's view); set by the application.
    using WindowMaker = std::function<wxWindow*(CQuellorin9750Doc* doc, CLeftView* treeView)>;
    static void SetWindowMaker(WindowMaker maker);

    void Rebuild();
    // What is chosen: a node's record (with its satellite's for a
    // transponder), or a root's marker. It outlives a rebuild.
    struct CChoice
    {
        const void* record = nullptr;
        const void* parentRecord = nullptr;
        int marker = 0;
    };
    CChoice Choice() const;
    // The node for a choice: its record's, else its satellite's, else its root.
    wxTreeItemId NodeOf(const CChoice& choice) const;
    // Rebuilds from tables put back as a whole (undo, redo), with the same
    // nodes expanded, and the same node chosen (or `wanted`) where it still
    // exists.
    void RebuildInPlace(const CChoice* wanted = nullptr);
    void ResortSatellites();
    void SortProviders();
    // Makes the channel list show the services of the selected node.
    void RefillList();
    // A pane changed this transponder or satellite: its node follows.
    void TransponderChanged(const CTransponderData* transponder);
    void SatelliteChanged(const CSatelliteData* satellite);

    wxTreeItemId SatellitesRoot() const { return satellitesRoot; }
    wxTreeItemId ProvidersRoot() const { return providersRoot; }
    wxTreeItemId FavouritesRoot() const { return favouritesRoot; }
    // The node of a satellite, found by its record; invalid when it has none.
    wxTreeItemId SatelliteNodeOf(const CSatelliteData* satellite) const;
    // The satellite node last chosen or used by a command, and the same for
    // transponders; invalid after a rebuild.
    wxTreeItemId CurrentSatelliteNode() const { return currentSatelliteNode; }
    wxTreeItemId CurrentTransponderNode() const { return currentTransponderNode; }
    wxTreeItemId CurrentTreeNode() const { return currentTreeNode; }

    // What a node stands for; it follows from the markers of its parent
    // and grandparent.
    NodeKind KindOf(const wxTreeItemId& node) const;
    // The marker a root carries; 0 for every other node.
    int MarkerOf(const wxTreeItemId& node) const;
    // The record a node carries, null for the roots.
    const void* RecordOf(const wxTreeItemId& node) const;
    // What the channel list's commands ask of the selected node.
    NodeKind SelectedKind() const override { return KindOf(tree->GetSelection()); }
    const CSatelliteData* SelectedSatellite() const override;
    const CTransponderData* SelectedTransponder() const override;
    const CNetworkData* SelectedNetwork() const override;
    // The selected favourite list's index among the document's lists, -1
    // when no favourites node is selected.
    int SelectedFavouriteList() const override;
    // The favourite list of the favourites node at a point in screen
    // coordinates (a drop from the channel list), or null.
    const CFavoritenInfo* FavouriteListAt(const wxPoint& screen) const override;
    wxTreeItemId NodeAt(const wxPoint& screen) const;

    // The favourite list (0..3) drawn in the favourites colours, -1 for none.
    void SetMarkedFavourites(int list) override;
    int MarkedFavourites() const override { return markedFavourites; }
    // The service whose favourite lists are drawn highlighted, or null.
    const CServiceData* HighlightedService() const { return highlightedService; }

    // The context menu (its resource id) for the node at a point in tree
    // client coordinates; 0 for none.
    int ContextMenuAt(const wxPoint& client) const;
    // Opens the context menu for the node at a point in tree client
    // coordinates and runs the command chosen in it.
    void OpenContextMenu(const wxPoint& client);
    // Lets the user choose from a context menu: the window id of the chosen
    // command, or wxID_NONE. Tests put their own choice in place.
    using MenuChooser =
        std::function<int(wxWindow& tree, wxMenu& menu, int menuId, const wxPoint& client)>;
    static void SetMenuChooser(MenuChooser chooser);

  private:
    // Commands (TreeCommands.cpp); bound on the document window, so that
    // they reach the tree wherever the focus is.
    void BindCommands(wxWindow* frame);
    // The node a command acts on: the node whose context menu chose it, or
    // else the selected node.
    wxTreeItemId TargetNode() const;
    void OnSatelliteOrder(wxCommandEvent& event);
    void OnProviderOrder(wxCommandEvent& event);
    void OnFavouritesNumbering(wxCommandEvent& event);
    void OnMarkFavourites(wxCommandEvent& event);
    void OnUnmarkFavourites(wxCommandEvent& event);
    void OnSatelliteProperties(wxCommandEvent& event);
    void OnTransponderProperties(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);

    // Editing (TreeEditing.cpp).
    void OnNewTransponder(wxCommandEvent& event);
    void OnNewService(wxCommandEvent& event);
    void OnDeleteServicesOfTransponder(wxCommandEvent& event);
    void OnDeleteTransponder(wxCommandEvent& event);
    void OnDeleteTranspondersOfSatellite(wxCommandEvent& event);
    // The node the context menu was opened on becomes the selected node,
    // chosen by the program.
    void SelectContextNode();
    // Current records the edit emptied are current no longer.
    void ForgetEmptiedRecords();
    // The transponder node for a record, in its sorted place under its
    // satellite's node.
    wxTreeItemId InsertTransponderNode(const wxTreeItemId& satelliteNode,
                                       const CTransponderData* transponder);
    // Nodes for these transponders under a satellite's node, by label.
    void AppendTransponderNodes(const wxTreeItemId& satelliteNode,
                                const std::vector<const CTransponderData*>& transponders);
    // A satellite's nodes hold the transponders at its position again, when
    // a pane moved the satellite.
    void RefreshTransponderNodes(const wxTreeItemId& satelliteNode);

    // Rebuild without taking the focus.
    void BuildNodes();
    // The program chooses the node for a choice after undo or redo; the list
    // follows a transponder that moved to another slot.
    void ChooseAgain(const CChoice& choice);
    // Keeps what was chosen before and after the tree's own editing step
    // that was just done.
    void RememberStep(const CChoice& before);
    // After undo or redo: whether it took back or did again one of the
    // tree's own steps, and what was chosen before or after it.
    bool StepChoice(CChoice& choice);
    // Selection: the panes follow a node as after the user chose it.
    void FollowNode(const wxTreeItemId& node);
    void SelectFromCode(const wxTreeItemId& node);
    void OnSelectionChanged(wxTreeEvent& event);
    void OnSetFocus(wxFocusEvent& event);

    // Drawing: the favourites nodes in the marking and highlight colours.
    void PaintFavourites();

    std::vector<wxTreeItemId> ChildrenOf(const wxTreeItemId& parent) const;
    void ForEachNode(const wxTreeItemId& parent,
                     const std::function<void(const wxTreeItemId&)>& visit) const;
    // Reorders the children of `parent` by the keys of their records, in
    // the stable order `after` gives.
    void SortChildren(const wxTreeItemId& parent,
                      const std::function<CNodeSortKey(const void* record)>& keyOf,
                      NodeAfter after);

    wxTreeCtrl* tree = nullptr;
    wxTreeItemId satellitesRoot;
    wxTreeItemId providersRoot;
    wxTreeItemId favouritesRoot;
    // Every satellite node with its satellite's table index.
    std::vector<std::pair<wxTreeItemId, int>> satelliteNodes;
    wxTreeItemId currentSatelliteNode;
    wxTreeItemId currentTransponderNode;
    // The satellite node whose transponder was last re-labelled.
    wxTreeItemId currentTreeNode;
    // Set while a command chosen from a context menu runs.
    wxTreeItemId contextNode;
    // Where the pointer was at the last user selection or right click, in
    // tree client coordinates.
    wxPoint lastPointer;
    // Selections made by the program neither refill the list nor touch the panes.
    bool selectingFromCode = false;
    int markedFavourites = -1;
    const CServiceData* highlightedService = nullptr;
    // By the step's serial number, never by its address: the history may
    // have deleted a step and a new one taken its place in memory.
    struct CStepChoices
    {
        uint64_t step;
        CChoice before;
        CChoice after;
    };
    std::vector<CStepChoices> stepChoices;
    // The serial number of the document's current step when the tree last
    // looked; 0 before the first step.
    uint64_t knownStep = 0;
    wxColour favouritesText;
    wxColour favouritesBack;

    wxDECLARE_DYNAMIC_CLASS(CLeftView);
};
