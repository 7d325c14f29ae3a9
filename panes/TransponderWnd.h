// CTransponderWnd, the transponder pane: the fields of the selected transponder.
#pragma once

#include "database/TransponderData.h"
#include "panes/PropertyPane.h"

class CTransponderWnd : public CPropertyPane<CTransponderData>
{
public:
    CTransponderWnd(wxWindow* parent, wxWindowID id) : CPropertyPane<CTransponderData>(parent, id) {}
};
