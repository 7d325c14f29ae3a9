// Elsewhere: ~/.config/<app>/<app>.conf, as the XDG layout has it.
#include "app/SettingsStore.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

wxConfigBase* CreateUserSettingsStore(const wxString& appName, const wxString& vendorName)
{
    wxStandardPaths::Get().SetFileLayout(wxStandardPaths::FileLayout_XDG);
    const wxFileName file(wxStandardPaths::Get().GetUserConfigDir() + "/" + appName, appName + ".conf");
    // The folder may not exist yet on a new account.
    wxFileName::Mkdir(file.GetPath(), 0700, wxPATH_MKDIR_FULL);
    return new wxFileConfig(appName, vendorName, file.GetFullPath(), wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
}
