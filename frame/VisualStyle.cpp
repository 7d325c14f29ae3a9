// The looks of the main window.
#include "frame/VisualStyle.h"

#include "frame/ColouredTabArt.h"

#include <wx/aui/aui.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/bar.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
// Ribbon buttons that stand for an on/off switch are plain buttons in the
// language library; their update handlers toggle them, and this drawing
// shows a toggled plain button pressed, as a check mark would.
template <class Base> class CSwitchAwareArt : public Base
{
public:
    void DrawButtonBarButton(wxDC& dc, wxWindow* wnd, const wxRect& rect, wxRibbonButtonKind kind,
                             long state, const wxString& label, const wxBitmap& large,
                             const wxBitmap& small) override
    {
        // A plain button that its update handler marked toggled is passed on as a toggle kind.
        // That way the base art draws it pressed.
        if (kind == wxRIBBON_BUTTON_NORMAL && (state & wxRIBBON_BUTTONBAR_BUTTON_TOGGLED))
            kind = wxRIBBON_BUTTON_TOGGLE;
        // Only pressed buttons (toggled or active) with a label and a non-empty rect get the
        // label-colour check. Every other button is drawn by the base art as it is.
        const bool pressed =
            (state & (wxRIBBON_BUTTONBAR_BUTTON_TOGGLED | wxRIBBON_BUTTONBAR_BUTTON_ACTIVE_MASK)) != 0;
        if (!pressed || label.empty() || rect.IsEmpty())
        {
            Base::DrawButtonBarButton(dc, wnd, rect, kind, state, label, large, small);
            return;
        }
        // A checked or pressed button's label must read well on the
        // background the scheme gives it: the button is drawn once without
        // its label to see that background.
        wxBitmap behind(rect.width, rect.height, 24);
        {
            // The probe draws on white at the origin with an empty label. The bitmap then holds
            // only the button's background and icon as the scheme paints them.
            wxMemoryDC probe(behind);
            probe.SetBackground(*wxWHITE_BRUSH);
            probe.Clear();
            Base::DrawButtonBarButton(probe, wnd, wxRect(rect.GetSize()), kind, state, wxString(),
                                      large, small);
        }
        // The probe image is tested starting from the scheme's own label colour, which is kept if
        // it reads well enough.
        const wxColour text = ReadableLabelColour(
            behind.ConvertToImage(), this->GetColour(wxRIBBON_ART_BUTTON_BAR_LABEL_COLOUR));
        // Both label colours take the chosen colour for this one draw and are then put back. The
        // art provider is shared by every button, so without restoring them every later button
        // would draw in this colour.
        std::vector<std::pair<int, wxColour>> kept;
        for (int id : {wxRIBBON_ART_BUTTON_BAR_LABEL_COLOUR, wxRIBBON_ART_BUTTON_BAR_LABEL_HIGHLIGHT_COLOUR})
        {
            kept.emplace_back(id, this->GetColour(id));
            this->SetColour(id, text);
        }
        Base::DrawButtonBarButton(dc, wnd, rect, kind, state, label, large, small);
        for (const auto& [id, colour] : kept)
            this->SetColour(id, colour);
    }
    // Copies must again be CSwitchAwareArt so they keep the switch drawing. CloneTo carries the
    // colours and settings across.
    wxRibbonArtProvider* Clone() const override
    {
        auto* copy = new CSwitchAwareArt<Base>;
        this->CloneTo(copy);
        return copy;
    }
};

// Each channel is linearised and then weighted. White gives 1.0 and black gives 0.0.
double Luminance(const wxColour& c)
{
    auto linear = [](unsigned char v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.Red()) + 0.7152 * linear(c.Green()) + 0.0722 * linear(c.Blue());
}

