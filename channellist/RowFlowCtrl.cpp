// The channel list in the presentations without columns.
#include "channellist/RowFlowCtrl.h"

#include "channellist/EmptyListText.h"
#include "channellist/ListEvents.h"
#include "channellist/RowsDrag.h"
#include "document/AppSettings.h"
#include "document/Settings.h"
#include "ui/ClassicScrollBars.h"

#include <wx/arrstr.h>
#include <wx/config.h>
#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <algorithm>

namespace
{
// A press must move this far before it drags.
constexpr int kDragThreshold = 4;
// Gap between a cell's left edge and its text in the list and small icons presentations; the
// right-aligned number column starts after it.
constexpr int kTextIndent = 4;
// Small icons use this fixed entry width, while the list presentation takes its width from the
// constructor and SetEntryWidth.
constexpr int kSmallIconsWidth = 180;
constexpr int kLargeIconsWidth = 120;
// Large icons: room for the icon above the text, and the text's margin at each side.
constexpr int kIconPlace = 26;
// Subtracted at both sides in WrapLabel and LabelRect, so a 120 pixel large icon cell wraps its
// label to 112 pixels.
constexpr int kLabelInset = 4;
} // namespace

// The list presentation fills columns from top to bottom and scrolls sideways, while the icon
// presentations fill lines from left to right and scroll down, so only the matching scroll bar
// style is given.
CRowFlowCtrl::CRowFlowCtrl(wxWindow* parent, CListOwner& owner, Flow flow, int entryWidth)
    : wxScrolled<wxWindow>(parent, kListControlId, wxDefaultPosition, wxDefaultSize,
                           wxBORDER_THEME | wxWANTS_CHARS |
                               (flow == Flow::List ? wxHSCROLL : wxVSCROLL)),
      owner(owner), flow(flow), drag(std::make_unique<CRowsDrag>(*this, owner))
{
    // The favourites colours are read once here; ApplyColours sets only the background and text
    // colours.
    favouritesText = Settings().favouritesTextColor;
    favouritesBack = Settings().favouritesBackColor;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    UseClassicScrollBars(*this);
    // With a 13 pixel font a row is 19 pixels high.
    const int lineHeight = GetCharHeight() + 6;
    switch (flow)
    {
    case Flow::List:
        // At least 8 pixels, as in SetEntryWidth, so the divisions by cellWidth in layout and hit
        // testing never divide by zero.
        cellWidth = std::max(entryWidth, 8);
        cellHeight = lineHeight;
        break;
    case Flow::SmallIcons:
        cellWidth = kSmallIconsWidth;
        cellHeight = lineHeight;
        break;
    case Flow::LargeIcons:
        // Room for an icon above the lines of text (FitLabelLines).
        cellWidth = kLargeIconsWidth;
        // A provisional height; FitLabelLines recomputes it from the longest wrapped label
        // whenever the rows change.
        cellHeight = kIconPlace + labelLines * GetCharHeight() + 4;
        break;
    }
    ApplyColours();
    Bind(wxEVT_PAINT, &CRowFlowCtrl::OnPaint, this);
    Bind(wxEVT_SIZE, &CRowFlowCtrl::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &CRowFlowCtrl::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CRowFlowCtrl::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CRowFlowCtrl::OnLeftUp, this);
    Bind(wxEVT_MOTION, &CRowFlowCtrl::OnMotion, this);
    Bind(wxEVT_RIGHT_DOWN, &CRowFlowCtrl::OnRightDown, this);
    Bind(wxEVT_RIGHT_UP, &CRowFlowCtrl::OnRightUp, this);
    Bind(wxEVT_KEY_DOWN, &CRowFlowCtrl::OnKeyDown, this);
    // Focus changes repaint the control because OnPaint draws the focus rectangle only while the
    // control has the focus; Skip keeps the default focus handling.
    Bind(wxEVT_SET_FOCUS,
         [this](wxFocusEvent& event)
         {
             event.Skip();
             Refresh();
         });
    Bind(wxEVT_KILL_FOCUS,
         [this](wxFocusEvent& event)
         {
             event.Skip();
             Refresh();
         });
    Relayout();
}

CRowFlowCtrl::~CRowFlowCtrl() = default;

