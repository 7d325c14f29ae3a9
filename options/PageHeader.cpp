// The band above each options page.
#include "options/PageHeader.h"

#include "document/MainWindow.h"
#include "ui/LibraryImages.h"
#include "ui/Looks.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/tokenzr.h>

#include <algorithm>

namespace
{
// Left offset of the icon; the text column's start is also measured from here.
constexpr int kIconLeft = 20;  // from the header's left edge
constexpr int kTextGap = 30;   // between icon and text
constexpr int kRightGap = 20;  // text rectangle ends this far before the right edge
constexpr int kBottomGap = 10; // ... and this far above the bottom
// Top and bottom margin of the one-line fallback in DrawText, taken off the text area's height.
constexpr int kSingleLineInset = 10;
// Width reserved for the icon when placing the text, whatever the real bitmap's size: the text
// starts 20 + 32 + 30 = 82 pixels from the left.
constexpr int kIconSize = 32;
} // namespace

COptionsPageHeader::COptionsPageHeader(wxWindow* parent, const wxString& headerText,
                                       const wxBitmap& pageIcon)
    : wxWindow(parent, wxID_ANY), text(headerText), icon(pageIcon)
{
    // Needed by wxAutoBufferedPaintDC in OnPaint; the paint handler covers every pixel itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // Only the height is fixed; -1 leaves the width to the sizer.
    SetInitialSize(wxSize(-1, Height(*parent)));
    const IMainWindow* main = MainWindowOf(parent);
    // Without a main window the default look picks the bitmap; an id of 0 leaves background empty,
    // so DrawBackground paints a gradient instead.
    const int bitmapId = BackgroundBitmapId(main ? main->Look() : kDefaultLook);
    if (bitmapId)
        background = LibraryBitmap(bitmapId).ConvertToImage();
    Bind(wxEVT_PAINT, &COptionsPageHeader::OnPaint, this);
    Bind(wxEVT_SIZE,
         [this](wxSizeEvent& event)
         {
             // Dropping the cached scaled bitmap makes the next paint rescale the image to the new
             // client size.
             scaled = wxBitmap();
             Refresh();
             // Skip lets the toolkit's own size handling run as well.
             event.Skip();
         });
}

int COptionsPageHeader::Height(const wxWindow& window)
{
    // Example: a character height of 15 gives max(60, 45) = 60; a height of 25 gives 75.
    return std::max(60, 3 * window.GetCharHeight());
}

int COptionsPageHeader::BackgroundBitmapId(int look)
{
    // Two of the looks share one bitmap; any look not listed gets 0, the gradient case.
    switch (look)
    {
    case 215:
        return 328;
    case 216:
        return 329;
    case 218:
        return 330;
    case 217:
    case 219:
        return 327;
    default:
        return 0;
    }
}

void COptionsPageHeader::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    const wxRect rect = GetClientRect();
    DrawBackground(dc, rect);
    // The icon is centred vertically: a 60-pixel header and a 32-pixel icon put it at y = 14.
    if (icon.IsOk())
        dc.DrawBitmap(icon, rect.x + kIconLeft, rect.y + (rect.height - icon.GetHeight()) / 2,
                      true);
    DrawText(dc, rect);
}

void COptionsPageHeader::DrawBackground(wxDC& dc, const wxRect& rect)
{
    if (background.IsOk())
    {
        // The image is scaled again only when the client size changed since the last paint. max(1,
        // ...) keeps Scale from getting a zero size.
        if (!scaled.IsOk() || scaled.GetSize() != rect.GetSize())
            scaled = wxBitmap(background.Scale(std::max(1, rect.width), std::max(1, rect.height),
                                               wxIMAGE_QUALITY_BILINEAR));
        dc.DrawBitmap(scaled, rect.GetTopLeft());
        return;
    }
    // What lies under the header's bottom-left corner is the page's own
    // background: the gradient grows out of it.
    const wxColour start = GetParent()->GetBackgroundColour();
    // Blends from the parent's colour at the left to the system's 3D shadow colour at the right
    // edge.
    dc.GradientFillLinear(rect, start, wxSystemSettings::GetColour(wxSYS_COLOUR_3DSHADOW), wxEAST);
}

