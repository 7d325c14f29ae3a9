// The channel search pane.
#include "panes/ChannelSucheDlg.h"

CChannelSucheDlg::CChannelSucheDlg(wxWindow* parent, wxWindowID id) : wxPanel(parent, id) {}

void CChannelSucheDlg::Attach(const CServiceDataArray* newServices,
                              const CSatelliteDataArray* newSatellites, int kind)
{
    if (newServices != services || newSatellites != satellites)
    {
        services = newServices;
        satellites = newSatellites;
        listKind = kind;
        if (!columnsReady)
            SetUpColumns();
        Search();
    }
    else if (kind != listKind)
    {
        listKind = kind;
        Search();
    }
}

void CChannelSucheDlg::Detach()
{
    services = nullptr;
    satellites = nullptr;
}
