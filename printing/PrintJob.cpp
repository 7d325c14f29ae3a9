// What one print job or preview prints, taken from a document window.
#include "printing/PrintJob.h"

#include "database/ChannelDatabase.h"
#include "document/Quellorin9750Doc.h"
#include "frame/ChildFrame.h"
#include "tree/LeftView.h"

#include <wx/toplevel.h>

CPrintJob CPrintJob::Of(CChildFrame& window)
{
    CPrintJob job;
    job.document = window.Document();
    job.selection.listKind = window.ListKind();
    if (CQuellorin9750Doc* doc = window.Document())
        job.title = doc->GetUserReadableName();
    job.owner = wxGetTopLevelParent(&window);
    CLeftView* tree = window.TreeView();
    if (!tree || !tree->Tree())
        return job;
    switch (tree->SelectedKind())
    {
    case CLeftView::NodeKind::transponder:
        job.selection.transponder = tree->SelectedTransponder();
        break;
    case CLeftView::NodeKind::satellite:
        job.selection.satellite = tree->SelectedSatellite();
        break;
    case CLeftView::NodeKind::provider:
        job.selection.network =
            static_cast<const CNetworkData*>(tree->RecordOf(tree->Tree()->GetSelection()));
        break;
    case CLeftView::NodeKind::favourites:
        if (CQuellorin9750Doc* doc = window.Document())
            job.selection.favouriteList =
                doc->Db().favouriteLists.GetAt(tree->SelectedFavouriteList());
        break;
    default:
        break;
    }
    return job;
}
