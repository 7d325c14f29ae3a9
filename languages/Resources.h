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

// The label of a dialog button (wxID_OK, wxID_CANCEL, wxID_YES, wxID_NO,
// wxID_CLOSE) in the running language: the library's own text, or the
// toolkit's stock label when the library has none.
wxString ButtonLabel(int stockId);
