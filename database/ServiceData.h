// One service (TV or radio channel) slot of the receiver: 76 stored bytes,
// plus the list it belongs to, which only its place in the file tells.
#pragma once

#include "database/ByteOrder.h"

#include <array>
#include <cstddef>
#include <cstdint>

enum ListKind : int
{
    kRadioList = 0,
    kTvList = 1,
};

class CServiceData
{
public:
    static constexpr size_t kSize = 76;
    static constexpr size_t kNameOffset = 12;
    static constexpr size_t kNameSize = 60;

    CServiceData() = default;
    CServiceData(const uint8_t* stored, int kind);
    virtual ~CServiceData() = default;

    // Bits 0-11: transponder table index + 1 (0 = none); bits 12-15 kept.
    uint16_t transponderRef() const { return GetLe16(&bytes[0]); }
    void setTransponderRef(uint16_t ref) { PutLe16(&bytes[0], ref); }
    // Transponder index named by the reference; -1 for none (may still be
    // beyond the table: callers check the range).
    int TransponderIndex() const { return (transponderRef() & 0x0FFF) - 1; }
    void setTransponderIndex(int index)
    {
        setTransponderRef(static_cast<uint16_t>((transponderRef() & 0xF000) | ((index + 1) & 0x0FFF)));
    }
    uint16_t serviceId() const { return GetLe16(&bytes[2]); }
    void setServiceId(uint16_t id) { PutLe16(&bytes[2], id); }
    bool scrambled() const { return (bytes[5] & 0x02) != 0; }
    void setScrambled(bool on) { bytes[5] = static_cast<uint8_t>((bytes[5] & ~0x02) | (on ? 0x02 : 0)); }
    uint8_t networkRef() const { return bytes[9]; }
    void setNetworkRef(uint8_t ref) { bytes[9] = ref; }
    uint8_t favourites() const { return bytes[10]; }
    void setFavourites(uint8_t mask) { bytes[10] = mask; }
    bool marked() const { return (bytes[11] & 0x01) != 0; }
    void setMarked(bool on) { bytes[11] = static_cast<uint8_t>((bytes[11] & 0xFE) | (on ? 1 : 0)); }
    uint32_t channelNumber() const { return GetLe32(&bytes[72]); }
    void setChannelNumber(uint32_t n) { PutLe32(&bytes[72], n); }

    // serviceId 0 marks an empty slot.
    bool IsUsed() const { return serviceId() != 0; }

    std::array<uint8_t, kSize> bytes{};
    int listKind = kTvList;
};