// The value is split into red, green and blue bytes; 0x123456 gives 0x12, 0x34, 0x56.
wxColour Hex(unsigned long rgb)
{
    return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

CVisualStyle Make(int look, CVisualStyle::RibbonDrawing drawing, unsigned long primary,
                  unsigned long secondary, unsigned long tertiary, bool smart, bool tabsSimple)
{
    // The seventh field stays false here; only the default look sets windows7Ribbon afterwards.
    return {look, drawing, Hex(primary), Hex(secondary), Hex(tertiary), smart, false, tabsSimple};
}
} // namespace

CVisualStyle VisualStyleFor(int look, int office2007Style)
{
    using D = CVisualStyle::RibbonDrawing;
    // Looks in the kept range take the colours of the remembered Office 2007 style (215 to 218,
    // otherwise kOffice2007Blue) but report their own look number. For example, look 212 with
    // style 216 gets the black colours and look 212.
    if (look >= kFirstOffice2007Keeping && look <= kLastOffice2007Keeping)
    {
        CVisualStyle style = VisualStyleFor(office2007Style >= 215 && office2007Style <= 218 ? office2007Style
                                                                                             : kOffice2007Blue,
                                            office2007Style);
        style.look = look;
        return style;
    }
    switch (look)
    {
    // Look 205 reads the system colours each time it is applied instead of using fixed values.
    case 205:
    {
        const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
        CVisualStyle style = Make(205, D::plain, 0, 0, 0, false, true);
        style.primary = face;
        style.secondary = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
        style.tertiary = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT);
        return style;
    }
    case 206: // Office XP
        return Make(206, D::plain, 0xD6D3CE, 0x0A246A, 0x000000, false, true);
    case 207: // the platform's own theme
        return Make(207, D::plain, 0xECE9D8, 0x316AC5, 0x000000, false, false);
    case 208: // Office 2003
        return Make(208, D::layered, 0xC3DAF9, 0x3B72C2, 0x15428B, true, false);
    case 209: // Visual Studio 2005
        return Make(209, D::layered, 0xD4D0C8, 0x316AC5, 0x000000, true, true);
    case 210: // Visual Studio 2008
        return Make(210, D::layered, 0xE9ECFA, 0x3D5277, 0x1E395B, true, false);
    case 215: // Office 2007 blue
        return Make(215, D::layered, 0xBFDBFF, 0x6593CF, 0x15428B, true, false);
    case 216: // Office 2007 black
        return Make(216, D::layered, 0x535353, 0xB9B9B9, 0xFFFFFF, true, false);
    case 217: // Office 2007 silver
        return Make(217, D::layered, 0xD0D4DD, 0x8D93A1, 0x4C535C, true, false);
    case 218: // Office 2007 aqua
        return Make(218, D::layered, 0xC4E4E8, 0x4B8B9A, 0x20535E, true, false);
    // Any other number, including 219 and values outside the range, falls to this look.
    default:
    {
        // Windows 7, the default look.
        CVisualStyle style = Make(219, D::layered, 0xC2D8F1, 0xFFDF72, 0x000000, true, false);
        style.windows7Ribbon = true;
        return style;
    }
    }
}

