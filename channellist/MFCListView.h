// The view that owns the channel list's control, which fills its place in
// the document window: the details table, or the flowing entries of the
// other presentations. It makes the control for a presentation, puts it
// where the previous one was, and hands it to the channel list view.
#pragma once

#include "channellist/RowsWindow.h"

#include <wx/docview.h>

class CRowFlowCtrl;
class CSortListCtrl;

class CMFCListView : public wxView, public CListOwner
{
  public:
    enum class Presentation
    {
        Details,
        List,
        SmallIcons,
        LargeIcons,
    };

    void OnDraw(wxDC*) override {}

    // The window that shows the rows, in whichever presentation.
    wxWindow* List() const;
    // The details table, or null in the other presentations.
    CSortListCtrl* ListCtrl() const { return details; }
    // The flowing entries, or null in the details presentation.
    CRowFlowCtrl* FlowCtrl() const { return flow; }
    // The rows' selection, focus and scrolling, in whichever presentation.
    CRowsWindow& RowsWindow() const { return *rowsWindow; }
    Presentation GetPresentation() const { return presentation; }

    // CListOwner: the control sends its messages to this view.
    wxEvtHandler* ListEventTarget() override { return this; }

  protected:
    // Makes the control for `newPresentation` inside `parent`, in the place
    // of the control there was (a splitter's pane). `entryWidth` is the
    // width of an entry in the list presentation.
    void MakeControl(wxWindow* parent, Presentation newPresentation, int entryWidth);
    // A control was made: the channel list puts its columns in and binds
    // its events.
    virtual void ControlMade() = 0;

  private:
    Presentation presentation = Presentation::Details;
    CSortListCtrl* details = nullptr;
    CRowFlowCtrl* flow = nullptr;
    CRowsWindow* rowsWindow = nullptr;
};
