// The user settings the editor reads at start-up and writes back at exit,
// each key with its section and default in one place.
#pragma once

#include "database/Backups.h"

#include <wx/colour.h>
#include <wx/string.h>

class wxConfigBase;

namespace SettingsKeys
{
// Sections (groups of the settings store).
inline const char* const kLanguageSection = "Language";
inline const char* const kAppSection = "Workspace";
inline const char* const kColourSection = "Einstellungen";
inline const char* const kHeaderWidthSection = "Header/Width";
inline const char* const kHeaderOrderSection = "Header/Order";
} // namespace SettingsKeys

class CAppSettings
{
public:
    // Reads every setting the application keeps (the look and the two
    // favourite colours are read by their own users).
    void Load(wxConfigBase& config);
    // Writes what the application writes at exit; "ListWidth" outside
    // 50..250 is written as 100.
    void Save(wxConfigBase& config) const;

    // Stored colours are 0xRRGGBB, red in the high byte.
    static wxColour ColourFromSetting(long rrggbb);
    static long SettingFromColour(const wxColour& colour);
    static wxColour ReadColour(wxConfigBase& config, const wxString& key, long defaultRrggbb);

    static int ReadLanguage(wxConfigBase& config);
    static void WriteLanguage(wxConfigBase& config, int languageId);
    static int ReadApplicationLook(wxConfigBase& config);
    static void WriteApplicationLook(wxConfigBase& config, int look);

    int satelliteOnlyActive = 1;
    int satelliteOrder = 1;
    int providerOrder = 0;
    int listWidth = 100;
    int showToolTips = 1;
    int showToolTipDescr = 1;
    int favHoldSelection = 1;
    wxColour channelBackColor = ColourFromSetting(0x35496A);
    wxColour channelTextColor = ColourFromSetting(0xFFFFFF);
    wxColour treeBackColor = ColourFromSetting(0xBCC7D8);
    wxColour treeTextColor = ColourFromSetting(0x000000);
    // Backups kept per saved file ("BackupsKept"); 0 keeps none.
    int backupsKept = CBackupFolder::kDefaultKeep;

    // Options of the options sheet kept for the session only, never stored.
    // Whether a shown favourite list numbers its rows 1, 2, 3 ...
    int favouritesNumbering = 1;
    // The spare option; the tree rebuilds when it changes.
    int spareOption = 1;
    // Whether pasted channels leave their favourite lists behind.
    int pasteFavourites = 1;
};

// The favourite highlighting colours: read only, never written.
wxColour FavouritesTextColour(wxConfigBase& config);
wxColour FavouritesBackColour(wxConfigBase& config);
