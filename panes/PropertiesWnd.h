// CPropertiesWnd, the service properties pane: the fields of the selected channel.
#pragma once

#include "database/ServiceData.h"
#include "panes/PropertyPane.h"

class CPropertiesWnd : public CPropertyPane<CServiceData>
{
public:
    CPropertiesWnd(wxWindow* parent, wxWindowID id) : CPropertyPane<CServiceData>(parent, id) {}
};
