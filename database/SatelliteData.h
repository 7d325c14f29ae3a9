// One satellite slot of the receiver: 36 stored bytes (position word and a
// 34-byte UTF-8 name) plus values the program derives at run time.
#pragma once

#include "database/ByteOrder.h"
#include "database/Position.h"

#include <array>
#include <cstddef>
#include <cstdint>

class CSatelliteData
{
public:
    static constexpr size_t kSize = 36;
    static constexpr size_t kNameOffset = 2;
    static constexpr size_t kNameSize = 34;

    CSatelliteData() = default;
    explicit CSatelliteData(const uint8_t* stored);
    virtual ~CSatelliteData() = default;

    uint16_t position() const { return GetLe16(&bytes[0]); }
    void setPosition(uint16_t word) { PutLe16(&bytes[0], word); }
    int positionTenths() const { return PositionTenths(position()); }
    bool westFlag() const { return PositionWest(position()); }
    // A satellite stored at 0.0 degrees counts as an empty slot.
    bool IsUsed() const { return positionTenths() != 0; }

    std::array<uint8_t, kSize> bytes{};
    // True when one of its transponders carries a used service.
    bool active = false;
    int tableIndex = -1;
};
