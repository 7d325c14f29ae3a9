// The user-interface languages the editor ships libraries for.
#pragma once

#include <wx/string.h>

struct CLanguageInfo
{
    int languageId;      // Windows primary language id, as stored in the settings
    const char* abbreviation; // three letters in the library's file name
    int command;         // the menu command that chooses it
    const char* restartMessage; // UTF-8, shown in that language when it is chosen
    const char* toolkitCatalog;    // the toolkit's own translations; null for none needed
};

// English, German, French and Greek; English first.
const CLanguageInfo* SupportedLanguages(size_t& count);
// The language for a stored id; English for any id without a library.
const CLanguageInfo& LanguageById(int languageId);
// The language a command chooses, or null.
const CLanguageInfo* LanguageByCommand(int command);
