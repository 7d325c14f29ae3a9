// Comparing two channel databases the way a user looks at them.
#include "database/ChangeReport.h"

#include "database/ChannelDatabase.h"
#include "database/DatabaseFile.h"
#include "database/RecordText.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <sstream>

namespace
{
// A channel is the same channel when its list, service id and transponder
// (position, frequency, plane) agree; its name and place may differ.
uint64_t TransponderKey(const CTransponderData& t)
{
    // The plane takes bit 0, the frequency starts at bit 1 and the masked position starts at bit
    // 17, so two transponders get one key when those three values agree; bits of satPosition
    // outside the mask do not count.
    return (static_cast<uint64_t>(t.satPosition() & 0x0BFF) << 17) |
           (static_cast<uint64_t>(t.frequency()) << 1) | (t.vertical() ? 1u : 0u);
}

// The list kind sits at bit 62 and the service id at bit 40, above the transponder key. A service
// whose transponder index lies outside the table gets 0 for the transponder part, so such services
// match each other only by list and service id.
uint64_t ChannelKey(const CChannelDatabase& db, const CServiceData& s)
{
    const CTransponderData* t = db.transponders.GetAt(s.TransponderIndex());
    const uint64_t transponder = t ? TransponderKey(*t) : 0;
    return (static_cast<uint64_t>(s.listKind) << 62) | (static_cast<uint64_t>(s.serviceId()) << 40) |
           transponder;
}

// One used service of a list, with its key for matching and its channel number.
struct CChannel
{
    uint64_t key;
    // 1-based position among all slots of the list, empty ones included.
    int slot;
    const CServiceData* service;
};

// Used services of one list in table order, each paired with its key and slot.
std::vector<CChannel> UsedChannels(const CChannelDatabase& db, int listKind)
{
    std::vector<CChannel> list;
    int slot = 0;
    for (const CServiceData* s : db.services)
    {
        if (s->listKind != listKind)
            continue;
        // The slot advances before the used check, so empty slots still take a number: a used
        // service after one empty TV slot and one used TV slot gets slot 3.
        ++slot;
        if (s->IsUsed())
            list.push_back({ChannelKey(db, *s), slot, s});
    }
    return list;
}

// FavouriteIndices gives 0-based lists, shown 1-based: indices {0, 2} give "FAV 1, FAV 3", and no
// lists give "none".
std::string FavouriteText(const CServiceData& s)
{
    std::string text;
    for (const int n : FavouriteIndices(s))
        text += (text.empty() ? "FAV " : ", FAV ") + std::to_string(n + 1);
    return text.empty() ? "none" : text;
}

// The bytes of a service that are not its identity, name, favourites or
// number.
bool OtherFieldsDiffer(const CServiceData& a, const CServiceData& b)
{
    for (size_t i = 0; i < CServiceData::kSize; ++i)
    {
        // Bytes 0 to 3, byte 10 and the name bytes from kNameOffset up to byte 75 are left out of
        // the comparison.
        const bool skipped = i < 4 || i == 10 || (i >= CServiceData::kNameOffset && i < 76);
        if (!skipped && a.bytes[i] != b.bytes[i])
            return true;
    }
    return false;
}

// Indices (into `seq`) of a longest increasing subsequence: the channels
// that kept their order; the others moved.
std::vector<bool> KeptOrder(const std::vector<int>& seq)
{
    // tails[k] holds the smallest last value of any strictly increasing run of length k+1 found so
    // far, tailIndex[k] its position in seq, and previous[i] the position before i in the run that
    // ends at i.
    std::vector<int> tails, tailIndex, previous(seq.size(), -1);
    for (size_t i = 0; i < seq.size(); ++i)
    {
        // lower_bound finds the first tail not below seq[i], so equal values never extend a run.
        const size_t at = static_cast<size_t>(std::lower_bound(tails.begin(), tails.end(), seq[i]) - tails.begin());
        if (at == tails.size())
        {
            tails.push_back(seq[i]);
            tailIndex.push_back(static_cast<int>(i));
        }
        else
        {
            tails[at] = seq[i];
            tailIndex[at] = static_cast<int>(i);
        }
        previous[i] = at > 0 ? tailIndex[at - 1] : -1;
    }
    std::vector<bool> kept(seq.size(), false);
    // Walks back from the end of the longest run. For seq {2, 0, 1, 3} the run is positions 1, 2,
    // 3, so only position 0 (value 2) counts as moved. An empty seq gives an empty result.
    for (int i = tailIndex.empty() ? -1 : tailIndex.back(); i >= 0; i = previous[static_cast<size_t>(i)])
        kept[static_cast<size_t>(i)] = true;
    return kept;
}

void CompareList(const CChannelDatabase& a, const CChannelDatabase& b, int listKind, CChangeReport& report)
{
    const std::vector<CChannel> before = UsedChannels(a, listKind);
    const std::vector<CChannel> after = UsedChannels(b, listKind);
    // The k-th channel of a key before is the k-th of that key after.
    std::map<uint64_t, std::vector<size_t>> unmatched;
    // Pushed from the last index down, so back() of each vector holds the smallest unmatched index
    // of that key.
    for (size_t i = before.size(); i-- > 0;)
        unmatched[before[i].key].push_back(i);
    std::vector<int> matchOf(after.size(), -1);
    std::vector<bool> beforeMatched(before.size(), false);
    // Each channel after takes the earliest unmatched channel before with its key; a key with more
    // channels after than before leaves the extra ones unmatched, and they count as added.
    for (size_t j = 0; j < after.size(); ++j)
    {
        auto it = unmatched.find(after[j].key);
        if (it == unmatched.end() || it->second.empty())
            continue;
        matchOf[j] = static_cast<int>(it->second.back());
        beforeMatched[it->second.back()] = true;
        it->second.pop_back();
    }

    // All deletions of a list go into the report before its additions and other changes.
    for (size_t i = 0; i < before.size(); ++i)
    {
        if (!beforeMatched[i])
            report.channels.push_back({CChannelChange::deleted, listKind, before[i].slot, 0,
                                       ServiceName(*before[i].service), "", ""});
    }
    // order holds, in the new order, the old index of each matched channel; common holds its index
    // in after.
    std::vector<int> order;
    std::vector<size_t> common;
    for (size_t j = 0; j < after.size(); ++j)
    {
        if (matchOf[j] < 0)
        {
            report.channels.push_back({CChannelChange::added, listKind, 0, after[j].slot,
                                       ServiceName(*after[j].service), "", ""});
            continue;
        }
        order.push_back(matchOf[j]);
        common.push_back(j);
    }
    // Matched channels outside the longest increasing run of old indices are reported as moved.
    // The channels in that run keep their relative order, even when their numbers shift.
    const std::vector<bool> kept = KeptOrder(order);
    for (size_t k = 0; k < common.size(); ++k)
    {
        const CChannel& now = after[common[k]];
        const CChannel& old = before[static_cast<size_t>(order[k])];
        const std::string name = ServiceName(*now.service);
        // One channel can give several entries: moved, renamed, favourites and changed are each
        // checked on their own.
        if (!kept[k])
            report.channels.push_back({CChannelChange::moved, listKind, old.slot, now.slot, name, "", ""});
        const std::string oldName = ServiceName(*old.service);
        if (oldName != name)
            report.channels.push_back({CChannelChange::renamed, listKind, old.slot, now.slot, name, oldName, name});
        if (old.service->favourites() != now.service->favourites())
            report.channels.push_back({CChannelChange::favourites, listKind, old.slot, now.slot, name,
                                       FavouriteText(*old.service), FavouriteText(*now.service)});
        if (OtherFieldsDiffer(*old.service, *now.service))
            report.channels.push_back({CChannelChange::changed, listKind, old.slot, now.slot, name, "", ""});
    }
}

std::string TransponderText(const CTransponderData& t)
{
    return PositionText(t.satPosition()) + TransponderLabel(t);
}

void CompareTransponders(const CChannelDatabase& a, const CChannelDatabase& b, CChangeReport& report)
{
    // Used transponders before, grouped by key, so several transponders with one key are matched
    // one for one.
    std::map<uint64_t, std::vector<const CTransponderData*>> left;
    for (const CTransponderData* t : a.transponders)
    {
        if (t->IsUsed())
            left[TransponderKey(*t)].push_back(t);
    }
    for (const CTransponderData* t : b.transponders)
    {
        if (!t->IsUsed())
            continue;
        auto it = left.find(TransponderKey(*t));
        // Unmatched ones after are added. Each match pops one transponder before; whatever stays
        // in the map was removed.
        if (it == left.end() || it->second.empty())
            report.transpondersAdded.push_back(TransponderText(*t));
        else
            it->second.pop_back();
    }
    // Removed transponders come out in key order, not in table order.
    for (const auto& entry : left)
    {
        for (const CTransponderData* t : entry.second)
            report.transpondersRemoved.push_back(TransponderText(*t));
    }
}

// Slots one table has beyond the other count as changed. For 5 slots against 3, one of the 3
// shared slots differing, the result is 3.
template <class Array> int SlotsDiffering(const Array& a, const Array& b)
{
    int n = std::abs(a.GetCount() - b.GetCount());
    for (int i = 0; i < std::min(a.GetCount(), b.GetCount()); ++i)
    {
        if (a[i].bytes != b[i].bytes)
            ++n;
    }
    return n;
}

const char* KindWord(CChannelChange::Kind kind)
{
    switch (kind)
    {
    case CChannelChange::added:
        return "added";
    case CChannelChange::deleted:
        return "deleted";
    case CChannelChange::moved:
        return "moved";
    case CChannelChange::renamed:
        return "renamed";
    case CChannelChange::favourites:
        return "favourites";
    case CChannelChange::changed:
        return "changed";
    }
    // Reached only for a value outside the enum.
    return "";
}

const char* ListWord(int listKind)
{
    // Any list kind other than kTvList is shown as radio.
    return listKind == kTvList ? "TV" : "radio";
}
} // namespace

