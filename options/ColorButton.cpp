// A colour picker with an automatic entry and an entry for other colours.
#include "options/ColorButton.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/clrpicker.h>
#include <wx/colordlg.h>
#include <wx/dcbuffer.h>
#include <wx/panel.h>
#include <wx/popupwin.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/sizer.h>

namespace
{
constexpr int kSwatch = 18; // one palette cell
// A cell's pitch is kSwatch + kGap = 21 pixels.
constexpr int kGap = 3;

// 40 entries, each packed as 0xRRGGBB; the CColorButton constructor splits them into colours.
const unsigned long kPaletteRgb[] = {
    0xFFFFFF, 0xF2F2F2, 0xD9D9D9, 0xBFBFBF, 0xA6A6A6, 0x808080, 0x595959, 0x404040,
    0x262626, 0x000000, 0xFFCCCC, 0xFFE5CC, 0xFFFFCC, 0xE5FFCC, 0xCCFFCC, 0xCCFFE5,
    0xCCFFFF, 0xCCE5FF, 0xCCCCFF, 0xFFCCFF, 0xFF0000, 0xFF8000, 0xFFFF00, 0x80FF00,
    0x00FF00, 0x00FF80, 0x00FFFF, 0x0080FF, 0x0000FF, 0xFF00FF, 0x990000, 0x994C00,
    0x999900, 0x4C9900, 0x009900, 0x00994C, 0x009999, 0x004C99, 0x000099, 0x990099,
};

void DrawSwatch(wxDC& dc, const wxRect& rect, const wxColour& colour)
{
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(rect);
}

// The cells of the palette, painted and hit-tested here.
class CPaletteGrid : public wxWindow
{
  public:
    CPaletteGrid(wxWindow* parent, const CColorButton& button)
        : wxWindow(parent, wxID_ANY), colours(button.Palette()),
          columns(std::max(1, button.Columns())),
          current(button.IsAutomatic() ? wxColour() : button.GetColor())
    {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        // Rows round up. 40 colours in 10 columns make 4 rows, and the grid becomes 10·21 + 3 =
        // 213 by 4·21 + 3 = 87 pixels.
        const int rows = (static_cast<int>(colours.size()) + columns - 1) / columns;
        SetInitialSize(wxSize(columns * (kSwatch + kGap) + kGap, rows * (kSwatch + kGap) + kGap));
        Bind(wxEVT_PAINT, &CPaletteGrid::OnPaint, this);
        Bind(wxEVT_MOTION, [this](wxMouseEvent& e) { SetHot(CellAt(e.GetPosition())); });
        Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) { SetHot(-1); });
    }

    int CellAt(const wxPoint& p) const
    {
        // For example, point (25, 5) gives column (25 − 1)/21 = 1 and row 0, so cell 1. Points
        // right of the last column or past the last colour give −1.
        const int column = (p.x - kGap / 2) / (kSwatch + kGap);
        const int row = (p.y - kGap / 2) / (kSwatch + kGap);
        const int cell = row * columns + column;
        return p.x >= 0 && p.y >= 0 && column < columns && cell < static_cast<int>(colours.size())
                   ? cell
                   : -1;
    }
    const wxColour& Colour(int cell) const { return colours[static_cast<size_t>(cell)]; }

  private:
    wxRect CellRect(int cell) const
    {
        return wxRect(kGap + (cell % columns) * (kSwatch + kGap),
                      kGap + (cell / columns) * (kSwatch + kGap), kSwatch, kSwatch);
    }
    void SetHot(int cell)
    {
        // Repaints only when the hot cell really changes, not on every mouse move.
        if (cell != hot)
        {
            hot = cell;
            Refresh();
        }
    }
    void OnPaint(wxPaintEvent&)
    {
        wxAutoBufferedPaintDC dc(this);
        dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
        dc.Clear();
        for (int cell = 0; cell < static_cast<int>(colours.size()); ++cell)
        {
            const wxRect rect = CellRect(cell);
            // The frame is drawn 2 pixels outside the swatch, before the swatch itself. The hot
            // cell uses the highlight colour and the current cell the window text colour; when a
            // cell is both, hot wins.
            if (cell == hot || Colour(cell) == current)
            {
                dc.SetPen(wxPen(wxSystemSettings::GetColour(cell == hot ? wxSYS_COLOUR_HIGHLIGHT
                                                                        : wxSYS_COLOUR_WINDOWTEXT),
                                2));
                dc.SetBrush(*wxTRANSPARENT_BRUSH);
                dc.DrawRectangle(wxRect(rect).Inflate(2));
            }
            DrawSwatch(dc, rect, Colour(cell));
        }
    }

    const std::vector<wxColour>& colours;
    int columns;
    wxColour current;
    int hot = -1;
};

