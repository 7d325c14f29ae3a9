// The language library the program runs with, and its texts.
#pragma once

#include "languages/ResourceIds.h"

#include <wx/string.h>

class CLanguageLibrary;

// The loaded language library, or null before start-up loaded one.
CLanguageLibrary* LanguageLibrary();
void SetLanguageLibrary(CLanguageLibrary* library);

// Text of a string id; empty when the library has none.
wxString ResourceString(int id);
