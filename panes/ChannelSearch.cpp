// The channel search's result rows.
#include "panes/ChannelSearch.h"

#include "database/ChannelCells.h"
#include "database/ChannelDatabase.h"
#include "database/DisplayText.h"
#include "database/RecordText.h"
#include "database/Utf8.h"

#include <algorithm>
#include <string>

namespace
{
// Lower case of the capitals the receiver's channel names use: Latin-1,
// Latin Extended-A, Greek and Cyrillic. The C library's mapping follows
// the locale the program happens to run in; names must not.
uint32_t FoldCodePoint(uint32_t c)
{
    // ASCII capitals move up by 32 ('A' 0x41 becomes 'a' 0x61); all other ASCII stays as it is.
    if (c < 0x80)
        return c >= 'A' && c <= 'Z' ? c + 32 : c;
    // Latin-1 capitals 0xC0 to 0xDE sit 32 below their small letters; 0xD7, the multiplication
    // sign, stays.
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 32;
    // In Latin Extended-A most capitals are even with the small letter one above, so 0x100 becomes
    // 0x101. The two ranges below use odd capitals, so 0x139 becomes 0x13A, and the code points
    // checked first are mapped one by one.
    if (c >= 0x100 && c <= 0x17F)
    {
        if (c == 0x130)
            return 'i';
        if (c == 0x178)
            return 0xFF;
        if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E))
            return (c & 1) ? c + 1 : c;
        if (c == 0x131 || c == 0x138 || c == 0x149 || c == 0x17F)
            return c;
        return (c & 1) ? c : c + 1;
    }
    // Greek capitals with tonos map one by one; the plain capitals 0x391 to 0x3AB move up by 32
    // (0x3A3 becomes 0x3C3), skipping 0x3A2.
    if (c >= 0x386 && c <= 0x3AB)
    {
        if (c == 0x386)
            return 0x3AC;
        if (c >= 0x388 && c <= 0x38A)
            return c + 37;
        if (c == 0x38C)
            return 0x3CC;
        if (c == 0x38E || c == 0x38F)
            return c + 63;
        if (c >= 0x391 && c != 0x3A2)
            return c + 32;
        return c;
    }
    // Final sigma folds onto sigma, so names that end in either form match.
    if (c == 0x3C2)
        return 0x3C3;
    // Cyrillic 0x400 to 0x40F lie 80 below their small letters, and 0x410 to 0x42F lie 32 below.
    if (c >= 0x400 && c <= 0x40F)
        return c + 80;
    if (c >= 0x410 && c <= 0x42F)
        return c + 32;
    return c;
}

void Append(std::string& out, uint32_t cp)
{
    // Writes a code point below 0x10000 as UTF-8 in one to three bytes; FoldCase passes only such
    // values. Example: 0x3C3 gives 0xCF 0x83.
    if (cp < 0x80)
    {
        out += static_cast<char>(cp);
    }
    else if (cp < 0x800)
    {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string SatelliteCell(const CChannelDatabase& db, const CServiceData& service)
{
    return ChannelCellText(db, service, ChannelColumn::Satellite, 0);
}
} // namespace

std::string FoldCase(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // The bytes are read as unsigned so that comparisons with 0x80 and above work where char is
    // signed.
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    for (size_t i = 0; i < size;)
    {
        const unsigned char b = p[i];
        if (b < 0x80)
        {
            out += static_cast<char>(b >= 'A' && b <= 'Z' ? b + 32 : b);
            ++i;
            continue;
        }
        // Only two- and three-byte sequences hold letters folded here;
        // everything else is copied as it is.
        if ((b & 0xE0) == 0xC0 && i + 1 < size)
        {
            // The continuation bits are taken without checking them, since the input must be valid
            // UTF-8. The folded letter may change length: 0x130 (two bytes) becomes 'i' (one
            // byte).
            Append(out, FoldCodePoint(((b & 0x1Fu) << 6) | (p[i + 1] & 0x3Fu)));
            i += 2;
            continue;
        }
        if ((b & 0xF0) == 0xE0 && i + 2 < size)
        {
            // A lead byte with too few bytes left after it falls through and is copied.
            Append(out, FoldCodePoint(((b & 0x0Fu) << 12) | ((p[i + 1] & 0x3Fu) << 6) | (p[i + 2] & 0x3Fu)));
            i += 3;
            continue;
        }
        // Four-byte leads, stray continuation bytes and cut-off sequences pass through byte for
        // byte.
        out += static_cast<char>(b);
        ++i;
    }
    return out;
}

void CChannelSearch::Clear()
{
    rows.clear();
}

void CChannelSearch::Search(const CChannelDatabase& db, const std::string& text, int kind,
                            bool channelPositions)
{
    rows.clear();
    // The minimum counts characters, not bytes, so two Cyrillic letters (four bytes) start a
    // search and one letter does not.
    if (Utf8Length(text) < kMinimumLength)
        return;
    const std::string wanted = FoldCase(text);
    // Any kind other than the radio list selects every non-radio service.
    const bool tv = kind != kRadioList;
    // index counts every service in the table, and ordinal counts only the used services of the
    // wanted list; both start at 1. Example: an unused entry, then a radio service, then a TV
    // service gives that TV service index 3 and ordinal 1.
    int index = 0;
    int ordinal = 0;
    for (const CServiceData* s : db.services)
    {
        ++index;
        if (!s->IsUsed() || (s->listKind != kRadioList) != tv)
            continue;
        ++ordinal;
        // Both sides are folded, so "news" finds "NEWS 24".
        if (FoldCase(ServiceName(*s)).find(wanted) != std::string::npos)
            rows.push_back({s, channelPositions ? ordinal : index});
    }
}

const CServiceData* CChannelSearch::Service(int row) const
{
    // Any row outside 0..Count()-1, negative ones included, gives null; CellText relies on this
    // before indexing rows.
    return row >= 0 && row < Count() ? rows[static_cast<size_t>(row)].service : nullptr;
}

std::string CChannelSearch::CellText(const CChannelDatabase& db, int row, int column) const
{
    const CServiceData* s = Service(row);
    if (!s)
        return std::string();
    switch (column)
    {
    case kColNumber:
        return std::to_string(rows[static_cast<size_t>(row)].number);
    case kColName:
        return DisplayText(ServiceName(*s));
    case kColListKind:
        return ListKindName(*s);
    case kColSatellite:
        return SatelliteCell(db, *s);
    default:
        return std::string();
    }
}

void CChannelSearch::Sort(const CChannelDatabase& db, int column, bool ascending)
{
    // Numbers sort numerically; stable_sort keeps equal numbers in their current order.
    if (column == kColNumber)
    {
        std::stable_sort(rows.begin(), rows.end(), [ascending](const CSearchRow& a, const CSearchRow& b) {
            return ascending ? a.number < b.number : b.number < a.number;
        });
        return;
    }
    // A negative or unknown column leaves the rows as they are.
    if (column < kColName || column >= kColumnCount)
        return;
    // The keys once per row, not once per comparison.
    std::vector<std::pair<std::string, CSearchRow>> keyed;
    keyed.reserve(rows.size());
    for (int row = 0; row < Count(); ++row)
        keyed.emplace_back(FoldCase(CellText(db, row, column)), rows[static_cast<size_t>(row)]);
    std::stable_sort(keyed.begin(), keyed.end(), [ascending](const auto& a, const auto& b) {
        return ascending ? a.first < b.first : b.first < a.first;
    });
    // The sorted rows are written back over rows, which has the same length.
    for (size_t i = 0; i < keyed.size(); ++i)
        rows[i] = keyed[i].second;
}