void CRowFlowCtrl::ApplyColours()
{
    const CAppSettings& settings = Settings();
    // The background colour is also what OnPaint clears the cells with.
    SetBackgroundColour(settings.channelBackColor);
    SetForegroundColour(settings.channelTextColor);
    Refresh();
}

// perLine is the number of entries that fit across the axis that doesn't scroll, and the virtual
// size covers the lines needed along the axis that does. Example in the list presentation: client
// height 190 and cell height 19 give 10 per column, and 25 rows give 3 columns. The scroll unit is
// one cell, so view start positions count whole columns or lines.
void CRowFlowCtrl::Relayout()
{
    const wxSize client = GetClientSize();
    wxSize scrolled;
    wxSize rate;
    if (flow == Flow::List)
    {
        // At least one entry per column, so a window smaller than a cell still lays out and the
        // divisions by perLine stay valid.
        perLine = std::max(1L, static_cast<long>(client.y / cellHeight));
        const long columns = (count + perLine - 1) / perLine;
        rate = wxSize(cellWidth, 0);
        scrolled = wxSize(static_cast<int>(columns * cellWidth), client.y);
    }
    else
    {
        perLine = std::max(1L, static_cast<long>(client.x / cellWidth));
        const long lines = (count + perLine - 1) / perLine;
        rate = wxSize(0, cellHeight);
        scrolled = wxSize(client.x, static_cast<int>(lines * cellHeight));
    }
    // Scroll bars set anew make the toolkit lay out the whole window again.
    int rateX = 0;
    int rateY = 0;
    GetScrollPixelsPerUnit(&rateX, &rateY);
    if (rate != wxSize(rateX, rateY))
        SetScrollRate(rate.x, rate.y);
    // Compared first for the same reason as the scroll rate above.
    if (scrolled != GetVirtualSize())
        SetVirtualSize(scrolled);
}

// Skip lets the scrolled window handle the size too. A size event that leaves the client size as
// it was at the last layout costs no relayout or repaint.
void CRowFlowCtrl::OnSize(wxSizeEvent& event)
{
    event.Skip();
    if (GetClientSize() == laidOutFor)
        return;
    laidOutFor = GetClientSize();
    Relayout();
    Refresh();
}

// Only the list presentation has an adjustable entry width. Changing it keeps perLine, which
// depends only on the height, so the column first in sight is scrolled back to after the virtual
// width changes.
void CRowFlowCtrl::SetEntryWidth(int width)
{
    width = std::max(width, 8);
    if (flow != Flow::List || width == cellWidth)
        return;
    // The column that was first in sight stays first.
    const long first = GetViewStart().x * perLine;
    cellWidth = width;
    Relayout();
    Scroll(static_cast<int>(first / perLine), -1);
    Refresh();
}

// Sums per-character widths cached in charWidths, so repeated wrapping measures each character
// only once. Kerning is ignored, so the sum can differ slightly from the extent of the whole
// string.
int CRowFlowCtrl::TextWidth(const wxString& text) const
{
    int width = 0;
    for (const wxUniChar c : text)
    {
        auto known = charWidths.find(c.GetValue());
        if (known == charWidths.end())
            known = charWidths.emplace(c.GetValue(), GetTextExtent(wxString(c)).x).first;
        width += known->second;
    }
    return width;
}

// Words are joined while the line stays within the width. A word that is still too wide is cut
// into pieces, each the longest prefix that fits, but at least one character long. The result
// always holds at least one line.
std::vector<wxString> CRowFlowCtrl::WrapLabel(const wxString& label) const
{
    // Broken at blanks; a word wider than the line is broken where the line ends.
    const int width = cellWidth - 2 * kLabelInset;
    // Trimming removes the blanks that pad the number at the front, so wrapping doesn't start with
    // empty words.
    const wxString text = wxString(label).Strip(wxString::both);
    std::vector<wxString> lines;
    wxString line;
    for (wxString word : wxSplit(text, ' ', '\0'))
    {
        const wxString joined = line.empty() ? word : line + " " + word;
        if (TextWidth(joined) <= width)
        {
            line = joined;
            continue;
        }
        if (!line.empty())
            lines.push_back(line);
        // A single character wider than the line is left whole, so this loop always ends. Each
        // pass shortens the word by at least one character.
        while (word.length() > 1 && TextWidth(word) > width)
        {
            size_t fits = 1;
            while (fits + 1 < word.length() && TextWidth(word.substr(0, fits + 1)) <= width)
                ++fits;
            lines.push_back(word.substr(0, fits));
            word = word.substr(fits);
        }
        line = word;
    }
    // An empty label still yields one empty line.
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}

