// One channel as a channel list file or a reference database names it:
// what it says about the channel, each part only when it was given.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// A transponder told by what the receiver tunes: position identity,
// frequency, plane and symbol rate in one number.
inline uint64_t TransponderKey(int positionKey, int frequency, bool vertical, int symbolRate)
{
    return (static_cast<uint64_t>(positionKey) << 33) | (static_cast<uint64_t>(frequency) << 17) |
           (static_cast<uint64_t>(vertical ? 1 : 0) << 16) | static_cast<uint64_t>(symbolRate);
}

struct CListRow
{
    // Where the row came from, for messages: "line 12", "TV 7".
    std::string origin;
    // The file line it starts on; 0 for rows of a reference database.
    int line = 0;
    std::optional<int> listKind;
    std::optional<uint32_t> number;
    // Raw name bytes (escapes already undone).
    std::optional<std::string> name;
    std::optional<uint64_t> transponder;
    std::optional<uint16_t> sid;
    std::optional<uint16_t> tsid;
    std::optional<uint16_t> onid;
    std::array<std::optional<bool>, 4> favourites;
};
