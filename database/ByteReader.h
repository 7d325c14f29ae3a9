// Sequential reads from a byte buffer that never go past its end. A read
// that finds fewer bytes than it asks for takes nothing and leaves the
// reader at the end of the data, as the receiver's file reader does.
#pragma once

#include <cstddef>
#include <cstdint>

class CByteReader
{
public:
    CByteReader(const uint8_t* data, size_t size) : data(data), size(size) {}

    // Pointer to `count` bytes, or null (and the reader at the end).
    const uint8_t* Read(size_t count)
    {
        if (size - pos < count)
        {
            pos = size;
            return nullptr;
        }
        const uint8_t* p = data + pos;
        pos += count;
        return p;
    }
    bool AtEnd() const { return pos >= size; }
    size_t Remaining() const { return size - pos; }

private:
    const uint8_t* data;
    size_t size;
    size_t pos = 0;
};
