// The language library the program runs with, and its texts.
#include "document/Resources.h"

#include "database/StringLookup.h"
#include "languages/LanguageLibrary.h"

namespace
{
// Null until SetLanguageLibrary; while null, every text comes from BuiltinEnglish.
CLanguageLibrary* library = nullptr;

// The fallback texts; an id without a case here gives an empty string, and the %s and %i places
// are filled by the caller.
wxString BuiltinEnglish(int id)
{
    switch (id)
    {
    case IDS_OPEN_REFUSED:
        return "%s\n\nThis file is not a channel database of the receiver, or it is damaged. "
               "Nothing was loaded.\n\n(%s)";
    case IDS_OPEN_FAILED:
        return "%s\n\nThe file cannot be opened.\n\n(%s)";
    case IDS_SAVE_REFUSED:
        return "%s\n\nThe channel list cannot be stored. The file was not changed.\n\n(%s)";
    case IDS_SAVE_FAILED:
        return "%s\n\nThe file cannot be written. It was left as it was.\n\n(%s)";
    case IDS_ASK_TO_SAVE:
        return "Save changes to %s?";
    case IDS_STATISTICS_FIGURES:
        return "TV channels: %i\nRadio channels: %i\nTransponders: %i\nSatellites: %i\n"
               "Scrambled TV channels: %i\nScrambled radio channels: %i";
    default:
        return {};
    }
}
} // namespace

CLanguageLibrary* LanguageLibrary()
{
    return library;
}

void SetLanguageLibrary(CLanguageLibrary* loaded)
{
    library = loaded;
    // The database's string lookup gets the same library, null included.
    SetStringLookup(loaded);
}

wxString ResourceString(int id)
{
    wxString text = library ? library->String(id) : wxString();
    // An empty text from the library counts as missing, so a library lacking IDS_ASK_TO_SAVE still
    // yields "Save changes to %s?".
    return text.empty() ? BuiltinEnglish(id) : text;
}
