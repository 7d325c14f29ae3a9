// The channel list drives the panes: a click, a double click or Enter
// points them at the selected service, its transponder and its satellite,
// and the tree highlights the favourite lists that hold the service.
#include "channellist/Quellorin9750View.h"

#include "database/ChannelCells.h"
#include "database/ChannelDatabase.h"
#include "document/DocumentHints.h"
#include "document/Quellorin9750Doc.h"
#include "document/ViewRequests.h"
#include "document/DocumentWindow.h"

void CQuellorin9750View::AnnounceService(const CServiceData* service)
{
    Document()->SendHint(CDocHint(kHintHighlightService, service), this);
}

void CQuellorin9750View::RefreshPanes(bool activate)
{
    if (!Frame())
        return;
    CQuellorin9750Doc* doc = Document();
    const CServiceData* s = RowService(FirstSelectedRow());
    CCurrentRecords current = doc->Current();
    current.service = s;
    if (s)
    {
        if (const CTransponderData* t = ShownTransponder(doc->Db(), *s))
        {
            current.transponder = t;
            if (const CSatelliteData* satellite = doc->Db().satellites.SatelliteOf(*t))
                current.satellite = satellite;
        }
    }
    doc->SetCurrent(current, this);
    SendShowPanes(List(), activate ? kActivateServicePane : kActivateNoPane);
    AnnounceService(s);
}

void CQuellorin9750View::SyncPanes()
{
    CCurrentRecords current = Document()->Current();
    current.service = RowService(FirstSelectedRow());
    Document()->SetCurrent(current, this);
    SendShowPanes(List());
}

void CQuellorin9750View::SelectService(const CServiceData* service)
{
    SelectNone();
    const int row = FindRow(service);
    if (row < 0)
    {
        SyncPanes();
        return;
    }
    SelectAndFocusRow(row);
    CenterSelection();
    List()->SetFocus();
    // The panes follow it as after a click on its row: the transponder and
    // satellite panes too, which would otherwise go on showing those of
    // the channel selected before.
    RefreshPanes(false);
}