// The result ranges from 1 for equal colours to 21 for black against white, since (1 + 0.05) / (0
// + 0.05) = 21.
double ContrastRatio(const wxColour& a, const wxColour& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The own colour is kept when its worst contrast across the middle band meets kReadableContrast.
// Otherwise black or white is returned, whichever has the better worst case.
wxColour ReadableLabelColour(const wxImage& behind, const wxColour& own)
{
    // The band across the middle, where a label beside or under its icon stands.
    const int top = behind.GetHeight() / 3;
    // At least one row is always tested: a height of 2 gives top 0 and bottom max(1, 1) = 1.
    const int bottom = std::max(top + 1, behind.GetHeight() * 2 / 3);
    auto worst = [&](const wxColour& text) {
        // The count starts at 21, the highest possible ratio. An empty band, such as an image 1
        // pixel wide where the x range from 0 to 0 is empty, therefore counts as readable and
        // keeps the own colour.
        double ratio = 21.0;
        for (int y = top; y < bottom && y < behind.GetHeight(); ++y)
            for (int x = behind.GetWidth() / 4; x < behind.GetWidth() * 3 / 4; ++x)
                ratio = std::min(ratio, ContrastRatio(text, wxColour(behind.GetRed(x, y),
                                                                     behind.GetGreen(x, y),
                                                                     behind.GetBlue(x, y))));
        return ratio;
    };
    if (worst(own) >= kReadableContrast)
        return own;
    // On a tie, black wins.
    return worst(*wxBLACK) >= worst(*wxWHITE) ? *wxBLACK : *wxWHITE;
}

void ApplyRibbonStyle(const CVisualStyle& style, wxRibbonBar& ribbon)
{
    // Plain looks use the AUI ribbon art and layered looks the MSW art. Both are wrapped so switch
    // buttons draw pressed.
    wxRibbonArtProvider* art = style.drawing == CVisualStyle::RibbonDrawing::plain
                                   ? static_cast<wxRibbonArtProvider*>(new CSwitchAwareArt<wxRibbonAUIArtProvider>)
                                   : new CSwitchAwareArt<wxRibbonMSWArtProvider>;
    art->SetColourScheme(style.primary, style.secondary, style.tertiary);
    // The toggle-button flag is cleared first, so moving away from the Windows 7 look removes the
    // button.
    long flags = ribbon.GetWindowStyleFlag() & ~wxRIBBON_BAR_SHOW_TOGGLE_BUTTON;
    if (style.windows7Ribbon)
        flags |= wxRIBBON_BAR_SHOW_TOGGLE_BUTTON;
    ribbon.SetWindowStyleFlag(flags);
    ribbon.SetArtProvider(art);
    // Realize lays the ribbon out again with the new art and flags.
    ribbon.Realize();
}

void ApplyDockingStyle(const CVisualStyle& style, wxAuiManager& docking, wxAuiMDIParentFrame& frame)
{
    wxAuiDockArt* dock = docking.GetArtProvider();
    dock->SetColour(wxAUI_DOCKART_BACKGROUND_COLOUR, style.primary);
    dock->SetColour(wxAUI_DOCKART_SASH_COLOUR, style.primary);
    dock->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR, style.secondary);
    dock->SetColour(wxAUI_DOCKART_ACTIVE_CAPTION_GRADIENT_COLOUR, style.primary);
    // A lightness of 90 makes inactive captions slightly darker than the background.
    dock->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR, style.primary.ChangeLightness(90));
    dock->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_GRADIENT_COLOUR, style.primary);
    dock->SetColour(wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR, style.tertiary);
    dock->SetColour(wxAUI_DOCKART_BORDER_COLOUR, style.secondary);
    dock->SetMetric(wxAUI_DOCKART_GRADIENT_TYPE,
                    style.drawing == CVisualStyle::RibbonDrawing::plain ? wxAUI_GRADIENT_NONE
                                                                        : wxAUI_GRADIENT_VERTICAL);
    // All three hint kinds are cleared before one is set, so exactly one hint style stays active.
    unsigned int flags = docking.GetFlags() &
                         ~(wxAUI_MGR_TRANSPARENT_HINT | wxAUI_MGR_RECTANGLE_HINT | wxAUI_MGR_VENETIAN_BLINDS_HINT);
    docking.SetFlags(flags | (style.smartDocking ? wxAUI_MGR_TRANSPARENT_HINT : wxAUI_MGR_RECTANGLE_HINT));

    // Each document's tab in a colour of its own.
    wxAuiTabArt* tabs = style.simpleTabs ? static_cast<wxAuiTabArt*>(new CColouredTabArt<wxAuiSimpleTabArt>)
                                         : new CColouredTabArt<wxAuiGenericTabArt>;
    tabs->SetColour(style.primary);
    // The active tab uses a lighter shade of the secondary colour; 160 lightens it.
    tabs->SetActiveColour(style.secondary.ChangeLightness(160));
    frame.SetArtProvider(tabs);
    // The new colours, metrics and flags take effect only with this update.
    docking.Update();
}
