// COptionsPageHeader: the band above each options page with the page's icon
// and its header text, on a background that follows the application's look.
#pragma once

#include <wx/bitmap.h>
#include <wx/window.h>

#include <vector>

class wxDC;

class COptionsPageHeader : public wxWindow
{
  public:
    COptionsPageHeader(wxWindow* parent, const wxString& text, const wxBitmap& icon);

    // max(60, three times the height of the toolkit's text).
    static int Height(const wxWindow& window);
    // The language library's header background for a look; 0 for the
    // looks whose header is a gradient.
    static int BackgroundBitmapId(int look);

    const wxString& Text() const { return text; }

  private:
    void OnPaint(wxPaintEvent& event);
    void DrawBackground(wxDC& dc, const wxRect& rect);
    void DrawText(wxDC& dc, const wxRect& rect);

    wxString text;
    wxBitmap icon;
    wxImage background;
    wxBitmap scaled;
};

// The words of `text` in lines no wider than `width` where a line break
// between words can make them so; a single word wider than `width` keeps a
// line of its own.
std::vector<wxString> WrapWords(wxDC& dc, const wxString& text, int width);
