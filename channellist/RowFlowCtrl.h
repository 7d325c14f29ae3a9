// The channel list in the presentations without columns: one entry per row
// ("%4i %s"), flowing down in columns of the zoom slider's width (the list
// presentation) or across in rows (small and large icons). The toolkit's
// own list lays out all 15,000 entries whenever anything changes, which
// takes seconds; this one draws only what is in sight, so a zoom step or a
// delete is laid out at once.
#pragma once

#include "channellist/RowsWindow.h"

#include <wx/scrolwin.h>

#include <memory>
#include <unordered_map>
#include <vector>

class CRowsDrag;

class CRowFlowCtrl : public wxScrolled<wxWindow>, public CRowsWindow
{
  public:
    enum class Flow
    {
        List,       // down, then on to the next column; scrolls sideways
        SmallIcons, // across, then on to the next line
        LargeIcons, // across, in larger cells with the text below an icon's place
    };

    CRowFlowCtrl(wxWindow* parent, CListOwner& owner, Flow flow, int entryWidth);
    ~CRowFlowCtrl() override;

    Flow GetFlow() const { return flow; }
    // The width of an entry in the list presentation (the zoom slider's
    // value): laid out anew at once, with the first entry in sight kept.
    void SetEntryWidth(int width);
    int EntryWidth() const { return cellWidth; }
    // Entries per column (list) or per line (icons) at the present size.
    long EntriesPerLine() const { return perLine; }
    // The entry's place, in the window's unscrolled coordinates.
    wxRect EntryRect(long row) const;
    // Large icons: the lines an entry's text is wrapped into, and where they stand, below
    // the icon's place inside the entry.
    std::vector<wxString> LabelLines(long row) const;
    wxRect LabelRect(long row) const;
    void ApplyColours();
    CRowsDrag& Drag() { return *drag; }

    // CRowsWindow
    wxWindow* Window() override { return this; }
    void ResetRows(long count) override;
    void SetRowCount(long count) override;
    long RowCount() const override { return count; }
    void RefreshRows(long from, long to) override;
    long NextSelected(long row) const override;
    long SelectedCount() const override { return selectedCount; }
    bool IsSelected(long row) const override;
    void Select(long row, bool on) override;
    void SelectNone() override;
    void SelectAll() override;
    long FocusedRow() const override { return focused; }
    void SetFocusedRow(long row) override;
    void MakeVisible(long row) override;
    long RowsPerPage() const override;
    long RowAtScreen(const wxPoint& screen) const override;
    wxRect RowsAreaOnScreen() const override;
    bool FlowsSideways() const override { return flow == Flow::List; }
    void ScrollOneLine(int direction) override;
    void SetDropRow(long row) override;

  private:
    // Entries per line and the scrolled size, for the window's size.
    void Relayout();
    // Large icons: the entries as tall as the longest text needs, so none is cut.
    void FitLabelLines();
    std::vector<wxString> WrapLabel(const wxString& label) const;
    int TextWidth(const wxString& text) const;
    long EntryAt(const wxPoint& unscrolled) const;
    // Lines (columns in the list presentation) the window shows whole.
    long LinesInSight() const;
    void SelectOnly(long row);
    void SelectRange(long from, long to);
    void RefreshRow(long row);
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnRightUp(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    CListOwner& owner;
    Flow flow;
    int cellWidth = 100;
    int cellHeight = 20;
    long perLine = 1;
    // Large icons: lines of text below the icon's place, and the width of each character
    // of the control's font (measuring whole texts of 15,000 entries takes too long).
    int labelLines = 2;
    mutable std::unordered_map<wxUniChar::value_type, int> charWidths;
    // The client size the entries were last laid out for.
    wxSize laidOutFor;
    long count = 0;
    std::vector<char> selected;
    long selectedCount = 0;
    long focused = -1;
    // Where a range selected with Shift starts.
    long anchor = -1;
    long dropRow = -1;
    // A press on an entry: it may become a drag, or (on a selected entry)
    // select that entry alone when released.
    long pressedRow = -1;
    wxPoint pressedAt;
    bool selectOnRelease = false;
    bool dragging = false;
    wxColour favouritesText;
    wxColour favouritesBack;
    std::unique_ptr<CRowsDrag> drag;
};
