// Dragging the selected rows of the channel list: onto another row of the
// list to reorder them, or onto a favourite list of the tree to add them
// there, scrolling the list by itself while the mouse is beyond its edge.
#pragma once

#include "channellist/RowsWindow.h"

#include <wx/event.h>
#include <wx/timer.h>
#include <wx/treebase.h>

#include <memory>
#include <vector>

class wxPopupWindow;
class wxStaticText;

class CRowsDrag : public wxEvtHandler
{
  public:
    CRowsDrag(CRowsWindow& rows, CListOwner& owner);
    ~CRowsDrag() override;

    // Starts dragging the selected rows: the window keeps the mouse until
    // the button is released.
    void Begin();
    bool Active() const { return active; }
    // How many rows were selected when the drag began.
    long SelectedAtStart() const { return selectedAtStart; }
    long DropRow() const { return dropRow; }

    // The same as the mouse does, for tests and benchmarks: moves to a
    // point of the screen, and drops there.
    void MoveTo(const wxPoint& screen);
    void DropAt(const wxPoint& screen);

    // Autoscroll directions.
    enum Direction
    {
        kNoScroll = 0,
        kScrollBack = 1,    // up, or left in the list presentation
        kScrollForward = 2, // down, or right
    };
    int ScrollDirection() const { return direction; }

  private:
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnTimer(wxTimerEvent& event);
    // Ends the drag: no capture, no timer, no highlights.
    void Finish();
    bool IsOverList(const wxPoint& screen) const;
    void SetTreeDropItem(const wxTreeItemId& node);
    void SetHoverRow(long row);
    void ShowLabel(const wxPoint& screen);

    CRowsWindow& rows;
    CListOwner& owner;
    bool active = false;
    long selectedAtStart = 0;
    std::vector<long> dragged;
    long dropRow = -1;
    int direction = kNoScroll;
    wxTimer timer;
    wxTreeItemId treeDropItem;
    // Shows what is dragged beside the pointer; a child of the rows' window.
    wxPopupWindow* label = nullptr;
    wxStaticText* caption = nullptr;
};
