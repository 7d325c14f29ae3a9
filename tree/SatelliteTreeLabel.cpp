// The label of a satellite node.
#include "tree/SatelliteTreeLabel.h"

#include "database/DisplayText.h"
#include "database/RecordText.h"
#include "database/SatelliteData.h"

#include <wx/dcclient.h>
#include <wx/window.h>

#include <unordered_map>

std::string SatelliteTreeLabel(const CSatelliteData& satellite,
                               const std::function<int(const std::string&)>& measure)
{
    const std::string position = PositionText(satellite);
    std::string p = position;
    std::string pad;
    int width = measure(p);
    // The cap on the padding only matters for a font that draws blanks
    // with no width.
    while (!(width >= 77 && width <= 83) && width < 100 && pad.size() < 100)
    {
        pad += ' ';
        p = position + pad;
        width = measure(p);
    }
    const std::string name = DisplayText(SatelliteName(satellite));
    if (p.empty() || name.empty())
        return {};
    return p + " " + name;
}

std::string SatelliteTreeLabel(const CSatelliteData& satellite, wxWindow* tree)
{
    // In the font the tree draws its labels in, so that the names do line
    // up. The position texts are few: each is measured once per font.
    static wxString measuredFont;
    static std::unordered_map<std::string, int> widths;
    const wxFont font = tree->GetFont();
    const wxString fontName = font.GetNativeFontInfoDesc();
    if (fontName != measuredFont)
    {
        widths.clear();
        measuredFont = fontName;
    }
    return SatelliteTreeLabel(satellite,
                              [tree, &font](const std::string& text)
                              {
                                  const auto known = widths.find(text);
                                  if (known != widths.end())
                                      return known->second;
                                  wxClientDC dc(tree);
                                  dc.SetFont(font);
                                  const int width =
                                      dc.GetTextExtent(wxString::FromUTF8(text)).GetWidth();
                                  widths.emplace(text, width);
                                  return width;
                              });
}
