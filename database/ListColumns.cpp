// The columns of an exported channel list.
#include "database/ListColumns.h"

#include <cctype>

namespace
{
// Maps list columns to their header names and back, matching a header field after it is trimmed
// and lowercased. The names follow the enum's order and are indexed by it.
const char* const kNames[kListColumnCount] = {
    "list",         "number",      "name",  "satellite", "position", "frequency",
    "polarisation", "symbol rate", "SID",   "TSID",      "ONID",     "provider",
    "scrambled",    "marked",      "FAV 1", "FAV 2",     "FAV 3",    "FAV 4"};

// Trims only spaces and tabs at both ends, then lowercases each byte with tolower.
std::string Folded(const std::string& text)
{
    size_t first = 0;
    size_t last = text.size();
    while (first < last && (text[first] == ' ' || text[first] == '\t'))
        ++first;
    while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t'))
        --last;
    std::string folded;
    for (size_t i = first; i < last; ++i)
        folded += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    return folded;
}
} // namespace

const char* ListColumnName(ListColumn column)
{
    const int i = static_cast<int>(column);
    // A value outside the enum, including count, gives an empty name.
    return i >= 0 && i < kListColumnCount ? kNames[i] : "";
}

ListColumn ListColumnByName(const std::string& header)
{
    const std::string folded = Folded(header);
    for (int i = 0; i < kListColumnCount; ++i)
    {
        // Both sides are folded, so " Symbol Rate " matches "symbol rate".
        if (folded == Folded(kNames[i]))
            return static_cast<ListColumn>(i);
    }
    return ListColumn::count;
}
