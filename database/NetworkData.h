// One programme provider (network) slot of the receiver: a 64-byte name in
// the Windows-1252 code page. The program only shows it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class CNetworkData
{
public:
    static constexpr size_t kSize = 64;

    CNetworkData() = default;
    CNetworkData(const uint8_t* stored, int index);
    virtual ~CNetworkData() = default;

    std::array<uint8_t, kSize> bytes{};
    int tableIndex = 0;
};
