// The receiver's orbital position word, shared by satellites and transponders.
// Only bits 0-9 (tenths of a degree) and bit 11 (west) are read; the other
// bits are kept as stored and take no part in comparisons.
#pragma once

#include <cstdint>

inline int PositionTenths(uint16_t word)
{
    return word & 0x3FF;
}

inline bool PositionWest(uint16_t word)
{
    return (word & 0x800) != 0;
}

// Two position words name the same place when tenths and west bit agree.
inline bool SamePosition(uint16_t a, uint16_t b)
{
    return (a & 0xBFF) == (b & 0xBFF);
}

inline bool SamePosition(uint16_t word, int tenths, bool west)
{
    return PositionTenths(word) == tenths && PositionWest(word) == west;
}

// A dense key for the position identity, 0..2047.
inline int PositionKey(uint16_t word)
{
    return (word & 0x3FF) | ((word & 0x800) ? 0x400 : 0);
}
