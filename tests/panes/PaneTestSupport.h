// What the pane tests share: a new document with its window, and ways to
// point the panes at records and change properties as the grid does.
#pragma once

#include "AppFixture.h"

#include "document/Quellorin9750Doc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "panes/PaneFrame.h"

#include <wx/propgrid/propgrid.h>

#include <functional>

// Points the panes at these records of `doc` as the list and the tree do.
inline void ShowInPanes(AppFixture& f, CQuellorin9750Doc& doc, const CServiceData* service,
                        const CTransponderData* transponder = nullptr,
                        const CSatelliteData* satellite = nullptr)
{
    doc.SetCurrent({service, transponder, satellite});
    MainFrame()->ShowPanesForActiveDocument();
    f.Flush();
}

// Changes a property as the user does in the grid: the grid's change event follows.
inline void ChangeItem(AppFixture& f, CPaneFrame& pane, int itemId, const wxVariant& value)
{
    wxPGProperty* property = pane.Item(itemId);
    ASSERT_NE(property, nullptr) << itemId;
    pane.PropertyGrid()->ChangePropertyValue(property, value);
    f.Flush();
}

inline wxString ItemText(CPaneFrame& pane, int itemId)
{
    wxPGProperty* property = pane.Item(itemId);
    return property ? property->GetValueAsString() : wxString("<no item>");
}

// A change of the tables as a test's preparation, not as a user's step.
inline void Prepare(CQuellorin9750Doc& doc, const std::function<void(CChannelDatabase&)>& change)
{
    doc.Edit("prepare", change, {CDocHint(kHintTablesReplaced)});
}
