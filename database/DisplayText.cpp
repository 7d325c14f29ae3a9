// The one form in which windows and printouts show a stored name.
#include "database/DisplayText.h"

#include <cstdint>

namespace
{
// UTF-8 of U+2400 + c for c in 0..0x21 (0x21 is the picture of DEL).
void AppendPicture(std::string& out, unsigned c)
{
    const uint32_t cp = 0x2400 + c;
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
}

constexpr const char kReplacement[] = "\xEF\xBF\xBD";
} // namespace

std::string DisplayText(const std::string& utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size(); ++i)
    {
        const auto b = static_cast<unsigned char>(utf8[i]);
        if (b < 0x20)
        {
            AppendPicture(out, b);
            continue;
        }
        if (b == 0x7F)
        {
            AppendPicture(out, 0x21);
            continue;
        }
        const auto next = i + 1 < utf8.size() ? static_cast<unsigned char>(utf8[i + 1]) : 0u;
        // U+0080..U+009F are C2 80..C2 9F.
        if (b == 0xC2 && next >= 0x80 && next <= 0x9F)
        {
            out += kReplacement;
            ++i;
            continue;
        }
        // U+2028 and U+2029 (E2 80 A8, E2 80 A9) break lines in the toolkit's text layout.
        if (b == 0xE2 && next == 0x80 && i + 2 < utf8.size() &&
            (utf8[i + 2] == '\xA8' || utf8[i + 2] == '\xA9'))
        {
            out += kReplacement;
            i += 2;
            continue;
        }
        out += static_cast<char>(b);
    }
    return out;
}
