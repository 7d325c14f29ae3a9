#include "app/ToolkitCatalog.h"

#include <wx/string.h>

wxString ToolkitCatalogFolder(const wxString& programFolder)
{
    // The installer and the zip put them in "locale" beside the program.
    return programFolder + "\\locale";
}
