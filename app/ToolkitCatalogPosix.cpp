/*
 * Returns the system's locale folder, <prefix>/share/locale, with prefix wxINSTALL_PREFIX or /usr;
 * the program folder goes unused.
 */
#include "app/ToolkitCatalog.h"

#include <wx/string.h>
#include <wx/version.h>

wxString ToolkitCatalogFolder(const wxString&)
{
#ifdef wxINSTALL_PREFIX
    const wxString prefix = wxINSTALL_PREFIX;
#else
    const wxString prefix = "/usr";
#endif
    return prefix + "/share/locale";
}
