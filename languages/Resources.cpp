// The language library the program runs with, and its texts.
#include "languages/Resources.h"

#include "database/StringLookup.h"
#include "languages/LanguageLibrary.h"

#include <wx/defs.h>
#include <wx/stockitem.h>

namespace
{
// The one library every function here reads; null until SetLanguageLibrary is called, and nothing
// here deletes it.
CLanguageLibrary* library = nullptr;
} // namespace

CLanguageLibrary* LanguageLibrary()
{
    return library;
}

void SetLanguageLibrary(CLanguageLibrary* loaded)
{
    library = loaded;
    // The same pointer goes to SetStringLookup as well, so both kinds of lookup follow the library
    // set here.
    SetStringLookup(loaded);
}

wxString ResourceString(int id)
{
    return library ? library->String(id) : wxString();
}

wxString ButtonLabel(int stockId)
{
    int textId = 0;
    switch (stockId)
    {
    case wxID_OK:
        textId = IDS_BUTTON_OK;
        break;
    case wxID_CANCEL:
        textId = IDS_BUTTON_CANCEL;
        break;
    case wxID_YES:
        textId = IDS_BUTTON_YES;
        break;
    case wxID_NO:
        textId = IDS_BUTTON_NO;
        break;
    case wxID_CLOSE:
        textId = IDS_BUTTON_CLOSE;
        break;
    default:
        break;
    }
    // A text id of 0 means the button has no text of its own. For example, wxID_APPLY skips the
    // library and gets wxGetStockLabel's label. An empty library text falls back the same way.
    const wxString text = textId ? ResourceString(textId) : wxString();
    return text.empty() ? wxGetStockLabel(stockId) : text;
}
