// UTF-8 and Windows-1252 helpers for the names stored in the receiver's records.
#include "database/Utf8.h"

namespace
{
// Converts between UTF-8, raw bytes that may be damaged, and Windows-1252, and counts or trims
// UTF-8 text by code points. AppendCodePoint is the only encoder: DecodeUtf8Lossy rebuilds its
// output through it, and DecodeCp1252 maps each byte to a code point and encodes that.
// EncodeCp1252 first passes its input through DecodeUtf8Lossy, so it can then read the sequences
// without checking them. The length, prefix and drop helpers count lead bytes, so they expect
// well-formed UTF-8 such as the lossy decoder produces.
void AppendCodePoint(std::string& out, uint32_t cp)
{
    if (cp < 0x80)
    {
        out += static_cast<char>(cp);
    }
    else if (cp < 0x800)
    {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else if (cp < 0x10000)
    {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Appended in place of every sequence the lossy decoder rejects; Windows-1252 has no byte for it.
constexpr uint32_t kReplacement = 0xFFFD;

// Code points of bytes 0x80..0x9F in Windows-1252.
constexpr uint16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
} // namespace

std::string DecodeUtf8Lossy(const uint8_t* data, size_t size)
{
    std::string out;
    out.reserve(size);
    size_t i = 0;
    while (i < size)
    {
        const uint8_t b = data[i];
        if (b < 0x80)
        {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        // extra is the number of continuation bytes the lead byte calls for, cp gathers the
        // payload bits, and min is the smallest code point that length may carry, so overlong
        // forms fail the check below.
        int extra = 0;
        uint32_t cp = 0;
        uint32_t min = 0;
        if (b >= 0xC2 && b <= 0xDF)
        {
            extra = 1;
            cp = b & 0x1F;
            min = 0x80;
        }
        else if (b >= 0xE0 && b <= 0xEF)
        {
            extra = 2;
            cp = b & 0x0F;
            min = 0x800;
        }
        else if (b >= 0xF0 && b <= 0xF4)
        {
            extra = 3;
            cp = b & 0x07;
            min = 0x10000;
        }
        else
        {
            // A stray continuation byte, 0xC0, 0xC1 or a lead byte above 0xF4 becomes one
            // replacement and uses up one byte.
            AppendCodePoint(out, kReplacement);
            ++i;
            continue;
        }
        int taken = 0;
        // The loop stops at the end of the data or at a byte that is not 10xxxxxx, so a truncated
        // sequence never reads past size.
        while (taken < extra && i + 1 + taken < size && (data[i + 1 + taken] & 0xC0) == 0x80)
        {
            cp = (cp << 6) | (data[i + 1 + taken] & 0x3F);
            ++taken;
        }
        // Example: E2 82 AC gives 0x20AC and is kept. E0 80 80 gives 0, which is below 0x800, and
        // is rejected. E2 82 41 stops with taken 1, so one U+FFFD replaces E2 82 and 41 is read
        // next. Surrogates and values above 0x10FFFF are rejected too.
        if (taken < extra || cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        {
            // One replacement for the lead byte and the continuation bytes it
            // swallowed; the next byte starts afresh.
            AppendCodePoint(out, kReplacement);
            i += 1 + taken;
            continue;
        }
        AppendCodePoint(out, cp);
        i += 1 + extra;
    }
    return out;
}

size_t Utf8Length(const std::string& text)
{
    size_t n = 0;
    for (unsigned char c : text)
    {
        // Every byte that is not a continuation byte starts a code point, so 61 C3 A9 counts 2.
        if ((c & 0xC0) != 0x80)
            ++n;
    }
    return n;
}

std::string Utf8Prefix(const std::string& text, size_t count)
{
    size_t seen = 0;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
        {
            // The text is cut before the lead byte of code point count + 1: for 61 C3 A9 62 and a
            // count of 2 that lead byte is at index 3, giving 61 C3 A9. Text with fewer code
            // points than count comes back whole.
            if (seen == count)
                return text.substr(0, i);
            ++seen;
        }
    }
    return text;
}

void Utf8DropLast(std::string& text)
{
    while (!text.empty())
    {
        // Continuation bytes are popped until the lead byte that owns them has been popped too.
        const unsigned char c = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((c & 0xC0) != 0x80)
            break;
    }
}

std::string DecodeCp1252(const uint8_t* data, size_t size)
{
    std::string out;
    out.reserve(size);
    for (size_t i = 0; i < size; ++i)
    {
        const uint8_t b = data[i];
        // Bytes below 0x80 and from 0xA0 up equal their code points; only 0x80..0x9F go through
        // the table.
        if (b >= 0x80 && b <= 0x9F)
            AppendCodePoint(out, kCp1252High[b - 0x80]);
        else
            AppendCodePoint(out, b);
    }
    return out;
}

bool EncodeCp1252(const std::string& utf8, std::string& out)
{
    out.clear();
    // After the lossy pass every sequence is well formed, so the loop reads continuation bytes
    // unchecked. Any U+FFFD that the pass inserted has no byte here and makes the call fail.
    const std::string clean =
        DecodeUtf8Lossy(reinterpret_cast<const uint8_t*>(utf8.data()), utf8.size());
    for (size_t i = 0; i < clean.size();)
    {
        const unsigned char b = static_cast<unsigned char>(clean[i]);
        uint32_t cp;
        int len;
        if (b < 0x80)
        {
            cp = b;
            len = 1;
        }
        else if (b < 0xE0)
        {
            cp = ((b & 0x1F) << 6) | (clean[i + 1] & 0x3F);
            len = 2;
        }
        else if (b < 0xF0)
        {
            cp = ((b & 0x0F) << 12) | ((clean[i + 1] & 0x3F) << 6) | (clean[i + 2] & 0x3F);
            len = 3;
        }
        else
        {
            // Four-byte sequences lie beyond every Windows-1252 character; 0x110000 matches no
            // table entry, so the call returns false below.
            cp = 0x110000;
            len = 4;
        }
        i += len;
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        {
            out += static_cast<char>(cp);
            continue;
        }
        bool found = false;
        for (int k = 0; k < 32; ++k)
        {
            if (kCp1252High[k] == cp)
            {
                // The byte is 0x80 plus the entry's position, the inverse of DecodeCp1252.
                out += static_cast<char>(0x80 + k);
                found = true;
                break;
            }
        }
        // On false, out keeps the bytes encoded so far.
        if (!found)
            return false;
    }
    return true;
}