void COptionsPageHeader::DrawText(wxDC& dc, const wxRect& rect)
{
    // Example: a 400 by 60 client rect gives x = 82 and height 50; after SetRight(399 - 20) the
    // width is 379 - 82 + 1 = 298.
    wxRect area(rect.x + kIconLeft + kIconSize + kTextGap, rect.y, 0, rect.height - kBottomGap);
    area.SetRight(rect.GetRight() - kRightGap);
    // A header too narrow or too short for the text column draws no text.
    if (area.width <= 0 || area.height <= 0)
        return;

    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold());
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // Dark text on the light header pictures and gradients, light text on a dark one.
    wxColour under = GetParent()->GetBackgroundColour();
    // The sample is one pixel of the unscaled image, a quarter across and half down.
    if (background.IsOk())
        under = wxColour(background.GetRed(background.GetWidth() / 4, background.GetHeight() / 2),
                         background.GetGreen(background.GetWidth() / 4, background.GetHeight() / 2),
                         background.GetBlue(background.GetWidth() / 4, background.GetHeight() / 2));
    dc.SetTextForeground(under.GetLuminance() < 0.45 ? *wxWHITE : *wxBLACK);

    const std::vector<wxString> lines = WrapWords(dc, text, area.width);
    int widest = 0;
    for (const wxString& line : lines)
        widest = std::max(widest, dc.GetTextExtent(line).x);
    // Everything drawn below stays inside the text column, so overlong text is cut at its edges.
    wxDCClipper clip(dc, area);
    const int lineHeight = dc.GetCharHeight();
    // This happens only when one word alone is wider than the column, since WrapWords gives such a
    // word a line of its own.
    if (widest > area.width)
    {
        // A word that cannot be broken: one line, centred between the insets.
        wxRect single = area;
        single.Deflate(0, kSingleLineInset);
        wxString all = text;
        all.Replace("\n", " ");
        // The whole text, with newlines turned into spaces, goes on one line centred in the area
        // shortened by 10 pixels at the top and bottom.
        dc.DrawText(all, single.x, single.y + (single.height - lineHeight) / 2);
        return;
    }
    const int total = lineHeight * static_cast<int>(lines.size());
    // Example: three 15-pixel lines (45) in an area 50 high start 2 pixels down. A block taller
    // than the area starts at its top and is clipped at the bottom.
    int y = area.y + std::max(0, (area.height - total) / 2);
    for (const wxString& line : lines)
    {
        dc.DrawText(line, area.x, y);
        y += lineHeight;
    }
}

std::vector<wxString> WrapWords(wxDC& dc, const wxString& text, int width)
{
    std::vector<wxString> lines;
    // Each newline ends a paragraph, and empty paragraphs are returned too, so a blank line in the
    // text gives an empty output line.
    wxStringTokenizer paragraphs(text, "\n", wxTOKEN_RET_EMPTY_ALL);
    while (paragraphs.HasMoreTokens())
    {
        wxString line;
        // Runs of spaces and tabs count as one separator and yield no empty words.
        wxStringTokenizer words(paragraphs.GetNextToken(), " \t", wxTOKEN_STRTOK);
        while (words.HasMoreTokens())
        {
            const wxString word = words.GetNextToken();
            const wxString longer = line.empty() ? word : line + " " + word;
            // A word starts a new line only when the line already holds a word and adding it would
            // pass the width. Example: with width 100, if "alpha beta" measures 90 and "alpha beta
            // gamma" 140, the lines are "alpha beta" and "gamma".
            if (!line.empty() && dc.GetTextExtent(longer).x > width)
            {
                lines.push_back(line);
                line = word;
            }
            else
            {
                line = longer;
            }
        }
        // Each paragraph's last line is kept, even when it is empty.
        lines.push_back(line);
    }
    return lines;
}
