// The view that owns the channel list's control.
#include "channellist/MFCListView.h"

#include "channellist/RowFlowCtrl.h"
#include "channellist/SortListCtrl.h"

#include <wx/splitter.h>

// Null until MakeControl has made a control; after that, the window of whichever control is
// current.
wxWindow* CMFCListView::List() const
{
    return rowsWindow ? rowsWindow->Window() : nullptr;
}

void CMFCListView::MakeControl(wxWindow* parent, Presentation newPresentation, int entryWidth)
{
    // The current window is kept so that the new control can take over its splitter pane before it
    // is destroyed.
    wxWindow* old = List();
    presentation = newPresentation;
    // Both pointers are cleared so that only the one for the new presentation is non-null;
    // ListCtrl() and FlowCtrl() tell the presentations apart by this.
    details = nullptr;
    flow = nullptr;
    switch (newPresentation)
    {
    case Presentation::Details:
        details = new CSortListCtrl(parent, *this);
        rowsWindow = details;
        break;
    case Presentation::List:
        flow = new CRowFlowCtrl(parent, *this, CRowFlowCtrl::Flow::List, entryWidth);
        rowsWindow = flow;
        break;
    case Presentation::SmallIcons:
        flow = new CRowFlowCtrl(parent, *this, CRowFlowCtrl::Flow::SmallIcons, entryWidth);
        rowsWindow = flow;
        break;
    case Presentation::LargeIcons:
        flow = new CRowFlowCtrl(parent, *this, CRowFlowCtrl::Flow::LargeIcons, entryWidth);
        rowsWindow = flow;
        break;
    }
    // ControlMade runs before the swap, so the columns and bindings are in place when the new
    // control takes the pane.
    ControlMade();
    if (old)
    {
        // When the parent is no splitter, the new window just stays in the parent, and the old one
        // is still destroyed.
        if (auto* splitter = dynamic_cast<wxSplitterWindow*>(parent))
            splitter->ReplaceWindow(old, List());
        old->Destroy();
    }
}
