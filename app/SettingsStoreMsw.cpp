// Windows: the user's registry key, HKEY_CURRENT_USER\Software\<vendor>\<app>.
#include "app/SettingsStore.h"

#include <wx/config.h>

wxConfigBase* CreateUserSettingsStore(const wxString& appName, const wxString& vendorName)
{
    return new wxConfig(appName, vendorName);
}
