// Every look keeps the label of a checked ribbon button readable: the
// button is drawn by the ribbon's own drawing and the label's colour
// measured against the pressed background.
#include "AppFixture.h"

#include "frame/MainFrame.h"
#include "frame/VisualStyle.h"

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/bar.h>

#include <map>

namespace
{
using CheckedLabels = AppFixture;

// The colour drawn most often in the image, and of all colours drawn the
// one that stands out most from it.
std::pair<wxColour, wxColour> BackgroundAndInk(const wxImage& image)
{
    std::map<unsigned long, int> counts;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            ++counts[wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y))
                         .GetRGB()];
    unsigned long background = 0;
    int most = 0;
    for (const auto& [rgb, count] : counts)
        if (count > most)
        {
            most = count;
            background = rgb;
        }
    wxColour back;
    back.SetRGB(static_cast<wxUint32>(background));
    wxColour ink = back;
    for (const auto& [rgb, count] : counts)
    {
        wxColour c;
        c.SetRGB(static_cast<wxUint32>(rgb));
        if (ContrastRatio(c, back) > ContrastRatio(ink, back))
            ink = c;
    }
    return {back, ink};
}

TEST_F(CheckedLabels, EveryLookDrawsACheckedLabelReadably)
{
    ASSERT_TRUE(Start());
    for (int look = kFirstLook; look <= kLastLook; ++look)
    {
        SCOPED_TRACE(look);
        Command(look);
        Flush();
        wxRibbonBar* ribbon = MainFrame()->Ribbon();
        ASSERT_NE(ribbon, nullptr);
        wxRibbonArtProvider* art = ribbon->GetArtProvider();
        ASSERT_NE(art, nullptr);

        // A checked button with its label beside the icon, drawn as the ribbon does.
        wxBitmap bitmap(240, 40, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            wxBitmap icon(16, 16);
            art->DrawButtonBarButton(dc, ribbon, wxRect(0, 0, 240, 40), wxRIBBON_BUTTON_NORMAL,
                                     wxRIBBON_BUTTONBAR_BUTTON_MEDIUM |
                                         wxRIBBON_BUTTONBAR_BUTTON_TOGGLED,
                                     "MWMWMWMWMW", wxNullBitmap, icon);
        }
        const wxImage label = bitmap.ConvertToImage().GetSubImage(wxRect(40, 6, 180, 28));
        const auto [background, ink] = BackgroundAndInk(label);
        EXPECT_GE(ContrastRatio(ink, background), kReadableContrast)
            << "ink " << ink.GetAsString(wxC2S_HTML_SYNTAX) << " on "
            << background.GetAsString(wxC2S_HTML_SYNTAX);
    }
}
} // namespace
