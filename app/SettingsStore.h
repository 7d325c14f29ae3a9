// The user's own settings store, where the platform keeps such things.
#pragma once

class wxConfigBase;
class wxString;

wxConfigBase* CreateUserSettingsStore(const wxString& appName, const wxString& vendorName);
