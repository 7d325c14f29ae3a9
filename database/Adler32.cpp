// Adler-32 over 16-byte blocks in SSE2 registers where there are (every
// x86-64 processor), else the plain sums.
#include "database/Adler32.h"

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define QUELLORIN_ADLER_SSE2 1
#endif

namespace
{
constexpr uint32_t kBase = 65521;
// The most bytes whose sums fit 32 bits before they are reduced (zlib's NMAX);
// a multiple of 16.
constexpr size_t kMaxRun = 5552;

void PlainSums(const uint8_t* data, size_t size, uint32_t& a, uint32_t& b)
{
    for (size_t i = 0; i < size; ++i)
    {
        a += data[i];
        b += a;
    }
}

#ifdef QUELLORIN_ADLER_SSE2
uint32_t Lanes(__m128i v)
{
    alignas(16) uint32_t lane[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lane), v);
    return lane[0] + lane[1] + lane[2] + lane[3];
}

// One run of whole blocks: a gains the bytes; b gains a for every byte and
// each byte weighted by its distance to the run's end.
void BlockSums(const uint8_t* data, size_t blocks, uint32_t& a, uint32_t& b)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i weightsLow = _mm_set_epi16(9, 10, 11, 12, 13, 14, 15, 16);
    const __m128i weightsHigh = _mm_set_epi16(1, 2, 3, 4, 5, 6, 7, 8);
    __m128i sums = zero;     // bytes of the blocks so far
    __m128i previous = zero; // per block, the bytes of the blocks before it
    __m128i weighted = zero; // bytes by their place in their block
    for (size_t k = 0; k < blocks; ++k)
    {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * k));
        previous = _mm_add_epi32(previous, sums);
        sums = _mm_add_epi32(sums, _mm_sad_epu8(bytes, zero));
        weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), weightsLow));
        weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), weightsHigh));
    }
    const uint64_t bytes = Lanes(sums);
    const uint64_t newB = b + 16 * static_cast<uint64_t>(blocks) * a + 16 * static_cast<uint64_t>(Lanes(previous)) +
                          Lanes(weighted);
    a = static_cast<uint32_t>((a + bytes) % kBase);
    b = static_cast<uint32_t>(newB % kBase);
}
#endif
} // namespace

uint32_t Adler32(const uint8_t* data, size_t size, uint32_t start)
{
    uint32_t a = start & 0xFFFF;
    uint32_t b = start >> 16;
    while (size > 0)
    {
        const size_t run = size < kMaxRun ? size : kMaxRun;
        size_t done = 0;
#ifdef QUELLORIN_ADLER_SSE2
        done = run / 16 * 16;
        if (done > 0)
            BlockSums(data, done / 16, a, b);
#endif
        PlainSums(data + done, run - done, a, b);
        a %= kBase;
        b %= kBase;
        data += run;
        size -= run;
    }
    return (b << 16) | a;
}