int CChangeReport::Count(CChannelChange::Kind kind) const
{
    return static_cast<int>(
        std::count_if(channels.begin(), channels.end(), [kind](const CChannelChange& c) { return c.kind == kind; }));
}

// TV changes come first, then radio, then transponders; the satellite and network tables are only
// counted by slot.
CChangeReport CompareDatabases(const CChannelDatabase& before, const CChannelDatabase& after)
{
    CChangeReport report;
    CompareList(before, after, kTvList, report);
    CompareList(before, after, kRadioList, report);
    CompareTransponders(before, after, report);
    report.satellitesChanged = SlotsDiffering(before.satellites, after.satellites);
    report.networksChanged = SlotsDiffering(before.networks, after.networks);
    report.headersChanged = before.header.formatWord != after.header.formatWord ||
                            before.satellites.header != after.satellites.header ||
                            before.transponders.header != after.transponders.header ||
                            before.transponders.reserved != after.transponders.reserved ||
                            before.services.header != after.services.header;
    // Equal only when the format word matches and both databases build the same body bytes.
    report.bodiesEqual = before.header.formatWord == after.header.formatWord && BuildBody(before) == BuildBody(after);
    return report;
}

std::string ReportSummary(const CChangeReport& report)
{
    std::ostringstream text;
    // Zero counts are left out; the separator depends on whether anything was written, so the
    // first part has none.
    const auto part = [&text](int n, const std::string& what) {
        if (n == 0)
            return;
        text << (text.tellp() > 0 ? ", " : "") << n << ' ' << what;
    };
    const int added = report.Count(CChannelChange::added);
    part(added, added == 1 ? "channel added" : "channels added");
    // After an added count the noun is dropped: 3 added, 1 deleted and 2 moved give "3 channels
    // added, 1 deleted, 2 moved".
    part(report.Count(CChannelChange::deleted), added ? "deleted" : "channels deleted");
    part(report.Count(CChannelChange::moved), "moved");
    part(report.Count(CChannelChange::renamed), "renamed");
    part(report.Count(CChannelChange::favourites), "with other favourites");
    part(report.Count(CChannelChange::changed), "with other settings");
    part(static_cast<int>(report.transpondersAdded.size()), "transponders added");
    part(static_cast<int>(report.transpondersRemoved.size()), "transponders removed");
    part(report.satellitesChanged, "satellite slots changed");
    part(report.networksChanged, "provider slots changed");
    if (report.headersChanged)
        part(1, "table header changed");
    // Nothing written means every count was zero and no header changed; bodiesEqual still tells
    // whether the bytes differ.
    if (text.tellp() == 0)
        return report.bodiesEqual ? "no changes" : "no changes to the channels; other bytes differ";
    return text.str();
}

