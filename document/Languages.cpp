// The user-interface languages the editor ships libraries for.
#include "document/Languages.h"

#include "languages/ResourceIds.h"

#include <iterator>

namespace
{
// Greek needs no toolkit catalog: the toolkit's few texts stay English.
const CLanguageInfo kLanguages[] = {
    {LANGUAGE_ENGLISH, "ENU", ID_LANGUAGE_ENGLISH, "Restart the program to activate the new language selection.", nullptr},
    {LANGUAGE_GERMAN, "DEU", ID_LANGUAGE_GERMAN,
     "Beenden Sie das Programm und starten Sie es erneut um die neuen Spracheinstellungen zu "
     "übernehmen.",
     "de"},
    {LANGUAGE_FRENCH, "FRA", ID_LANGUAGE_FRENCH, "Redémarrer le programme pour activer la nouvelle langue.", "fr"},
    {LANGUAGE_GREEK, "ELL", ID_LANGUAGE_GREEK,
     "Επανεκκινήστε το πρόγραμμα για να ενεργοποιήσετε τη νέα επιλογή της γλώσσας.", nullptr},
};
} // namespace

// Returns the fixed table itself, so the pointer stays valid for the whole run. Count is set to
// the table's four entries.
const CLanguageInfo* SupportedLanguages(size_t& count)
{
    count = std::size(kLanguages);
    return kLanguages;
}

const CLanguageInfo& LanguageById(int languageId)
{
    for (const CLanguageInfo& l : kLanguages)
    {
        if (l.languageId == languageId)
            return l;
    }
    // An id that has no entry falls back to the first entry, English. Callers therefore always get
    // a language and never a null.
    return kLanguages[0];
}

const CLanguageInfo* LanguageByCommand(int command)
{
    for (const CLanguageInfo& l : kLanguages)
    {
        if (l.command == command)
            return &l;
    }
    // A command that chooses no language gives null, which tells language commands apart from all
    // others.
    return nullptr;
}
