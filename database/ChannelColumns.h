// The columns of an exported channel list, in the order they are written.
// The header row names them; a file edited elsewhere may hold any of them
// in any order.
#pragma once

#include <string>

enum class ChannelColumn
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

constexpr int kChannelColumnCount = static_cast<int>(ChannelColumn::count);

// The header name of a column: "list", "number", "name", ... "FAV 4".
const char* ChannelColumnName(ChannelColumn column);
// The column a header field names (letter case and blanks around it do
// not matter), or ChannelColumn::count for none.
ChannelColumn ChannelColumnByName(const std::string& header);
