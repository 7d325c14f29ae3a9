// zlib's raw deflate inside the header and trailer we check and write.
#include "database/ZlibData.h"

#include "database/Adler32.h"

#include <zlib.h>

#include <climits>

namespace
{
constexpr size_t kHeaderSize = 2;
constexpr size_t kTrailerSize = 4;

uint32_t GetBe32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | p[3];
}

void PutBe32(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}

// What inflate accepts: deflate, a window of at most 32 KB, the check bits
// right and no preset dictionary (uncompress has none to give).
bool GoodHeader(const uint8_t* h)
{
    return (h[0] & 0x0F) == Z_DEFLATED && (h[0] >> 4) <= 7 && (h[0] << 8 | h[1]) % 31 == 0 && (h[1] & 0x20) == 0;
}
} // namespace

bool InflateZlib(const uint8_t* stream, size_t streamSize, uint8_t* out, size_t capacity, size_t& length)
{
    if (streamSize < kHeaderSize || !GoodHeader(stream) || streamSize - kHeaderSize > UINT_MAX ||
        capacity > UINT_MAX)
        return false;
    z_stream z{};
    // A 32 KB window whatever the header says, as uncompress has.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return false;
    z.next_in = const_cast<Bytef*>(stream + kHeaderSize);
    z.avail_in = static_cast<uInt>(streamSize - kHeaderSize);
    z.next_out = out;
    z.avail_out = static_cast<uInt>(capacity);
    const int result = inflate(&z, Z_FINISH);
    length = z.total_out;
    const size_t rest = z.avail_in;
    const uint8_t* trailer = z.next_in;
    inflateEnd(&z);
    return result == Z_STREAM_END && rest >= kTrailerSize && GetBe32(trailer) == Adler32(out, length);
}

bool DeflateZlib(const uint8_t* data, size_t size, int level, uint8_t* out, size_t capacity, size_t& packed)
{
    if (capacity < kHeaderSize + kTrailerSize || size > UINT_MAX || capacity > UINT_MAX)
        return false;
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    z.next_in = const_cast<Bytef*>(data);
    z.avail_in = static_cast<uInt>(size);
    z.next_out = out + kHeaderSize;
    z.avail_out = static_cast<uInt>(capacity - kHeaderSize - kTrailerSize);
    const int result = deflate(&z, Z_FINISH);
    const size_t written = z.total_out;
    deflateEnd(&z);
    if (result != Z_STREAM_END)
        return false;
    // zlib's header for a 32 KB window at this level, as deflate writes it.
    const unsigned levelFlags = level == Z_DEFAULT_COMPRESSION ? 2
                                : level < 2                    ? 0
                                : level < 6                    ? 1
                                : level == 6                   ? 2
                                                               : 3;
    unsigned header = (Z_DEFLATED + ((MAX_WBITS - 8) << 4)) << 8 | levelFlags << 6;
    header += 31 - header % 31;
    out[0] = static_cast<uint8_t>(header >> 8);
    out[1] = static_cast<uint8_t>(header);
    PutBe32(out + kHeaderSize + written, Adler32(data, size));
    packed = kHeaderSize + written + kTrailerSize;
    return true;
}