std::vector<wxString> CRowFlowCtrl::LabelLines(long row) const
{
    // Rows outside the list have no lines.
    if (row < 0 || row >= count)
        return {};
    return WrapLabel(owner.ListEntryText(row));
}

// The label area below the icon place, inset at each side and tall enough for labelLines lines, in
// unscrolled coordinates like EntryRect.
wxRect CRowFlowCtrl::LabelRect(long row) const
{
    const wxRect cell = EntryRect(row);
    return wxRect(cell.x + kLabelInset, cell.y + kIconPlace, cell.width - 2 * kLabelInset,
                  labelLines * GetCharHeight());
}

// All large icon cells share one height, enough for the longest wrapped label and at least two
// lines. With 15 pixel characters and 3 lines the height is 26 + 45 + 4 = 75. Every row's text is
// wrapped on each call.
void CRowFlowCtrl::FitLabelLines()
{
    if (flow != Flow::LargeIcons)
        return;
    size_t most = 2;
    for (long row = 0; row < count; ++row)
        most = std::max(most, WrapLabel(owner.ListEntryText(row)).size());
    labelLines = static_cast<int>(most);
    cellHeight = kIconPlace + labelLines * GetCharHeight() + 4;
}

wxRect CRowFlowCtrl::EntryRect(long row) const
{
    const long line = row / perLine;
    const long place = row % perLine;
    if (flow == Flow::List)
        return wxRect(static_cast<int>(line * cellWidth), static_cast<int>(place * cellHeight),
                      cellWidth, cellHeight);
    return wxRect(static_cast<int>(place * cellWidth), static_cast<int>(line * cellHeight),
                  cellWidth, cellHeight);
}

// The inverse of EntryRect. Points left or above the origin, beyond perLine on the axis that
// doesn't scroll, or past the last row give -1.
long CRowFlowCtrl::EntryAt(const wxPoint& unscrolled) const
{
    if (unscrolled.x < 0 || unscrolled.y < 0)
        return -1;
    const long across = unscrolled.x / cellWidth;
    const long down = unscrolled.y / cellHeight;
    long row;
    if (flow == Flow::List)
    {
        if (down >= perLine)
            return -1;
        row = across * perLine + down;
    }
    else
    {
        if (across >= perLine)
            return -1;
        row = down * perLine + across;
    }
    return row < count ? row : -1;
}

// Whole lines, or columns in the list presentation, that fit in the client area, at least one.
// Paging and MakeVisible use it.
long CRowFlowCtrl::LinesInSight() const
{
    const wxSize client = GetClientSize();
    return std::max(
        1L, static_cast<long>(flow == Flow::List ? client.x / cellWidth : client.y / cellHeight));
}

long CRowFlowCtrl::RowsPerPage() const
{
    // A page is every entry of the lines fully in sight.
    return perLine * LinesInSight();
}

