// What the other windows of a document window ask of its channel list: what
// it shows, its selection and the commands the tree starts in it. The list
// implements it; the asker includes this, never the list.
#pragma once

#include "database/ChannelRows.h"

#include <vector>

class CFavoritenInfo;
class CNetworkData;
class CServiceData;
class CTransponderData;
class wxWindow;

class IChannelList
{
public:
    // What the list shows; kind is the window's list kind (1 TV, 0 radio).
    virtual void ShowAllServices(int kind) = 0;
    virtual void ShowSatellite(int satelliteIndex, int kind) = 0;
    virtual void ShowTransponder(const CTransponderData* transponder, int kind) = 0;
    virtual void ShowNetwork(const CNetworkData* network, int kind) = 0;
    virtual void ShowFavouriteList(const CFavoritenInfo* favourites, int kind) = 0;
    virtual ListContent Content() const = 0;
    virtual const CChannelRows& Rows() const = 0;

    virtual std::vector<const CServiceData*> SelectedServices() const = 0;
    virtual void SelectServices(const std::vector<const CServiceData*>& services) = 0;
    virtual void Renumber(bool force) = 0;
    virtual void SetMarkedFavouriteList(int list) = 0;
    virtual void NewService() = 0;
    // The control that shows the rows.
    virtual wxWindow* ListWindow() const = 0;

protected:
    ~IChannelList() = default;
};