// The drop-down: automatic entry, palette, other-colours entry.
class CPalettePopup : public wxPopupTransientWindow
{
  public:
    explicit CPalettePopup(CColorButton& owner)
        : wxPopupTransientWindow(&owner, wxBORDER_SIMPLE), button(owner)
    {
        auto* panel = new wxPanel(this);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        // The automatic entry appears only when EnableAutomaticButton gave a non-empty label; the
        // other-colours entry below follows the same rule.
        if (!button.AutomaticLabel().empty())
        {
            auto* automatic = new wxButton(panel, wxID_ANY, button.AutomaticLabel(),
                                           wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
            automatic->SetBitmap(SwatchBitmap(button.AutomaticColor()));
            automatic->Bind(wxEVT_BUTTON, [this](wxCommandEvent&)
                            { Pick([](CColorButton& b) { b.ChooseAutomatic(); }); });
            sizer->Add(automatic, 0, wxEXPAND | wxALL, 2);
        }
        auto* grid = new CPaletteGrid(panel, button);
        // Acts on release; a release that hits no cell gives −1 and does nothing.
        grid->Bind(wxEVT_LEFT_UP,
                   [this, grid](wxMouseEvent& e)
                   {
                       const int cell = grid->CellAt(e.GetPosition());
                       if (cell >= 0)
                       {
                           const wxColour picked = grid->Colour(cell);
                           Pick([picked](CColorButton& b) { b.Choose(picked); });
                       }
                   });
        sizer->Add(grid, 0, wxALL, 2);
        if (!button.OtherLabel().empty())
        {
            auto* other = new wxButton(panel, wxID_ANY, button.OtherLabel(), wxDefaultPosition,
                                       wxDefaultSize, wxBU_EXACTFIT);
            other->Bind(wxEVT_BUTTON, [this](wxCommandEvent&)
                        { Pick([](CColorButton& b) { b.ChooseOther(); }); });
            sizer->Add(other, 0, wxEXPAND | wxALL, 2);
        }
        panel->SetSizer(sizer);
        sizer->Fit(panel);
        // The popup takes the size the sizer gave the panel.
        SetClientSize(panel->GetSize());
    }

  private:
    static wxBitmap SwatchBitmap(const wxColour& colour)
    {
        wxBitmap bitmap(kSwatch, kSwatch);
        wxMemoryDC dc(bitmap);
        DrawSwatch(dc, wxRect(0, 0, kSwatch, kSwatch), colour);
        dc.SelectObject(wxNullBitmap);
        return bitmap;
    }
    // The popup goes first: the choice may open the colour dialog. It is
    // deleted once its own events are over.
    template <class Action> void Pick(Action action)
    {
        // The owner is taken before Dismiss. CallAfter on the button runs the action once the
        // popup's handler has returned, so ChooseOther's modal dialog does not run inside the
        // popup's own event.
        CColorButton* owner = &button;
        Dismiss();
        wxTheApp->ScheduleForDestruction(this);
        owner->CallAfter([owner, action] { action(*owner); });
    }
    // A popup dismissed by a click elsewhere is scheduled for deletion too, so no dismissed popup
    // stays behind.
    void OnDismiss() override { wxTheApp->ScheduleForDestruction(this); }

    CColorButton& button;
};
} // namespace

