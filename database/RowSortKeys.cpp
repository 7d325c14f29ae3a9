// The sort rules of the channel list.
#include "database/RowSortKeys.h"

#include "database/ChannelCells.h"
#include "database/Utf8.h"

#include <algorithm>

namespace
{
// Width numeric keys are padded to, in characters.
constexpr size_t kNumericWidth = 20;

char32_t UpperCase(char32_t c)
{
    if (c >= U'a' && c <= U'z')
        return c - 0x20;
    // Everything from here up to the micro sign has no case mapping or is already upper case.
    if (c < 0xB5)
        return c;
    if (c == 0xB5) // micro sign
        return 0x39C;
    // Latin-1 lower-case letters sit 0x20 above their capitals; 0xF7, the division sign, has none.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 0x20;
    if (c == 0xFF)
        return 0x178;
    // Latin Extended-A: mostly pairs of upper (even) and lower (odd) case,
    // with two runs where the upper case letter is the odd one.
    if (c >= 0x100 && c <= 0x17F)
    {
        if (c == 0x131) // dotless i
            return U'I';
        if (c == 0x17F) // long s
            return U'S';
        // For 0x101 (odd, outside the runs) the result is 0x100; for 0x13A (even, inside the run
        // 0x139 to 0x148) it is 0x139.
        const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        // These three have no single upper-case partner in this block, so they stay as they are.
        if (c == 0x130 || c == 0x138 || c == 0x149)
            return c;
        return ((c & 1) == 0) == oddUpper ? c - 1 : c;
    }
    // Greek, with the accented vowels of the monotonic script.
    if (c >= 0x3AC && c <= 0x3CE)
    {
        if (c == 0x3AC)
            return 0x386;
        // 0x3AD to 0x3AF map to 0x388 to 0x38A.
        if (c <= 0x3AF)
            return c - 0x25;
        if (c == 0x3B0)
            return c;
        // Plain subtraction would give 0x3A2, which is unassigned, so final sigma maps to the
        // capital sigma.
        if (c == 0x3C2) // final sigma
            return 0x3A3;
        if (c <= 0x3CB)
            return c - 0x20;
        if (c == 0x3CC)
            return 0x38C;
        // Only 0x3CD and 0x3CE reach here, mapping to 0x38E and 0x38F.
        return c - 0x3F;
    }
    // Cyrillic.
    if (c >= 0x430 && c <= 0x44F)
        return c - 0x20;
    // The second Cyrillic row, 0x450 to 0x45F, has its capitals 0x50 lower, at 0x400 to 0x40F.
    if (c >= 0x450 && c <= 0x45F)
        return c - 0x50;
    return c;
}

void AppendUtf8(std::string& out, char32_t c)
{
    // Standard UTF-8 encoding of one code point in one to four bytes.
    if (c < 0x80)
    {
        out += static_cast<char>(c);
    }
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
} // namespace

SortRule SortRuleOf(int column)
{
    // Every other column number, including ones not listed in ChannelColumn, gets the numeric
    // rule.
    return column == ChannelColumn::Name || column == ChannelColumn::Satellite ? SortRule::Text
                                                                               : SortRule::Numeric;
}

std::string UpperCaseUtf8(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();)
    {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80)
        {
            out += static_cast<char>(lead >= 'a' && lead <= 'z' ? lead - 0x20 : lead);
            ++i;
            continue;
        }
        // Only two- and three-byte letters have an upper case here; the
        // names are valid UTF-8 (decoded lossily on reading).
        const size_t wanted = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // A sequence cut off by the end of the text is taken only as far as the text goes, and so
        // stays invalid.
        const size_t length = std::min(wanted, utf8.size() - i);
        // Keeps the payload bits of the lead byte: 0x1F for two-byte, 0x0F for three-byte, 0x07
        // for four-byte sequences.
        char32_t c = lead & (0xFF >> (wanted + 1));
        bool valid = length == wanted && wanted > 1;
        for (size_t k = 1; k < length; ++k)
        {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            valid = valid && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        // Valid sequences are re-encoded after UpperCase, which leaves four-byte characters
        // unchanged; invalid bytes are copied as they were.
        if (valid)
            AppendUtf8(out, UpperCase(c));
        else
            out.append(utf8, i, length);
        i += length;
    }
    return out;
}

std::string TextSortKey(const std::string& utf8)
{
    return UpperCaseUtf8(utf8);
}

std::string NumericSortKey(const std::string& utf8)
{
    // Padding counts characters, so "9" becomes nineteen zeros and "9", "10" eighteen zeros and
    // "10", and byte comparison puts 9 first.
    const size_t length = Utf8Length(utf8);
    if (length >= kNumericWidth)
        return utf8;
    return std::string(kNumericWidth - length, '0') + utf8;
}

std::string SortKey(const std::string& utf8, SortRule rule)
{
    return rule == SortRule::Text ? TextSortKey(utf8) : NumericSortKey(utf8);
}
