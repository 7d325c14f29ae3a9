// The user settings the editor reads at start-up and writes back at exit.
#include "document/AppSettings.h"

#include <wx/confbase.h>

#include <algorithm>

namespace
{
using namespace SettingsKeys;

// Reads and writes the editor's settings through a wxWidgets configuration store, under keys of
// the form section/key. Load and Save move all the fields of CAppSettings at once through a store
// passed in. The static language and look writers write one value each and flush at once. The
// const accessors go through Store(), the globally installed store, so with none installed they
// give their defaults and write nothing. Colours are kept as 0xRRGGBB integers and converted by
// ColourFromSetting and SettingFromColour.
int ReadInt(wxConfigBase& config, const wxString& section, const wxString& key, int fallback)
{
    return static_cast<int>(config.ReadLong(section + "/" + key, fallback));
}

void WriteInt(wxConfigBase& config, const wxString& section, const wxString& key, long value)
{
    config.Write(section + "/" + key, value);
}
} // namespace

wxColour CAppSettings::ColourFromSetting(long rrggbb)
{
    // Bits above the low 24 are ignored; 0x35496A gives red 0x35, green 0x49 and blue 0x6A.
    return wxColour(static_cast<unsigned char>((rrggbb >> 16) & 0xFF),
                    static_cast<unsigned char>((rrggbb >> 8) & 0xFF),
                    static_cast<unsigned char>(rrggbb & 0xFF));
}

long CAppSettings::SettingFromColour(const wxColour& colour)
{
    // The inverse of ColourFromSetting, so a colour that is written and read back comes out
    // unchanged; alpha is not stored.
    return (static_cast<long>(colour.Red()) << 16) | (static_cast<long>(colour.Green()) << 8) |
           colour.Blue();
}

wxColour CAppSettings::ReadColour(wxConfigBase& config, const wxString& key, long defaultRrggbb)
{
    return ColourFromSetting(config.ReadLong(wxString(kColourSection) + "/" + key, defaultRrggbb));
}

int CAppSettings::ReadLanguage(wxConfigBase& config)
{
    return ReadInt(config, kLanguageSection, "ActiveLanguage", 9);
}

void CAppSettings::WriteLanguage(wxConfigBase& config, int languageId)
{
    WriteInt(config, kLanguageSection, "ActiveLanguage", languageId);
    // Flushed at once, so the choice reaches the store even if Save never runs.
    config.Flush();
}

int CAppSettings::ReadApplicationLook(wxConfigBase& config)
{
    return ReadInt(config, kAppSection, "ApplicationLook", 219);
}

void CAppSettings::WriteApplicationLook(wxConfigBase& config, int look)
{
    WriteInt(config, kAppSection, "ApplicationLook", look);
    config.Flush();
}

void CAppSettings::Load(wxConfigBase& config)
{
    // Each key falls back to the same default as the field's initializer, so a missing key and a
    // fresh object agree.
    satelliteOnlyActive = ReadInt(config, kAppSection, "SatelliteOnlyAcitve", 1);
    satelliteOrder = ReadInt(config, kAppSection, "SatelliteOrder", 1);
    providerOrder = ReadInt(config, kAppSection, "ProviderOrder", 0);
    listWidth = ReadInt(config, kAppSection, "ListWidth", 100);
    showToolTips = ReadInt(config, kAppSection, "ShowToolTips", 1);
    showToolTipDescr = ReadInt(config, kAppSection, "ShowToolTipDescr", 1);
    favHoldSelection = ReadInt(config, kAppSection, "FavHoldSelection", 1);
    channelBackColor = ReadColour(config, "ChannelBackColor", 0x35496A);
    channelTextColor = ReadColour(config, "ChannelTextColor", 0xFFFFFF);
    treeBackColor = ReadColour(config, "TreeBackColor", 0xBCC7D8);
    treeTextColor = ReadColour(config, "TreeTextColor", 0x000000);
    // The favourite colours are read here, but Save writes neither of them.
    favouritesTextColor = ReadColour(config, "FavoritenTextFarbe", 0xFFFFF5);
    favouritesBackColor = ReadColour(config, "FavoritenBackFarbe", 0xD7282D);
    // A negative stored count is read as 0, so no backups are kept.
    backupsKept = std::max(0, ReadInt(config, kAppSection, "BackupsKept", CBackupFolder::kDefaultKeep));
}

