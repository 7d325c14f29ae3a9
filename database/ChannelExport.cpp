// Writes the channels of a database as a CSV or TSV channel list.
#include "database/ChannelExport.h"

#include "database/ChannelDatabase.h"
#include "database/ListColumns.h"
#include "database/ListText.h"
#include "database/RecordText.h"

#include <array>
#include <unordered_map>

namespace
{
// Builds the whole file in `text`. The `atLineStart` flag decides whether a separator goes before
// the next field, so every row has to be closed with EndRow before the next one starts.
class CListWriter
{
  public:
    explicit CListWriter(ChannelListFormat format) : format(format)
    {
        // Spreadsheet programs take a CSV file for UTF-8 only with the mark.
        if (format == ChannelListFormat::csv)
            text = "\xEF\xBB\xBF";
    }

    void Field(const std::string& value)
    {
        // The separator goes before every field except the first of a line, so a row of n fields
        // holds n-1 separators and no trailing one.
        if (!atLineStart)
            text += format == ChannelListFormat::csv ? ',' : '\t';
        atLineStart = false;
        // Text fields arrive escaped, so no line break or tab is left in them.
        if (format == ChannelListFormat::csv && NeedsQuotes(value))
        {
            // This is RFC 4180 quoting: the field is wrapped in quotes and each inner quote is
            // doubled, so `say "hi"` is written as `"say ""hi"""`.
            text += '"';
            for (const char c : value)
            {
                if (c == '"')
                    text += '"';
                text += c;
            }
            text += '"';
        }
        else
            text += value;
    }
    // Decimal digits never contain a quote trigger, so numbers are always written bare.
    void Number(unsigned value) { Field(std::to_string(value)); }
    void EndRow()
    {
        // CSV rows end in CR LF and TSV rows end in LF alone.
        text += format == ChannelListFormat::csv ? "\r\n" : "\n";
        atLineStart = true;
    }

    std::string text;

  private:
    // An empty value stays unquoted, and TSV never quotes at all. In CSV, a comma, quote or
    // semicolon anywhere, or a blank at either end, wraps the field so that a reader keeps it as
    // it stands.
    static bool NeedsQuotes(const std::string& value)
    {
        if (value.empty())
            return false;
        return value.find_first_of(",\";") != std::string::npos || value.front() == ' ' ||
               value.back() == ' ';
    }

    ChannelListFormat format;
    bool atLineStart = true;
};

const char* Flag(bool on)
{
    return on ? "X" : "";
}

// Writes the fields in one fixed order, and that order has to line up with the column names
// WriteHeader takes from ListColumn. When a value is missing, an empty field takes its place so
// that later columns do not shift.
void WriteRow(CListWriter& w, const CChannelDatabase& db, const CServiceData& s, int ordinal)
{
    const CTransponderData* tp = db.transponders.GetAt(s.TransponderIndex());
    const CSatelliteData* sat = tp ? db.satellites.SatelliteOf(*tp) : nullptr;
    // The network reference counts from 1, and 0 means the channel has no network, so reference 3
    // reads network 2.
    const CNetworkData* network =
        s.networkRef() > 0 ? db.networks.GetAt(s.networkRef() - 1) : nullptr;
    w.Field(s.listKind == kTvList ? "TV" : "Radio");
    w.Number(static_cast<unsigned>(ordinal));
    w.Field(EscapeListText(ServiceNameBytes(s)));
    w.Field(sat ? EscapeListText(SatelliteNameBytes(*sat)) : std::string());
    if (tp)
    {
        // The E or W suffix gives the text that ParsePosition in the import reads back.
        w.Field(PositionValueText(tp->satPosition()) + (tp->westFlag() ? "W" : "E"));
        w.Number(tp->frequency());
        w.Field(tp->vertical() ? "V" : "H");
        w.Number(tp->symbolRate());
    }
    else
    {
        // Four empty fields stand for position, frequency, polarisation and symbol rate, keeping
        // SID and the columns after it aligned.
        for (int i = 0; i < 4; ++i)
            w.Field("");
    }
    w.Number(s.serviceId());
    if (tp)
    {
        w.Number(tp->transportStreamId());
        w.Number(tp->originNetworkId());
    }
    else
    {
        w.Field("");
        w.Field("");
    }
    w.Field(network ? EscapeListText(NetworkName(*network)) : std::string());
    w.Field(Flag(s.scrambled()));
    w.Field(Flag(s.marked()));
    // Favourite lists are numbered 0 to 3 here and come out as the columns fav1 to fav4.
    for (int n = 0; n < 4; ++n)
        w.Field(Flag(IsInFavourite(s, n)));
    w.EndRow();
}

void WriteHeader(CListWriter& w)
{
    for (int i = 0; i < kListColumnCount; ++i)
        w.Field(ListColumnName(static_cast<ListColumn>(i)));
    w.EndRow();
}
} // namespace

// Numbers each list from 1, counting only used channels in table order. These are the same place
// numbers that ExportChannels and the plan summary show. The reserve of 96 bytes per service is
// only a size guess and does not limit the output.
std::string ExportChannelList(const CChannelDatabase& db, ExportLists lists,
                              ChannelListFormat format)
{
    CListWriter w(format);
    w.text.reserve(static_cast<size_t>(db.services.GetCount()) * 96);
    WriteHeader(w);
    for (const int kind : {kTvList, kRadioList})
    {
        // Both lists run when `lists` is `both`. Otherwise the list the caller did not ask for is
        // skipped, but the TV list still comes first.
        if ((kind == kTvList && lists == ExportLists::radio) ||
            (kind == kRadioList && lists == ExportLists::tv))
            continue;
        int ordinal = 0;
        for (const CServiceData* s : db.services)
        {
            if (s->listKind == kind && s->IsUsed())
                WriteRow(w, db, *s, ++ordinal);
        }
    }
    return w.text;
}

std::string ExportChannels(const CChannelDatabase& db,
                           const std::vector<const CServiceData*>& services,
                           ChannelListFormat format)
{
    // Place numbers are counted over the whole database, not over the selection, so each row keeps
    // its real place in its own list. Index 1 counts TV channels and index 0 counts radio
    // channels. A given service that is unused or not in this database has no entry and is left
    // out.
    std::unordered_map<const CServiceData*, int> ordinals;
    std::array<int, 2> counts{};
    for (const CServiceData* s : db.services)
    {
        if (s->IsUsed())
            ordinals.emplace(s, ++counts[s->listKind == kTvList ? 1 : 0]);
    }
    CListWriter w(format);
    WriteHeader(w);
    for (const CServiceData* s : services)
    {
        const auto found = ordinals.find(s);
        if (found != ordinals.end())
            WriteRow(w, db, *s, found->second);
    }
    return w.text;
}
