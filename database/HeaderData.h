// The 16-byte header in front of the compressed body of a channel database file.
#pragma once

#include <cstddef>
#include <cstdint>

class CHeaderData
{
public:
    static constexpr size_t kSize = 16;
    static constexpr uint32_t kDefaultFormatWord = 0x20100100;

    virtual ~CHeaderData() = default;

    // Reads the four fields from 16 bytes.
    void Read(const uint8_t* stored);
    // Writes the four fields as 16 bytes.
    void Write(uint8_t* out) const;

    // Taken from the file and written back as it was; never checked.
    uint32_t formatWord = kDefaultFormatWord;
    uint32_t packedLength = 0;
    uint32_t unpackedLength = 0;
    // Adler-32 of the compressed stream (not of the body).
    uint32_t checksum = 0;
};