// wxWANTS_CHARS lets Tab and Return reach OnKey, which is why OnKey moves focus on Tab itself.
CColorButton::CColorButton(wxWindow* parent, wxWindowID id)
    : wxControl(parent, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxWANTS_CHARS)
{
    // Each button builds its own palette from the packed table.
    for (unsigned long rgb : kPaletteRgb)
        palette.emplace_back((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetInitialSize();
    Bind(wxEVT_PAINT, &CColorButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN,
         [this](wxMouseEvent&)
         {
             SetFocus();
             pressed = true;
             Refresh();
         });
    Bind(wxEVT_LEFT_UP,
         [this](wxMouseEvent& e)
         {
             // It counts as a click only when the press began here and the release falls inside
             // the button; dragging off before release shows no palette.
             const bool click = pressed && GetClientRect().Contains(e.GetPosition());
             pressed = false;
             Refresh();
             if (click)
                 ShowPalette();
         });
    Bind(wxEVT_KEY_DOWN, &CColorButton::OnKey, this);
    Bind(wxEVT_SET_FOCUS,
         [this](wxFocusEvent& e)
         {
             // Focus changes repaint to show or hide the focus rectangle; Skip keeps the default
             // focus handling.
             Refresh();
             e.Skip();
         });
    Bind(wxEVT_KILL_FOCUS,
         [this](wxFocusEvent& e)
         {
             Refresh();
             e.Skip();
         });
}

void CColorButton::EnableAutomaticButton(const wxString& label, const wxColour& colourIfAutomatic)
{
    automaticLabel = label;
    automatic = colourIfAutomatic;
}

void CColorButton::EnableOtherButton(const wxString& label)
{
    otherLabel = label;
}

void CColorButton::SetColumnsNumber(int number)
{
    columns = std::max(1, number);
}

void CColorButton::SetColor(const wxColour& shown)
{
    colour = shown;
    // Changes the colour without sending an event; only Choose and ChooseAutomatic notify, and
    // ChooseOther notifies through Choose.
    automaticChosen = false;
    Refresh();
}

void CColorButton::Choose(const wxColour& picked)
{
    SetColor(picked);
    Send();
}

void CColorButton::ChooseAutomatic()
{
    // The shown colour becomes the automatic colour, and automaticChosen records that the
    // automatic entry was picked.
    colour = automatic;
    automaticChosen = true;
    Refresh();
    Send();
}

void CColorButton::ChooseOther()
{
    wxColourData data;
    // The dialog opens at the current colour in full mode; on Cancel nothing changes and no event
    // is sent.
    data.SetColour(colour);
    data.SetChooseFull(true);
    wxColourDialog dialog(wxGetTopLevelParent(this), &data);
    if (dialog.ShowModal() == wxID_OK)
        Choose(dialog.GetColourData().GetColour());
}

void CColorButton::Send()
{
    wxColourPickerEvent event(this, GetId(), colour);
    // Processed before this returns. The event type defaults to wxEVT_COLOURPICKER_CHANGED, the
    // type CAppOptionPage binds.
    ProcessWindowEvent(event);
}

void CColorButton::ShowPalette()
{
    // A new popup on each opening; it is scheduled for deletion once dismissed.
    auto* popup = new CPalettePopup(*this);
    const wxPoint below = ClientToScreen(wxPoint(0, GetClientSize().y));
    // Placed at the button's bottom-left corner, in screen coordinates.
    popup->Position(below, wxSize(0, 0));
    popup->Popup();
}

wxSize CColorButton::DoGetBestClientSize() const
{
    // 88 pixels wide, and the text height plus 12 but at least 26 high.
    return wxSize(88, std::max(26, GetCharHeight() + 12));
}

void CColorButton::OnKey(wxKeyEvent& event)
{
    switch (event.GetKeyCode())
    {
    case WXK_SPACE:
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
    case WXK_DOWN:
    case WXK_F4:
        ShowPalette();
        break;
    case WXK_TAB:
        // Because of wxWANTS_CHARS, Tab arrives here; Navigate moves focus on, or back with Shift.
        Navigate(event.ShiftDown() ? wxNavigationKeyEvent::IsBackward
                                   : wxNavigationKeyEvent::IsForward);
        break;
    default:
        // Other keys go on to the default handling.
        event.Skip();
    }
}

void CColorButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxRect client = GetClientRect();
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    int flags = pressed ? static_cast<int>(wxCONTROL_PRESSED) : 0;
    if (HasFocus())
        flags |= wxCONTROL_FOCUSED;
    if (!IsEnabled())
        flags |= wxCONTROL_DISABLED;
    wxRendererNative& renderer = wxRendererNative::Get();
    renderer.DrawPushButton(this, dc, client, flags);
    const int arrow = 16;
    // The swatch is inset 7 pixels at the sides and 6 at top and bottom, with 16 more left for the
    // arrow. An 88 × 26 button gives a 58 × 14 swatch at (7, 6).
    wxRect swatch(client.x + 7, client.y + 6, client.width - 14 - arrow, client.height - 12);
    // An invalid colour shows the automatic colour instead.
    DrawSwatch(dc, swatch, colour.IsOk() ? colour : automatic);
    // The arrow box sits 4 pixels in from the right edge; only the disabled flag is passed on to
    // it.
    renderer.DrawDropArrow(this, dc,
                           wxRect(client.GetRight() - arrow - 4, client.y, arrow, client.height),
                           flags & wxCONTROL_DISABLED);
    if (HasFocus())
        renderer.DrawFocusRect(this, dc, wxRect(client).Deflate(3), 0);
}
