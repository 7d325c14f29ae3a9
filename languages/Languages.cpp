// The user-interface languages the editor ships libraries for.
#include "languages/Languages.h"

#include <iterator>

namespace
{
// In the order of kLanguageLibraries, English first. Greek needs no toolkit
// catalog: the toolkit's few texts stay English.
const CLanguageInfo kLanguages[] = {
    {kLanguageLibraries[0], "Restart the program to activate the new language selection.", nullptr},
    {kLanguageLibraries[1],
     "Beenden Sie das Programm und starten Sie es erneut um die neuen Spracheinstellungen zu "
     "übernehmen.",
     "de"},
    {kLanguageLibraries[2], "Redémarrer le programme pour activer la nouvelle langue.", "fr"},
    {kLanguageLibraries[3], "Επανεκκινήστε το πρόγραμμα για να ενεργοποιήσετε τη νέα επιλογή της γλώσσας.",
     nullptr},
};
static_assert(std::size(kLanguages) == std::size(kLanguageLibraries), "one entry per library");
} // namespace

const CLanguageInfo& LanguageById(int languageId)
{
    for (const CLanguageInfo& l : kLanguages)
    {
        if (l.library.languageId == languageId)
            return l;
    }
    return kLanguages[0];
}

const CLanguageInfo* LanguageByCommand(int command)
{
    for (const CLanguageInfo& l : kLanguages)
    {
        if (l.library.commandId == command)
            return &l;
    }
    return nullptr;
}
