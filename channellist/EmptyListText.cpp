// What the channel list shows when it has no rows.
#include "channellist/EmptyListText.h"

#include "document/Settings.h"
#include "languages/Resources.h"

#include <wx/dc.h>
#include <wx/tokenzr.h>

namespace
{
// The words of `text` in lines no wider than `width`; a word wider than
// that gets a line of its own.
wxArrayString WrapWords(wxDC& dc, const wxString& text, int width)
{
    wxArrayString lines;
    wxString line;
    wxStringTokenizer words(text, " \t\r\n", wxTOKEN_STRTOK);
    while (words.HasMoreTokens())
    {
        const wxString word = words.GetNextToken();
        const wxString longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && dc.GetTextExtent(longer).x > width)
        {
            lines.Add(line);
            line = word;
        }
        else
        {
            line = longer;
        }
    }
    if (!line.empty())
        lines.Add(line);
    return lines;
}
} // namespace

void DrawEmptyListText(wxDC& dc, const wxRect& client, int top)
{
    const CAppSettings& settings = Settings();
    dc.SetBrush(wxBrush(settings.channelBackColor));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(client);
    dc.SetTextForeground(settings.channelTextColor);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxRect area(client.x + 4, client.y + top, std::max(client.width - 8, 1),
                      client.height - top);
    int y = area.y;
    const int lineHeight = dc.GetCharHeight();
    for (const wxString& line : WrapWords(dc, ResourceString(IDS_EMPTY_LIST), area.width))
    {
        const int width = dc.GetTextExtent(line).x;
        dc.DrawText(line, area.x + (area.width - width) / 2, y);
        y += lineHeight;
    }
}
