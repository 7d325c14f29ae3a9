// Reads a channel list file into rows.
#include "database/ChannelImport.h"

#include "database/ListColumns.h"
#include "database/ListText.h"
#include "database/Position.h"
#include "database/ServiceData.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace
{
// Strips only spaces and tabs, from both ends; a field that is all blanks becomes empty.
std::string Trimmed(const std::string& text)
{
    size_t first = 0;
    size_t last = text.size();
    while (first < last && (text[first] == ' ' || text[first] == '\t'))
        ++first;
    while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t'))
        --last;
    return text.substr(first, last - first);
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Used for error messages only: a value longer than 40 bytes is cut to 40 and given "...", then
// escaped and put in single quotes.
std::string Quoted(const std::string& text)
{
    return "'" + EscapeListText(text.size() > 40 ? text.substr(0, 40) + "..." : text) + "'";
}

// Reads one record through the header's column map, where `columns[c]` is the field index of
// column c, or -1 when the header lacks it. Every parse error goes through Fail, so it carries the
// record's line.
class CRowReader
{
  public:
    CRowReader(const CCsvRecord& record, const std::array<int, kListColumnCount>& columns)
        : record(record), columns(columns)
    {
    }

    // The trimmed field of a column; false when the column is missing or
    // the field empty.
    bool Get(ListColumn column, std::string& value) const
    {
        const int i = columns[static_cast<size_t>(column)];
        // A row shorter than the header counts as missing the column, just as a column absent from
        // the header does.
        if (i < 0 || static_cast<size_t>(i) >= record.fields.size())
            return false;
        value = Trimmed(record.fields[static_cast<size_t>(i)]);
        return !value.empty();
    }
    // This asks only about the header, so a column can be present here even when this row has no
    // field for it.
    bool Has(ListColumn column) const { return columns[static_cast<size_t>(column)] >= 0; }

    // Callers pass a value that Get has already found non-empty. The first character must be a
    // digit, which refuses the sign or leading blank that strtoul would accept. The whole string
    // has to be used, and the range is inclusive. For example, "007" gives 7, while "12a", "-1"
    // and "+5" fail. An overflowing value comes back as ULONG_MAX and fails the range check.
    unsigned Number(ListColumn column, const std::string& value, unsigned min, unsigned max) const
    {
        char* end = nullptr;
        const unsigned long n = std::strtoul(value.c_str(), &end, 10);
        if (!std::isdigit(static_cast<unsigned char>(value[0])) || *end != 0 || n < min || n > max)
            Fail(std::string(ListColumnName(column)) + " " + Quoted(value) +
                 " is not a number from " + std::to_string(min) + " to " + std::to_string(max));
        return static_cast<unsigned>(n);
    }

    [[noreturn]] void Fail(const std::string& message) const
    {
        throw CChannelListError(record.line, message);
    }

  private:
    const CCsvRecord& record;
    const std::array<int, kListColumnCount>& columns;
};

// "19.2E", "19.2 E", "19.2°E", "30.0W": the position identity key.
int ParsePosition(const CRowReader& r, const std::string& value)
{
    // Lower-casing lets "e" and "w" stand for either case. Every degree sign is removed before
    // trimming, so "19.2 °E" works the same as "19.2E".
    std::string text = Lower(value);
    const std::string degree = "\xC2\xB0";
    for (size_t p; (p = text.find(degree)) != std::string::npos;)
        text.erase(p, degree.size());
    text = Trimmed(text);
    const char side = text.empty() ? 0 : text.back();
    const std::string number = Trimmed(text.substr(0, text.empty() ? 0 : text.size() - 1));
    char* end = nullptr;
    const double degrees = number.empty() ? -1 : std::strtod(number.c_str(), &end);
    // The test `!(degrees > 0)` also refuses NaN, and zero or negative values fail as well.
    if ((side != 'e' && side != 'w') || number.empty() || *end != 0 || !(degrees > 0) ||
        degrees > 102.4)
        r.Fail("position " + Quoted(value) + " is not one like 19.2E or 30.0W");
    // Rounds to the nearest tenth, so 19.24 gives 192. "30.0W" gives 300 tenths, stored as 1024 -
    // 300 = 724.
    const int tenths = static_cast<int>(std::lround(degrees * 10));
    // West positions are stored as 102.4 degrees minus the shown value.
    const int stored = side == 'w' ? 1024 - tenths : tenths;
    // East 102.4 would store 1024 and West 102.4 would store 0, so both are refused. In practice
    // the usable range is 0.1 to 102.3 on each side.
    if (stored <= 0 || stored > 1023)
        r.Fail("position " + Quoted(value) + " is outside what the receiver stores");
    // Bit 0x800 marks a west position on top of the stored tenths, so 30.0W becomes 724 | 0x800.
    return PositionKey(static_cast<uint16_t>(stored | (side == 'w' ? 0x800 : 0)));
}

// Comparison ignores case. An empty cell never reaches here, because the caller treats it as
// false. Fail never returns, so there is no return at the end.
bool ParseFlag(const CRowReader& r, ListColumn column, const std::string& value)
{
    const std::string v = Lower(value);
    if (v == "x" || v == "1" || v == "yes" || v == "true")
        return true;
    if (v == "0" || v == "no" || v == "false" || v == "-")
        return false;
    r.Fail(std::string(ListColumnName(column)) + " " + Quoted(value) + " is neither X nor empty");
}

// Every column is optional. A column that is missing or empty leaves its row member unset, and the
// matcher and plan read that as "not given". The accepted ranges are number 1..99999, SID
// 1..65535, and TSID and ONID 0..65535.
CListRow ReadRow(const CCsvRecord& record, const std::array<int, kListColumnCount>& columns)
{
    CRowReader r(record, columns);
    CListRow row;
    row.origin = "line " + std::to_string(record.line);
    row.line = record.line;
    std::string v;
    if (r.Get(ListColumn::list, v))
    {
        const std::string kind = Lower(v);
        if (kind == "tv")
            row.listKind = kTvList;
        else if (kind == "radio")
            row.listKind = kRadioList;
        else
            r.Fail("list " + Quoted(v) + " is neither TV nor Radio");
    }
    if (r.Get(ListColumn::number, v))
        row.number = r.Number(ListColumn::number, v, 1, 99999);
    if (r.Has(ListColumn::name))
    {
        // A name is taken as it stands, blanks included: only escapes are undone.
        const int i = columns[static_cast<size_t>(ListColumn::name)];
        // A name column given in the header but missing from a short row still sets an empty name,
        // which is different from having no name column at all.
        if (static_cast<size_t>(i) < record.fields.size())
            row.name = UnescapeListText(record.fields[static_cast<size_t>(i)]);
        else
            row.name = std::string();
    }
    if (r.Get(ListColumn::sid, v))
        row.sid = static_cast<uint16_t>(r.Number(ListColumn::sid, v, 1, 65535));
    if (r.Get(ListColumn::tsid, v))
        row.tsid = static_cast<uint16_t>(r.Number(ListColumn::tsid, v, 0, 65535));
    if (r.Get(ListColumn::onid, v))
        row.onid = static_cast<uint16_t>(r.Number(ListColumn::onid, v, 0, 65535));

    std::string position, frequency, plane, symbolRate;
    const bool hasPosition = r.Get(ListColumn::position, position);
    const bool hasFrequency = r.Get(ListColumn::frequency, frequency);
    const bool hasPlane = r.Get(ListColumn::polarisation, plane);
    const bool hasRate = r.Get(ListColumn::symbolRate, symbolRate);
    // The transponder is parsed only when all four of its fields are filled. With any of the four
    // empty, none of them is checked and the row has no transponder key.
    if (hasPosition && hasFrequency && hasPlane && hasRate)
    {
        const int key = ParsePosition(r, position);
        const unsigned mhz = r.Number(ListColumn::frequency, frequency, 1, 65535);
        const std::string p = Lower(plane);
        if (p != "h" && p != "v")
            r.Fail("polarisation " + Quoted(plane) + " is neither H nor V");
        // A symbol rate of 0 is accepted, unlike the frequency, which must be at least 1.
        const unsigned rate = r.Number(ListColumn::symbolRate, symbolRate, 0, 65535);
        row.transponder =
            TransponderKey(key, static_cast<int>(mhz), p == "v", static_cast<int>(rate));
    }
    const ListColumn favs[4] = {ListColumn::fav1, ListColumn::fav2, ListColumn::fav3,
                                ListColumn::fav4};
    for (size_t n = 0; n < 4; ++n)
    {
        // When the column is absent, the favourite stays unset, and the plan then leaves that
        // list's bit as it is.
        if (!r.Has(favs[n]))
            continue;
        // An empty cell is "not in this list", as the export writes it.
        row.favourites[n] = r.Get(favs[n], v) ? ParseFlag(r, favs[n], v) : false;
    }
    return row;
}

} // namespace

std::vector<CListRow> ReadChannelList(const uint8_t* data, size_t size)
{
    // The size is checked before any parsing. The MiB figure in the message is the limit shifted
    // right by 20, which is 16.
    if (size > ChannelListLimits::kMaxFileSize)
        throw CChannelListError(1, "the file is larger than " +
                                       std::to_string(ChannelListLimits::kMaxFileSize >> 20) +
                                       " MiB; no channel list is that long");
    CCsvReader reader(data, size);
    CCsvRecord record;
    if (!reader.Next(record))
        throw CChannelListError(1, "the file is empty: a header row of column names is missing");

    std::array<int, kListColumnCount> columns;
    columns.fill(-1);
    bool anyKnown = false;
    // Unknown header names are skipped. Each known one records its field index, and a name seen
    // twice is an error.
    for (size_t i = 0; i < record.fields.size(); ++i)
    {
        const ListColumn column = ListColumnByName(record.fields[i]);
        if (column == ListColumn::count)
            continue;
        int& slot = columns[static_cast<size_t>(column)];
        if (slot >= 0)
            throw CChannelListError(record.line, std::string("the column ") +
                                                     ListColumnName(column) +
                                                     " stands twice in the header");
        slot = static_cast<int>(i);
        anyKnown = true;
    }
    if (!anyKnown)
        throw CChannelListError(record.line,
                                "no header row: the first line names no column such as "
                                "list, number, name or SID");
    // Without a name or SID column, none of the three match passes could ever find a channel, so
    // the file is refused up front.
    if (columns[static_cast<size_t>(ListColumn::name)] < 0 &&
        columns[static_cast<size_t>(ListColumn::sid)] < 0)
        throw CChannelListError(record.line,
                                "the header names neither a name nor an SID column, so "
                                "no row could be matched to a channel");

    std::vector<CListRow> rows;
    while (reader.Next(record))
    {
        // Blank lines (a spreadsheet's last line, say) are no rows.
        if (record.fields.size() == 1 && Trimmed(record.fields[0]).empty())
            continue;
        // Checked before adding the row, so exactly kMaxRows rows pass and the next one throws.
        if (rows.size() == ChannelListLimits::kMaxRows)
            throw CChannelListError(record.line,
                                    "more than " + std::to_string(ChannelListLimits::kMaxRows) +
                                        " rows; no channel database holds that many channels");
        rows.push_back(ReadRow(record, columns));
    }
    return rows;
}
