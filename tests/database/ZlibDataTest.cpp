// The file stream's zlib format read and written by our own header,
// trailer and Adler-32: the same checksums, bytes and verdicts as zlib's
// adler32, compress2 and uncompress.
#include "database/Adler32.h"
#include "database/ZlibData.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace
{
// Bytes from a seeded Mersenne Twister, so every run and every failure sees the same data.
std::vector<uint8_t> Random(size_t size, uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(size);
    for (uint8_t& b : bytes)
        b = static_cast<uint8_t>(random());
    return bytes;
}

// Records-like: mostly zeros with names and numbers here and there.
std::vector<uint8_t> BodyLike(size_t size)
{
    // Every 76 bytes a random byte at offset 0 and ten letters at offsets 2 to 11; the loop runs
    // only while at + 12 is below the size, so no write passes the end.
    std::vector<uint8_t> body(size, 0);
    std::mt19937 random(7);
    for (size_t at = 0; at + 12 < size; at += 76)
    {
        body[at] = static_cast<uint8_t>(random());
        for (size_t i = 0; i < 10; ++i)
            body[at + 2 + i] = static_cast<uint8_t>('A' + random() % 26);
    }
    return body;
}

std::vector<uint8_t> Compress2(const std::vector<uint8_t>& data, int level)
{
    // compressBound gives room for any input; compress2 replaces packed with the real length, to
    // which the buffer is then cut.
    uLongf packed = compressBound(static_cast<uLong>(data.size()));
    std::vector<uint8_t> out(packed);
    EXPECT_EQ(compress2(out.data(), &packed, data.data(), static_cast<uLong>(data.size()), level), Z_OK);
    out.resize(packed);
    return out;
}

TEST(ZlibData, Adler32AgreesWithZlibAtEveryBlockAndRunBoundary)
{
    // All 0xFF gives the largest sums: what would overflow first.
    const std::vector<uint8_t> full(3 * 5552 + 40, 0xFF);
    const std::vector<uint8_t> random = Random(3 * 5552 + 40, 1);
    for (const std::vector<uint8_t>* data : {&full, &random})
    {
        // zlib's adler32 sums at most 5552 bytes before reducing modulo 65521, and works through
        // 16 bytes at a time, so sizes around 16, 5552 and its multiples hit every block and run
        // boundary.
        for (size_t size : {0, 1, 15, 16, 17, 31, 32, 5551, 5552, 5553, 5552 + 16, 2 * 5552 + 7, 3 * 5552 + 40})
        {
            // Start values: 1 is the Adler-32 initial value, and 0xFFF0FFF0 puts 65520, the
            // largest reduced sum, in both halves.
            for (uint32_t start : {1u, 0xFFF0FFF0u, 0x12345678u % 65521u})
            {
                EXPECT_EQ(Adler32(data->data(), size, start),
                          adler32(start, data->data(), static_cast<uInt>(size)))
                    << "size " << size << ", start " << start;
            }
        }
    }
    // Over a megabyte of 0xFF with the default start, which the test takes as 1 since it passes 1
    // to zlib.
    const std::vector<uint8_t> large(1200 * 1024 + 3, 0xFF);
    EXPECT_EQ(Adler32(large.data(), large.size()), adler32(1, large.data(), static_cast<uInt>(large.size())));
}

TEST(ZlibData, DeflateWritesCompress2sBytesAndInflateReadsThemBack)
{
    // An empty input, a compressible record-like body and incompressible random bytes, at the
    // stored, fast, middle, default and best levels.
    for (const std::vector<uint8_t>& data : {std::vector<uint8_t>(), BodyLike(300000), Random(20000, 2)})
    {
        for (int level : {0, 1, 5, 6, 9})
        {
            const std::vector<uint8_t> expected = Compress2(data, level);
            std::vector<uint8_t> out(compressBound(static_cast<uLong>(data.size())));
            size_t packed = 0;
            // DeflateZlib must produce compress2's exact bytes, not merely a stream that decodes.
            ASSERT_TRUE(DeflateZlib(data.data(), data.size(), level, out.data(), out.size(), packed));
            out.resize(packed);
            EXPECT_EQ(out, expected) << "level " << level << ", " << data.size() << " bytes";

            // The spare byte lets a longer output show up as a wrong length instead of a refusal.
            std::vector<uint8_t> back(data.size() + 1);
            size_t length = 0;
            ASSERT_TRUE(InflateZlib(out.data(), out.size(), back.data(), back.size(), length));
            back.resize(length);
            EXPECT_EQ(back, data);
        }
    }
    // No room: refused, not cut.
    const std::vector<uint8_t> data = Random(5000, 3);
    std::vector<uint8_t> small(100);
    size_t packed = 0;
    // 5000 random bytes cannot fit in 100, and DeflateZlib answers false instead of writing a cut
    // stream.
    EXPECT_FALSE(DeflateZlib(data.data(), data.size(), 6, small.data(), small.size(), packed));
}

TEST(ZlibData, InflateRefusesWhatUncompressRefuses)
{
    const std::vector<uint8_t> data = BodyLike(50000);
    const std::vector<uint8_t> good = Compress2(data, 6);
    struct Case
    {
        std::string what;
        std::function<void(std::vector<uint8_t>&)> change;
        size_t capacity;
    };
    // Each case changes a good stream or the room given, and InflateZlib's verdict must equal
    // uncompress's; a window field of 8 in 0x88 asks for 64 KiB, more than deflate allows.
    const Case cases[] = {
        {"unchanged", [](std::vector<uint8_t>&) {}, data.size()},
        {"room to spare", [](std::vector<uint8_t>&) {}, data.size() + 100},
        {"one byte too little room", [](std::vector<uint8_t>&) {}, data.size() - 1},
        {"bytes after the trailer", [](std::vector<uint8_t>& s) { s.insert(s.end(), {1, 2, 3}); }, data.size()},
        {"trailer changed", [](std::vector<uint8_t>& s) { s.back() ^= 0x01; }, data.size()},
        {"trailer cut short", [](std::vector<uint8_t>& s) { s.pop_back(); }, data.size()},
        {"trailer missing", [](std::vector<uint8_t>& s) { s.resize(s.size() - 4); }, data.size()},
        {"deflate data cut", [](std::vector<uint8_t>& s) { s.resize(s.size() / 2); }, data.size()},
        {"a deflate byte changed", [](std::vector<uint8_t>& s) { s[s.size() / 3] ^= 0x10; }, data.size()},
        {"header check bits wrong", [](std::vector<uint8_t>& s) { s[1] ^= 0x01; }, data.size()},
        {"not deflate", [](std::vector<uint8_t>& s) { s[0] = 0x77; s[1] = 0x09; }, data.size()}, // 0x7709 % 31 == 0
        {"preset dictionary", [](std::vector<uint8_t>& s) { s[1] = 0xBB; }, data.size()}, // 0x78BB % 31 == 0
        {"window too large", [](std::vector<uint8_t>& s) { s[0] = 0x88; s[1] = 0x1C; }, data.size()},
        {"header only", [](std::vector<uint8_t>& s) { s.resize(2); }, data.size()},
        {"one byte", [](std::vector<uint8_t>& s) { s.resize(1); }, data.size()},
        {"empty", [](std::vector<uint8_t>& s) { s.clear(); }, data.size()},
    };
    for (const Case& c : cases)
    {
        std::vector<uint8_t> stream = good;
        c.change(stream);
        std::vector<uint8_t> expected(c.capacity + 1);
        // Both get c.capacity bytes of room; uncompress reads its room from expectedLength and
        // writes back the length it produced.
        uLongf expectedLength = static_cast<uLongf>(c.capacity);
        const bool zlibTakes =
            uncompress(expected.data(), &expectedLength, stream.data(), static_cast<uLong>(stream.size())) == Z_OK;
        std::vector<uint8_t> out(c.capacity + 1);
        size_t length = 0;
        const bool taken = InflateZlib(stream.data(), stream.size(), out.data(), c.capacity, length);
        EXPECT_EQ(taken, zlibTakes) << c.what;
        // Lengths and bytes are compared only when both accept; the output must match the start of
        // the original data.
        if (taken && zlibTakes)
        {
            EXPECT_EQ(length, expectedLength) << c.what;
            EXPECT_TRUE(std::equal(out.begin(), out.begin() + static_cast<long>(length), data.begin())) << c.what;
        }
    }
}
} // namespace
