// CSatelliteWnd, the satellite pane: the name and position of the selected satellite.
#pragma once

#include "database/SatelliteData.h"
#include "panes/PropertyPane.h"

class CSatelliteWnd : public CPropertyPane<CSatelliteData>
{
public:
    CSatelliteWnd(wxWindow* parent, wxWindowID id) : CPropertyPane<CSatelliteData>(parent, id) {}
};
