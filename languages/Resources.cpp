// The language library the program runs with, and its texts.
#include "languages/Resources.h"

#include "database/StringLookup.h"
#include "languages/LanguageLibrary.h"

namespace
{
CLanguageLibrary* library = nullptr;
} // namespace

CLanguageLibrary* LanguageLibrary()
{
    return library;
}

void SetLanguageLibrary(CLanguageLibrary* loaded)
{
    library = loaded;
    SetStringLookup(loaded);
}

wxString ResourceString(int id)
{
    return library ? library->String(id) : wxString();
}
