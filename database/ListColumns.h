// The columns of an exported channel list, in the order they are written.
// The header row names them; a file edited elsewhere may hold any of them
// in any order.
#pragma once

#include <string>

enum class ListColumn
{
    list,
    number,
    name,
    satellite,
    position,
    frequency,
    polarisation,
    symbolRate,
    sid,
    tsid,
    onid,
    provider,
    scrambled,
    marked,
    fav1,
    fav2,
    fav3,
    fav4,
    count
};

constexpr int kListColumnCount = static_cast<int>(ListColumn::count);

// The header name of a column: "list", "number", "name", ... "FAV 4".
const char* ListColumnName(ListColumn column);
// The column a header field names (letter case and blanks around it do
// not matter), or ListColumn::count for none.
ListColumn ListColumnByName(const std::string& header);
