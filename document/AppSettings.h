// The user settings the editor reads at start-up and writes back at exit,
// each key with its section and default in one place. Every read or write
// of the settings store goes through this class.
#pragma once

#include "database/Backups.h"

#include <wx/colour.h>
#include <wx/string.h>

#include <vector>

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

    // The settings store the application installed (the tests' own in
    // tests); null when there is none.
    static wxConfigBase* Store();

    // Kept in the store as they change; without a store these give their
    // defaults and write nothing.
    int Language() const;
    void SetLanguage(int languageId) const;
    int ApplicationLook() const;
    void SetApplicationLook(int look) const;
    // The list header: a column's width (0 hidden), and the columns in
    // display order (-1 where none is stored).
    int HeaderWidth(int column, int defaultWidth) const;
    void SetHeaderWidth(int column, int width) const;
    std::vector<int> HeaderOrder(int columns) const;
    void SetHeaderOrder(const std::vector<int>& order) const;
    // The docking panes' layout and the collapsed panes, one a line; false
    // when no layout is stored.
    bool DockingLayout(wxString& layout, wxString& autoHidden) const;
    void SetDockingLayout(const wxString& layout, const wxString& autoHidden) const;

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
    // The favourite highlighting colours: read, never written.
    wxColour favouritesTextColor = ColourFromSetting(0xFFFFF5);
    wxColour favouritesBackColor = ColourFromSetting(0xD7282D);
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