// An empty list shows only the empty-list text. Otherwise only the rows in the lines at least
// partly in sight are drawn.
void CRowFlowCtrl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetFont(GetFont());
    const wxSize client = GetClientSize();
    if (count == 0)
    {
        DrawEmptyListText(dc, wxRect(client), 10);
        return;
    }
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    DoPrepareDC(dc);
    const wxPoint origin = CalcUnscrolledPosition(wxPoint(0, 0));
    long first;
    long last;
    if (flow == Flow::List)
    {
        first = (origin.x / cellWidth) * perLine;
        // The added line covers a line cut off at the far edge; the count clamps it below.
        last = ((origin.x + client.x) / cellWidth + 1) * perLine;
    }
    else
    {
        first = (origin.y / cellHeight) * perLine;
        last = ((origin.y + client.y) / cellHeight + 1) * perLine;
    }
    last = std::min(last, count);
    const bool focusHere = HasFocus();
    // Numbers are right-aligned against four digits' width, so names line up; a wider number
    // pushes its name to the right.
    const int numberWidth = dc.GetTextExtent("0000").x;
    const int blankWidth = dc.GetTextExtent(" ").x;
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxColour highlightText = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
    dc.SetPen(*wxTRANSPARENT_PEN);
    for (long row = first; row < last; ++row)
    {
        const wxRect cell = EntryRect(row);
        wxColour text = GetForegroundColour();
        // The selection and the drag target take precedence over the favourites marking.
        if (selected[static_cast<size_t>(row)] || row == dropRow)
        {
            dc.SetBrush(wxBrush(highlight));
            dc.DrawRectangle(cell);
            text = highlightText;
        }
        else if (owner.IsMarkedFavouriteRow(row))
        {
            dc.SetBrush(wxBrush(favouritesBack));
            dc.DrawRectangle(cell);
            text = favouritesText;
        }
        dc.SetTextForeground(text);
        const wxString label = owner.ListEntryText(row);
        // The clip keeps long names inside their own cell.
        wxDCClipper clip(dc, cell);
        if (flow == Flow::LargeIcons)
        {
            const wxRect below = LabelRect(row);
            int y = below.y;
            for (const wxString& line : WrapLabel(label))
            {
                const int width = dc.GetTextExtent(line).x;
                dc.DrawText(line, below.x + (below.width - width) / 2, y);
                y += GetCharHeight();
            }
        }
        else
        {
            // "%4i %s": the number stands right-aligned before the name, as
            // it would in the fixed-width font the format was made for.
            const int y = cell.y + (cell.height - dc.GetCharHeight()) / 2;
            // Example: "  12 News" gives a first digit at index 2 and the next blank at index 4,
            // so the number is "12" and the name is "News". A label of only blanks, or with no
            // blank after the number, is drawn unchanged.
            const size_t digits = label.find_first_not_of(' ');
            const size_t blank =
                digits == wxString::npos ? wxString::npos : label.find(' ', digits);
            if (blank == wxString::npos)
            {
                dc.DrawText(label, cell.x + kTextIndent, y);
            }
            else
            {
                const wxString number = label.substr(digits, blank - digits);
                const int numberRight =
                    cell.x + kTextIndent + std::max(numberWidth, dc.GetTextExtent(number).x);
                dc.DrawText(number, numberRight - dc.GetTextExtent(number).x, y);
                dc.DrawText(label.substr(blank + 1), numberRight + blankWidth, y);
            }
        }
        // The focus rectangle appears only while the control has the focus, which is why the focus
        // events repaint.
        if (row == focused && focusHere)
            wxRendererNative::Get().DrawFocusRect(this, dc, wxRect(cell).Deflate(1));
    }
}

// For new content: all selection, focus, anchor and drop target state is cleared and the view
// returns to the start. SetRowCount keeps that state where the rows remain.
void CRowFlowCtrl::ResetRows(long rowCount)
{
    count = std::max(rowCount, 0L);
    // selected holds 0 or 1 per row; selectedCount mirrors the number of ones.
    selected.assign(static_cast<size_t>(count), 0);
    selectedCount = 0;
    focused = -1;
    anchor = -1;
    dropRow = -1;
    FitLabelLines();
    Relayout();
    Scroll(0, 0);
    Refresh();
}

void CRowFlowCtrl::SetRowCount(long rowCount)
{
    count = std::max(rowCount, 0L);
    selected.resize(static_cast<size_t>(count), 0);
    // Recounted because rows cut off at the end may have been selected; rows added at the end
    // start unselected.
    selectedCount = static_cast<long>(std::count(selected.begin(), selected.end(), 1));
    if (focused >= count)
        focused = count - 1;
    if (anchor >= count)
        anchor = count - 1;
    FitLabelLines();
    Relayout();
    Refresh();
}

// The range is ignored: every row is repainted, and the layout is redone only when the cell height
// changed.
void CRowFlowCtrl::RefreshRows(long, long)
{
    // A renamed entry may need another line.
    const int before = cellHeight;
    FitLabelLines();
    if (cellHeight != before)
        Relayout();
    Refresh();
}

// EntryRect is unscrolled, so the cell is moved into client coordinates before it is invalidated.
// Rows out of range, such as -1 for none, are ignored.
void CRowFlowCtrl::RefreshRow(long row)
{
    if (row < 0 || row >= count)
        return;
    wxRect cell = EntryRect(row);
    cell.SetPosition(CalcScrolledPosition(cell.GetPosition()));
    RefreshRect(cell);
}

