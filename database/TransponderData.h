// One transponder slot of the receiver: 12 stored bytes.
#pragma once

#include "database/ByteOrder.h"
#include "database/Position.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Each accessor reads or writes a little-endian field at a fixed offset of `bytes`, so the object
// is exactly the stored slot. A default-constructed slot is all zeros. That means frequency 0 and
// position word 0, so IsFree holds for it.
class CTransponderData
{
public:
    static constexpr size_t kSize = 12;

    CTransponderData() = default;
    explicit CTransponderData(const uint8_t* stored);
    virtual ~CTransponderData() = default;

    // Position identity of the owning satellite in bits 0-9 and 11.
    uint16_t satPosition() const { return GetLe16(&bytes[0]); }
    void setSatPosition(uint16_t word) { PutLe16(&bytes[0], word); }
    uint16_t frequency() const { return GetLe16(&bytes[2]); }
    void setFrequency(uint16_t mhz) { PutLe16(&bytes[2], mhz); }
    uint16_t symbolRate() const { return GetLe16(&bytes[4]); }
    void setSymbolRate(uint16_t ks) { PutLe16(&bytes[4], ks); }
    // The whole byte 7; vertical() below is only its bit 0.
    uint8_t flags() const { return bytes[7]; }
    // Polarisation plane: true for vertical.
    bool vertical() const { return (bytes[7] & 0x01) != 0; }
    // Only bit 0 changes; bits 1-7 of byte 7 keep whatever the file held.
    void setVertical(bool on) { bytes[7] = static_cast<uint8_t>((bytes[7] & 0xFE) | (on ? 1 : 0)); }
    uint16_t originNetworkId() const { return GetLe16(&bytes[8]); }
    void setOriginNetworkId(uint16_t id) { PutLe16(&bytes[8], id); }
    uint16_t transportStreamId() const { return GetLe16(&bytes[10]); }
    void setTransportStreamId(uint16_t id) { PutLe16(&bytes[10], id); }

    int positionTenths() const { return PositionTenths(satPosition()); }
    bool westFlag() const { return PositionWest(satPosition()); }
    // Only the position part of the word decides this, not the frequency.
    bool IsUsed() const { return positionTenths() != 0; }
    // A slot that CreateTransponder may take.
    bool IsFree() const { return frequency() == 0 && (satPosition() & 0xBFF) == 0; }

    // Zero-initialised, so a slot built without stored bytes is free.
    std::array<uint8_t, kSize> bytes{};
};
