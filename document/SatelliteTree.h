// What the other windows of a document window ask of its satellite tree:
// the selected node and the favourites marking. The tree implements it; the
// asker includes this, never the tree.
#pragma once

class CFavoritenInfo;
class CNetworkData;
class CSatelliteData;
class CTransponderData;
class wxPoint;
class wxTreeCtrl;

class ISatelliteTree
{
public:
    // What a node stands for.
    enum class NodeKind
    {
        none,
        root,
        satellite,
        transponder,
        provider,
        favourites,
    };

    virtual NodeKind SelectedKind() const = 0;
    virtual const CSatelliteData* SelectedSatellite() const = 0;
    virtual const CTransponderData* SelectedTransponder() const = 0;
    virtual const CNetworkData* SelectedNetwork() const = 0;
    // The selected favourite list's index among the document's lists, -1
    // when no favourites node is selected.
    virtual int SelectedFavouriteList() const = 0;
    // The favourite list of the favourites node at a point in screen
    // coordinates (a drop from the channel list), or null.
    virtual const CFavoritenInfo* FavouriteListAt(const wxPoint& screen) const = 0;
    // The favourite list (0..3) drawn in the favourites colours, -1 for none.
    virtual void SetMarkedFavourites(int list) = 0;
    virtual int MarkedFavourites() const = 0;
    virtual wxTreeCtrl* Tree() const = 0;

protected:
    ~ISatelliteTree() = default;
};