// The first selected row after `row`, so -1 starts from the top; -1 when none follows.
long CRowFlowCtrl::NextSelected(long row) const
{
    if (selectedCount == 0)
        return -1;
    const auto from = selected.begin() + std::max(row + 1, 0L);
    if (from >= selected.end())
        return -1;
    const auto found = std::find(from, selected.end(), 1);
    return found == selected.end() ? -1 : static_cast<long>(found - selected.begin());
}

bool CRowFlowCtrl::IsSelected(long row) const
{
    return row >= 0 && row < count && selected[static_cast<size_t>(row)];
}

void CRowFlowCtrl::Select(long row, bool on)
{
    // Unchanged rows are skipped so that selectedCount stays exact.
    if (row < 0 || row >= count || IsSelected(row) == on)
        return;
    selected[static_cast<size_t>(row)] = on ? 1 : 0;
    selectedCount += on ? 1 : -1;
    RefreshRow(row);
}

void CRowFlowCtrl::SelectNone()
{
    if (selectedCount == 0)
        return;
    std::fill(selected.begin(), selected.end(), 0);
    selectedCount = 0;
    Refresh();
}

void CRowFlowCtrl::SelectAll()
{
    std::fill(selected.begin(), selected.end(), 1);
    selectedCount = count;
    Refresh();
}

void CRowFlowCtrl::SelectOnly(long row)
{
    SelectNone();
    Select(row, true);
}

// The ends may come in either order; rows outside the list are skipped.
void CRowFlowCtrl::SelectRange(long from, long to)
{
    SelectNone();
    if (from > to)
        std::swap(from, to);
    for (long row = std::max(from, 0L); row <= to && row < count; ++row)
        Select(row, true);
}

// -1 clears the focus. The anchor moves along with the focus, so callers extending a range restore
// the anchor afterwards.
void CRowFlowCtrl::SetFocusedRow(long row)
{
    if (row < -1 || row >= count || row == focused)
        return;
    const long old = focused;
    focused = row;
    anchor = row;
    RefreshRow(old);
    RefreshRow(row);
}

void CRowFlowCtrl::MakeVisible(long row)
{
    if (row < 0 || row >= count)
        return;
    const long line = row / perLine;
    const long firstLine = flow == Flow::List ? GetViewStart().x : GetViewStart().y;
    long target = firstLine;
    if (line < firstLine)
        target = line;
    else if (line >= firstLine + LinesInSight())
        target = line - LinesInSight() + 1;
    if (target == firstLine)
        return;
    if (flow == Flow::List)
        Scroll(static_cast<int>(target), -1);
    else
        Scroll(-1, static_cast<int>(target));
}

long CRowFlowCtrl::RowAtScreen(const wxPoint& screen) const
{
    // Points outside the client area give -1, even if an entry lies there in scrolled space.
    const wxPoint client = ScreenToClient(screen);
    if (!wxRect(GetClientSize()).Contains(client))
        return -1;
    return EntryAt(CalcUnscrolledPosition(client));
}

wxRect CRowFlowCtrl::RowsAreaOnScreen() const
{
    return wxRect(GetScreenPosition(), GetClientSize());
}

void CRowFlowCtrl::ScrollOneLine(int direction)
{
    // direction counts lines, or columns in the list presentation; the view never scrolls before
    // the first one.
    if (flow == Flow::List)
        Scroll(std::max(GetViewStart().x + direction, 0), -1);
    else
        Scroll(-1, std::max(GetViewStart().y + direction, 0));
}

// The row highlighted as a drop target during a drag, -1 for none; the old and new cells are
// repainted.
void CRowFlowCtrl::SetDropRow(long row)
{
    if (row == dropRow)
        return;
    const long old = dropRow;
    dropRow = row;
    RefreshRow(old);
    RefreshRow(row);
}