void WriteReportText(const CChangeReport& report, std::ostream& out)
{
    for (const CChannelChange& c : report.channels)
    {
        out << KindWord(c.kind) << ": " << ListWord(c.listKind) << ' ';
        // Added entries show only the new number, deleted entries and entries whose number stayed
        // the same only one number, all others "old -> new".
        if (c.kind == CChannelChange::added)
            out << c.after;
        else if (c.kind == CChannelChange::deleted || c.before == c.after)
            out << c.before;
        else
            out << c.before << " -> " << c.after;
        out << " \"" << c.name << '"';
        if (c.kind == CChannelChange::renamed)
            out << " (was \"" << c.was << "\")";
        else if (c.kind == CChannelChange::favourites)
            out << ": " << c.was << " -> " << c.now;
        out << '\n';
    }
    for (const std::string& t : report.transpondersAdded)
        out << "transponder added: " << t << '\n';
    for (const std::string& t : report.transpondersRemoved)
        out << "transponder removed: " << t << '\n';
    out << ReportSummary(report) << '\n';
}

void WriteReportTsv(const CChangeReport& report, std::ostream& out)
{
    // Tabs and line breaks inside a field become spaces so each row keeps seven columns.
    const auto field = [](const std::string& text) {
        std::string clean;
        for (const char c : text)
            clean += c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
        return clean;
    };
    out << "change\tlist\tbefore\tafter\tname\twas\tnow\n";
    for (const CChannelChange& c : report.channels)
        out << KindWord(c.kind) << '\t' << ListWord(c.listKind) << '\t' << c.before << '\t' << c.after << '\t'
            << field(c.name) << '\t' << field(c.was) << '\t' << field(c.now) << '\n';
    // Transponder rows leave list, before and after empty and put the transponder text in the name
    // column; the summary line is not written here.
    for (const std::string& t : report.transpondersAdded)
        out << "transponder added\t\t\t\t" << field(t) << "\t\t\n";
    for (const std::string& t : report.transpondersRemoved)
        out << "transponder removed\t\t\t\t" << field(t) << "\t\t\n";
}
