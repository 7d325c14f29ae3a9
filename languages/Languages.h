// The user-interface languages the editor ships libraries for: the library
// entries of languages/ResourceIds.h with what the application adds to them.
#pragma once

#include "languages/ResourceIds.h"

struct CLanguageInfo
{
    const LanguageEntry& library; // language id, file abbreviation, command
    const char* restartMessage;   // UTF-8, shown in that language when it is chosen
    const char* toolkitCatalog;   // the toolkit's own translations; null for none needed
};

// The language for a stored id; English for any id without a library.
const CLanguageInfo& LanguageById(int languageId);
// The language a command chooses, or null.
const CLanguageInfo* LanguageByCommand(int command);