// Ctrl toggles the row, Shift selects from the anchor, and a plain press selects the row alone. A
// press on an already selected row waits for the release, so a multi-selection can still be
// dragged. Double clicks come here too and are passed on as such.
void CRowFlowCtrl::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    const long row = EntryAt(CalcUnscrolledPosition(event.GetPosition()));
    pressedRow = row;
    pressedAt = event.GetPosition();
    selectOnRelease = false;
    dragging = false;
    if (row < 0)
    {
        if (!event.ControlDown() && !event.ShiftDown())
            SelectNone();
    }
    else if (event.ControlDown())
    {
        Select(row, !IsSelected(row));
        SetFocusedRow(row);
    }
    else if (event.ShiftDown() && anchor >= 0)
    {
        const long from = anchor;
        SelectRange(from, row);
        SetFocusedRow(row);
        // Restored because SetFocusedRow moved the anchor to the pressed row.
        anchor = from;
    }
    else if (IsSelected(row))
    {
        // The selection may be about to be dragged.
        selectOnRelease = true;
        SetFocusedRow(row);
    }
    else
    {
        SelectOnly(row);
        SetFocusedRow(row);
    }
    if (event.ButtonDClick())
        SendListClick(owner.ListEventTarget(), true);
}

void CRowFlowCtrl::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    // A drag starts only from a press on a selected row, and only once per press.
    if (!event.LeftIsDown() || dragging || pressedRow < 0 || !IsSelected(pressedRow))
        return;
    const wxPoint moved = event.GetPosition() - pressedAt;
    // Movement of up to 4 pixels on both axes still counts as a click.
    if (std::abs(moved.x) <= kDragThreshold && std::abs(moved.y) <= kDragThreshold)
        return;
    dragging = true;
    selectOnRelease = false;
    drag->Begin();
}

void CRowFlowCtrl::OnLeftUp(wxMouseEvent&)
{
    // A press on a selected row that never became a drag narrows the selection to that row.
    if (selectOnRelease && pressedRow >= 0)
        SelectOnly(pressedRow);
    selectOnRelease = false;
    pressedRow = -1;
    SendListClick(owner.ListEventTarget(), false);
}

void CRowFlowCtrl::OnRightDown(wxMouseEvent& event)
{
    SetFocus();
    const long row = EntryAt(CalcUnscrolledPosition(event.GetPosition()));
    // A right click on a selected row keeps the whole selection, so the context menu acts on all
    // of it.
    if (row >= 0 && !IsSelected(row))
    {
        SelectOnly(row);
        SetFocusedRow(row);
    }
}

void CRowFlowCtrl::OnRightUp(wxMouseEvent& event)
{
    owner.ShowListContextMenu(ClientToScreen(event.GetPosition()));
}

// Every key is first reported to the owner's event target. In the list presentation, Up and Down
// move within a column and Left and Right jump a whole column; the icon presentations swap these
// roles. With 10 per column, Right from row 23 goes to 33, clamped to the last row.
void CRowFlowCtrl::OnKeyDown(wxKeyEvent& event)
{
    SendListKey(owner.ListEventTarget(), event.GetKeyCode());
    if (count == 0)
    {
        event.Skip();
        return;
    }
    const bool list = flow == Flow::List;
    long step = 0;
    long to = -1;
    switch (event.GetKeyCode())
    {
    case WXK_UP:
        step = list ? -1 : -perLine;
        break;
    case WXK_DOWN:
        step = list ? 1 : perLine;
        break;
    case WXK_LEFT:
        step = list ? -perLine : -1;
        break;
    case WXK_RIGHT:
        step = list ? perLine : 1;
        break;
    case WXK_PAGEUP:
        step = -RowsPerPage();
        break;
    case WXK_PAGEDOWN:
        step = RowsPerPage();
        break;
    case WXK_HOME:
        to = 0;
        break;
    case WXK_END:
        to = count - 1;
        break;
    case WXK_SPACE:
        // Space selects the focused row, or with Ctrl toggles it, without moving the focus.
        if (focused >= 0)
            Select(focused, event.ControlDown() ? !IsSelected(focused) : true);
        return;
    default:
        event.Skip();
        return;
    }
    if (to < 0)
        to = std::clamp(std::max(focused, 0L) + step, 0L, count - 1);
    const long from = anchor >= 0 ? anchor : to;
    if (event.ShiftDown())
    {
        SelectRange(from, to);
        SetFocusedRow(to);
        anchor = from;
    }
    else
    {
        // Ctrl moves only the focus and leaves the selection as it is.
        if (!event.ControlDown())
            SelectOnly(to);
        SetFocusedRow(to);
    }
    MakeVisible(to);
}
