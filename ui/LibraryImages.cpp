// Pictures the options sheet takes from the language library.
#include "ui/LibraryImages.h"

#include "languages/LanguageLibrary.h"
#include "languages/Resources.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/xrc/xmlres.h>

wxBitmap LibraryBitmap(int id)
{
    CLanguageLibrary* library = LanguageLibrary();
    wxXmlResource* resource = library ? library->Resource() : nullptr;
    if (!resource)
        return wxBitmap();
    // The library's pictures are PNG files beside it.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxLogNull quiet; // a missing picture leaves a plain background, no message
    return resource->LoadBitmap(wxString::Format("%d", id));
}

std::vector<wxBitmap> CutStrip(const wxBitmap& strip, int size)
{
    std::vector<wxBitmap> pictures;
    if (!strip.IsOk() || size <= 0 || strip.GetHeight() < size)
        return pictures;
    for (int x = 0; x + size <= strip.GetWidth(); x += size)
        pictures.push_back(strip.GetSubBitmap(wxRect(x, 0, size, size)));
    return pictures;
}
