// The names of the safe save's temporary files: recognisable, and short
// enough for any target name.
#include "database/SafeFile.h"

namespace
{
const char kMark[] = ".q9750~";
constexpr size_t kRandomPart = 6;

// Cuts `text` to at most `size` bytes without splitting a UTF-8 sequence.
std::string CutUtf8(const std::string& text, size_t size)
{
    if (text.size() <= size)
        return text;
    size_t end = size;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}
} // namespace

std::string TempNamePrefix(const std::string& name, size_t maxName)
{
    const size_t fixed = 1 + (sizeof kMark - 1) + kRandomPart;
    const size_t room = maxName > fixed ? maxName - fixed : 0;
    return "." + CutUtf8(name, room) + kMark;
}

bool IsLeftoverOf(const std::string& entry, const std::string& name, size_t maxName)
{
    const std::string prefix = TempNamePrefix(name, maxName);
    return entry.size() == prefix.size() + kRandomPart && entry.compare(0, prefix.size(), prefix) == 0;
}