void CAppSettings::Save(wxConfigBase& config) const
{
    WriteInt(config, kAppSection, "SatelliteOnlyAcitve", satelliteOnlyActive);
    WriteInt(config, kAppSection, "SatelliteOrder", satelliteOrder);
    WriteInt(config, kAppSection, "ProviderOrder", providerOrder);
    // Example: a width of 300 or 20 is stored as 100, and 120 as 120. Only the stored value is
    // corrected; the field keeps what it holds.
    WriteInt(config, kAppSection, "ListWidth", listWidth < 50 || listWidth > 250 ? 100 : listWidth);
    WriteInt(config, kAppSection, "ShowToolTips", showToolTips);
    WriteInt(config, kAppSection, "ShowToolTipDescr", showToolTipDescr);
    WriteInt(config, kAppSection, "FavHoldSelection", favHoldSelection);
    WriteInt(config, kAppSection, "BackupsKept", backupsKept);
    WriteInt(config, kColourSection, "ChannelBackColor", SettingFromColour(channelBackColor));
    WriteInt(config, kColourSection, "ChannelTextColor", SettingFromColour(channelTextColor));
    WriteInt(config, kColourSection, "TreeBackColor", SettingFromColour(treeBackColor));
    WriteInt(config, kColourSection, "TreeTextColor", SettingFromColour(treeTextColor));
    // Flushed once, after every key has been written.
    config.Flush();
}

namespace
{
long ReadStored(const wxString& key, long fallback)
{
    // When no store is installed, every reader below returns its fallback.
    wxConfigBase* store = CAppSettings::Store();
    return store ? store->ReadLong(key, fallback) : fallback;
}

wxString ValueName(const char* section, int number)
{
    // %2.2d pads to two digits: section Header/Width and column 3 give Header/Width/Column03, and
    // column 123 gives Column123.
    return wxString::Format("%s/Column%2.2d", section, number);
}
} // namespace

int CAppSettings::Language() const
{
    // The same key and default as ReadLanguage, read from the installed store.
    return static_cast<int>(ReadStored(wxString(kLanguageSection) + "/ActiveLanguage", 9));
}

void CAppSettings::SetLanguage(int languageId) const
{
    if (wxConfigBase* store = Store())
        WriteLanguage(*store, languageId);
}

int CAppSettings::ApplicationLook() const
{
    return static_cast<int>(ReadStored(wxString(kAppSection) + "/ApplicationLook", 219));
}

void CAppSettings::SetApplicationLook(int look) const
{
    if (wxConfigBase* store = Store())
        WriteApplicationLook(*store, look);
}

int CAppSettings::HeaderWidth(int column, int defaultWidth) const
{
    return static_cast<int>(ReadStored(ValueName(kHeaderWidthSection, column), defaultWidth));
}

void CAppSettings::SetHeaderWidth(int column, int width) const
{
    // Not flushed here, unlike the language and the look.
    if (wxConfigBase* store = Store())
        store->Write(ValueName(kHeaderWidthSection, column), width);
}

std::vector<int> CAppSettings::HeaderOrder(int columns) const
{
    std::vector<int> order;
    // One read per position, with -1 where nothing is stored, so the result always has exactly
    // columns entries.
    for (int position = 0; position < columns; ++position)
        order.push_back(static_cast<int>(ReadStored(ValueName(kHeaderOrderSection, position), -1)));
    return order;
}

void CAppSettings::SetHeaderOrder(const std::vector<int>& order) const
{
    wxConfigBase* store = Store();
    if (!store)
        return;
    // Written anew, so that no value of an earlier, longer order stays.
    store->DeleteGroup(kHeaderOrderSection);
    // Positions are written from 0, matching the keys that HeaderOrder reads.
    for (size_t position = 0; position < order.size(); ++position)
        store->Write(ValueName(kHeaderOrderSection, static_cast<int>(position)), order[position]);
}

bool CAppSettings::DockingLayout(wxString& layout, wxString& autoHidden) const
{
    wxConfigBase* store = Store();
    // A missing or empty layout counts as none, and autoHidden is then not read.
    if (!store || !store->Read(wxString(kAppSection) + "/DockingLayout", &layout) || layout.empty())
        return false;
    store->Read(wxString(kAppSection) + "/AutoHidePanes", &autoHidden);
    return true;
}

void CAppSettings::SetDockingLayout(const wxString& layout, const wxString& autoHidden) const
{
    if (wxConfigBase* store = Store())
    {
        store->Write(wxString(kAppSection) + "/DockingLayout", layout);
        store->Write(wxString(kAppSection) + "/AutoHidePanes", autoHidden);
    }
}

wxConfigBase* CAppSettings::Store()
{
    // Passing false means no store is created on demand, so null comes back when the application
    // has installed none.
    return wxConfigBase::Get(false);
}
