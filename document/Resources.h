// The language library the program runs with, and its texts.
#pragma once

#include <wx/string.h>

class CLanguageLibrary;

// Texts of the document framework's own messages. They live in the
// language library like every other text; the English ones are built in
// for a library that lacks them.
enum FrameworkString : int
{
    kStrOpenRefused = 900, // file, reason
    kStrOpenFailed = 901,  // file, reason
    kStrSaveRefused = 902, // file, reason
    kStrSaveFailed = 903,  // file, reason
    kStrAskToSave = 904,   // document name
    kStrStatistics = 905,  // the figures, until the statistics dialog exists
};

// The loaded language library, or null before start-up loaded one.
CLanguageLibrary* LanguageLibrary();
void SetLanguageLibrary(CLanguageLibrary* library);

// Text of a string id; empty when the library has none (the framework
// messages fall back to English).
wxString ResourceString(int id);
