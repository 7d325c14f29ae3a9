// The left view of a document window: the satellites with their
// transponders, the providers and the favourite lists.
#pragma once

#include <wx/docview.h>
#include <wx/treectrl.h>

#include <functional>
#include <string>
#include <vector>

class CChildFrame;
class CFavoritenInfo;
class CQuellorin9750Doc;
class CQuellorin9750View;
class CSatelliteData;
class CTransponderData;

// The marker a root node carries as item data.
enum TreeRootMarker : int
{
    kSatellitesRoot = 1,
    kProvidersRoot = 150,
    kFavouritesRoot = 200,
};

class CLeftView : public wxView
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
    CChildFrame* Frame() const;
    wxTreeCtrl* Tree() const { return tree; }

    void Rebuild();
    // Rebuilds from tables put back as a whole (undo, redo), with the same
    // nodes expanded and selected where they still exist.
    void RebuildInPlace();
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

    // What a node stands for; it follows from the markers of its parent
    // and grandparent.
    enum class NodeKind
    {
        none,
        root,
        satellite,
        transponder,
        provider,
        favourites,
    };
    NodeKind KindOf(const wxTreeItemId& node) const;
    // The record a node carries, null for the roots.
    const void* RecordOf(const wxTreeItemId& node) const;
    // What the channel list's commands ask of the selected node.
    NodeKind SelectedKind() const { return KindOf(tree->GetSelection()); }
    const CSatelliteData* SelectedSatellite() const;
    const CTransponderData* SelectedTransponder() const;
    // The selected favourite list's index among the document's lists, -1
    // when no favourites node is selected.
    int SelectedFavouriteList() const;
    // The favourite list of the favourites node at a point in screen
    // coordinates (a drop from the channel list), or null.
    const CFavoritenInfo* FavouriteListAt(const wxPoint& screen) const;
    wxTreeItemId NodeAt(const wxPoint& screen) const;
    // The favourite list (0..3) drawn in the favourites colours, -1 for none.
    void SetMarkedFavourites(int list);
    int MarkedFavourites() const { return markedFavourites; }

private:
    void ForEachNode(const wxTreeItemId& parent, const std::function<void(const wxTreeItemId&)>& visit) const;
    // What a node sorts by under the current order.
    struct SortKey
    {
        bool valid = false;
        int number = 0;
        std::string text;
    };
    void SortChildren(const wxTreeItemId& parent, const std::function<SortKey(const wxTreeItemId&)>& keyOf,
                      const std::function<bool(const SortKey&, const SortKey&)>& after);
    void OnSelectionChanged(wxTreeEvent& event);
    void OnSetFocus(wxFocusEvent& event);

    wxTreeCtrl* tree = nullptr;
    wxTreeItemId satellitesRoot;
    wxTreeItemId providersRoot;
    wxTreeItemId favouritesRoot;
    // Every satellite node with its satellite's table index.
    std::vector<std::pair<wxTreeItemId, int>> satelliteNodes;
    // Selections made by the program neither refill the list nor touch the panes.
    bool selectingFromCode = false;
    int markedFavourites = -1;

    wxDECLARE_DYNAMIC_CLASS(CLeftView);
};
