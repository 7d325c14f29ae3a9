// Text helpers of the channel list exchange.
#include "database/ListText.h"

#include "database/RecordText.h"
#include "database/SatelliteData.h"
#include "database/ServiceData.h"

#include <algorithm>
#include <cstring>

namespace
{
// Returns the field up to its first zero byte, or all `size` bytes when it holds none, so a full
// field without a terminator is read whole and never past its end.
std::string FieldBytes(const uint8_t* field, size_t size)
{
    const void* zero = std::memchr(field, 0, size);
    const size_t length =
        zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - field) : size;
    return std::string(reinterpret_cast<const char*>(field), length);
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

size_t Utf8SequenceLength(const uint8_t* data, size_t remaining)
{
    if (remaining == 0)
        return 0;
    const uint8_t b = data[0];
    // Bytes below 0x80 are ASCII and stand alone.
    if (b < 0x80)
        return 1;
    // `low` and `high` bound only the second byte. Every later byte just has to be a continuation
    // byte (10xxxxxx).
    size_t length = 0;
    uint8_t low = 0x80;
    uint8_t high = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms. Continuation bytes 80
    // to BF and F5 to FF cannot start a sequence and fall to the final `return 0`.
    if (b >= 0xC2 && b <= 0xDF)
        length = 2;
    else if (b >= 0xE0 && b <= 0xEF)
    {
        length = 3;
        // No overlong forms and no surrogates.
        if (b == 0xE0)
            low = 0xA0;
        else if (b == 0xED)
            high = 0x9F;
    }
    else if (b >= 0xF0 && b <= 0xF4)
    {
        // F0 needs a second byte of 90 or above, so no four-byte form is overlong. F4 allows at
        // most 8F, so nothing goes past U+10FFFF. For example, F4 90 80 80 gives 0.
        length = 4;
        if (b == 0xF0)
            low = 0x90;
        else if (b == 0xF4)
            high = 0x8F;
    }
    else
        return 0;
    // The `remaining` test comes first, and `||` stops there, so `data[1]` is never read past the
    // end of the input.
    if (remaining < length || data[1] < low || data[1] > high)
        return 0;
    for (size_t i = 2; i < length; ++i)
    {
        if ((data[i] & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

size_t FirstInvalidUtf8(const uint8_t* data, size_t size)
{
    size_t i = 0;
    while (i < size)
    {
        if (data[i] < 0x80)
        {
            ++i;
            continue;
        }
        // For example, "A" C3 A9 FF takes one byte, then a two-byte sequence, then stops on FF and
        // returns 3.
        const size_t length = Utf8SequenceLength(data + i, size - i);
        if (length == 0)
            return i;
        i += length;
    }
    return size;
}

std::string ServiceNameBytes(const CServiceData& service)
{
    return FieldBytes(&service.bytes[CServiceData::kNameOffset], CServiceData::kNameSize);
}

std::string SatelliteNameBytes(const CSatelliteData& satellite)
{
    return FieldBytes(&satellite.bytes[CSatelliteData::kNameOffset], CSatelliteData::kNameSize);
}

// Valid UTF-8 without zero bytes goes through SetServiceName. Any other bytes are copied as they
// are, cut to kNameSize - 1 bytes so the terminator still fits.
void SetServiceNameBytes(CServiceData& service, const std::string& raw)
{
    const auto* data = reinterpret_cast<const uint8_t*>(raw.data());
    if (FirstInvalidUtf8(data, raw.size()) == raw.size() && raw.find('\0') == std::string::npos)
    {
        SetServiceName(service, raw);
        return;
    }
    const size_t length = std::min(raw.size(), CServiceData::kNameSize - 1);
    uint8_t* field = &service.bytes[CServiceData::kNameOffset];
    std::memcpy(field, data, length);
    field[length] = 0;
}

std::string EscapeListText(const std::string& raw)
{
    static const char kHex[] = "0123456789ABCDEF";
    const auto* data = reinterpret_cast<const uint8_t*>(raw.data());
    std::string text;
    text.reserve(raw.size());
    size_t i = 0;
    while (i < raw.size())
    {
        const uint8_t b = data[i];
        // A lead byte whose sequence is broken or cut short gets length 0, so it is escaped alone.
        // The bytes after it are looked at again from the next position.
        size_t length = b < 0x80 ? 1 : Utf8SequenceLength(data + i, raw.size() - i);
        // C1 control characters are escaped byte by byte like the others.
        if (length == 2 && b == 0xC2 && data[i + 1] < 0xA0)
            length = 0;
        // For example, C2 85 has length 0 here. C2 becomes "\xC2", and then 85 is not a valid
        // start, so it becomes "\x85". The two bytes C3 A9 are copied unchanged.
        if (b == '\\')
            text += "\\\\";
        else if (b == '\t')
            text += "\\t";
        else if (b == '\n')
            text += "\\n";
        else if (b == '\r')
            text += "\\r";
        else if (length == 0 || b < 0x20 || b == 0x7F)
        {
            text += "\\x";
            text += kHex[b >> 4];
            text += kHex[b & 15];
            length = 1;
        }
        else
        {
            // A whole valid sequence is copied in one step and skipped past; `continue` bypasses
            // the single-byte `++i` below.
            text.append(raw, i, length);
            i += length;
            continue;
        }
        ++i;
    }
    return text;
}

// Reverses EscapeListText. Hex digits are read in either case, so the uppercase "\xHH" that
// escaping writes comes back as the same byte.
std::string UnescapeListText(const std::string& text)
{
    std::string raw;
    raw.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        // A backslash that is the last character is kept as is.
        if (c != '\\' || i + 1 >= text.size())
        {
            raw += c;
            continue;
        }
        const char next = text[i + 1];
        if (next == '\\' || next == 't' || next == 'n' || next == 'r')
        {
            raw += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
            ++i;
        }
        else if (next == 'x' && i + 3 < text.size() && HexValue(text[i + 2]) >= 0 &&
                 HexValue(text[i + 3]) >= 0)
        {
            raw += static_cast<char>(HexValue(text[i + 2]) * 16 + HexValue(text[i + 3]));
            // Together with the loop's `++i`, this skips all four characters of "\xHH".
            i += 3;
        }
        else
            raw += c;
    }
    return raw;
}
