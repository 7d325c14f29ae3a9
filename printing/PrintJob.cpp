// What one print job or preview prints, taken from a document window.
#include "printing/PrintJob.h"

#include "database/ChannelDatabase.h"
#include "document/DocumentWindow.h"
#include "document/Quellorin9750Doc.h"
#include "document/SatelliteTree.h"

#include <wx/toplevel.h>

// Fills the job from the window as it is now: its document (null without one), its list kind, the
// document's readable name as the title, and the window's top-level parent as the owner.
CPrintJob CPrintJob::Of(IDocumentWindow& window)
{
    CPrintJob job;
    job.document = window.Document();
    job.selection.listKind = window.ListKind();
    if (CQuellorin9750Doc* doc = window.Document())
        job.title = doc->GetUserReadableName();
    job.owner = wxGetTopLevelParent(&window.Window());
    const ISatelliteTree* tree = window.SatelliteTree();
    // Without a tree or its control, no node field of the selection is set, so the job selects by
    // list kind alone.
    if (!tree || !tree->Tree())
        return job;
    // At most one node field is set, the one matching the selected node's kind; any other kind
    // leaves the selection as it was made.
    switch (tree->SelectedKind())
    {
    case ISatelliteTree::NodeKind::transponder:
        job.selection.transponder = tree->SelectedTransponder();
        break;
    case ISatelliteTree::NodeKind::satellite:
        job.selection.satellite = tree->SelectedSatellite();
        break;
    case ISatelliteTree::NodeKind::provider:
        job.selection.network = tree->SelectedNetwork();
        break;
    case ISatelliteTree::NodeKind::favourites:
        // Turning the selected index into a favourite list needs the document's database, so
        // without a document nothing is set.
        if (CQuellorin9750Doc* doc = window.Document())
            job.selection.favouriteList =
                doc->Db().favouriteLists.GetAt(tree->SelectedFavouriteList());
        break;
    default:
        break;
    }
    return job;
}
