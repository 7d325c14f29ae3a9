// A view that records the update hints its document sends.
#pragma once

#include "document/DocumentHints.h"

#include <wx/docview.h>

#include <vector>

class CHintSpy : public wxView
{
public:
    void OnDraw(wxDC*) override {}
    void OnUpdate(wxView*, wxObject* hint) override { hints.push_back(HintNumber(hint)); }
    bool OnClose(bool) override { return true; }

    std::vector<int> hints;
};
