// Matches channel list rows to the channels of a database and plans the change.
#include "database/ChannelMatch.h"

#include "database/ChannelDatabase.h"
#include "database/CsvReader.h"
#include "database/ListText.h"

#include <algorithm>
#include <unordered_map>

namespace
{
// Candidates of one key in table order; `next` skips those already taken,
// so that walking them stays linear over all rows.
struct CBucket
{
    // Database indices of the channels sharing one key, in table order.
    std::vector<int> services;
    // Index of the first entry that may still be free. Entries before it are all taken, and since
    // `taken` only grows, they never come free again.
    size_t next = 0;
};

using CIndex = std::unordered_map<uint64_t, CBucket>;

// Bit 63 is set for TV and clear for radio, so the two lists never share a key.
uint64_t ListPart(int listKind)
{
    return static_cast<uint64_t>(listKind == kTvList ? 1 : 0) << 63;
}

// Bit 63 holds the list, bits 32..47 the ONID, 16..31 the TSID and 0..15 the SID. For example, TV
// with ONID 1, TSID 2 and SID 3 gives (1<<63)|(1<<32)|(2<<16)|3.
uint64_t IdsKey(int listKind, uint16_t onid, uint16_t tsid, uint16_t sid)
{
    return ListPart(listKind) | (static_cast<uint64_t>(onid) << 32) |
           (static_cast<uint64_t>(tsid) << 16) | sid;
}

// Transponder keys take 44 bits; the SID goes above them.
uint64_t TransponderSidKey(int listKind, uint64_t transponder, uint16_t sid)
{
    // The SID goes in bits 44..59, leaving bits 60..62 free; CheckDoubleRows uses bit 62.
    return ListPart(listKind) | (static_cast<uint64_t>(sid) << 44) | transponder;
}

// Indexes the used channels once, by ids, by transponder and SID, and by name. All three indexes
// share `taken`, so a channel matched in one pass is gone for every later pass and every later
// row.
class CMatcher
{
  public:
    explicit CMatcher(const CChannelDatabase& db)
        : taken(static_cast<size_t>(db.services.GetCount()), 0)
    {
        const int count = db.services.GetCount();
        keys.resize(static_cast<size_t>(count), 0);
        hasKey.resize(static_cast<size_t>(count), 0);
        for (int i = 0; i < count; ++i)
        {
            const CServiceData& s = db.services[i];
            if (!s.IsUsed())
                continue;
            uint64_t tp = 0;
            // A channel without a usable transponder still gets a name entry but stays out of both
            // id indexes. Its `hasKey` stays 0, so it can never be a preferred candidate.
            if (ServiceTransponderKey(db, s, tp))
            {
                keys[static_cast<size_t>(i)] = tp;
                hasKey[static_cast<size_t>(i)] = 1;
                bySid[TransponderSidKey(s.listKind, tp, s.serviceId())].services.push_back(i);
                const CTransponderData& t = db.transponders[s.TransponderIndex()];
                // Transponders that carry no stream ids (0 and 0) name no stream.
                if (t.originNetworkId() != 0 || t.transportStreamId() != 0)
                    byIds[IdsKey(s.listKind, t.originNetworkId(), t.transportStreamId(),
                                 s.serviceId())]
                        .services.push_back(i);
            }
            const std::string name = ServiceNameBytes(s);
            if (!name.empty())
                byName[ListPart(s.listKind) ? name + '\1' : name + '\0'].services.push_back(i);
        }
    }

    // Services holding this (list, transponder, SID), for the double-row check.
    size_t CountBySid(int listKind, uint64_t transponder, uint16_t sid) const
    {
        const auto found = bySid.find(TransponderSidKey(listKind, transponder, sid));
        return found == bySid.end() ? 0 : found->second.services.size();
    }

    // A row without a list column tries TV first, then radio. The ids pass needs SID, ONID and
    // TSID, with ONID and TSID not both 0, matching how the index was built. The row's transponder
    // only steers the choice within the bucket; it is not required.
    int Match(const CListRow& row, CChannelPlan::MatchKind kind)
    {
        for (const int list : {kTvList, kRadioList})
        {
            if (row.listKind && *row.listKind != list)
                continue;
            int found = -1;
            if (kind == CChannelPlan::kByIds && row.sid && row.onid && row.tsid &&
                (*row.onid || *row.tsid))
                found =
                    TakeFrom(byIds, IdsKey(list, *row.onid, *row.tsid, *row.sid), row.transponder);
            else if (kind == CChannelPlan::kByTransponderAndSid && row.sid && row.transponder)
                found = TakeFrom(bySid, TransponderSidKey(list, *row.transponder, *row.sid), {});
            else if (kind == CChannelPlan::kByName && row.name && !row.name->empty())
                found = TakeFromName(*row.name + (list == kTvList ? '\1' : '\0'));
            if (found >= 0)
                return found;
        }
        return -1;
    }

  private:
    int TakeFrom(CIndex& index, uint64_t key, std::optional<uint64_t> preferred)
    {
        const auto found = index.find(key);
        return found == index.end() ? -1 : Take(found->second, preferred);
    }
    int TakeFromName(const std::string& key)
    {
        const auto found = byName.find(key);
        return found == byName.end() ? -1 : Take(found->second, {});
    }
    // The first candidate not taken yet; with `preferred`, the first one on
    // that transponder when there is one.
    int Take(CBucket& b, std::optional<uint64_t> preferred)
    {
        // Skipped entries are passed for good, which keeps repeated lookups in one bucket linear
        // over the whole plan.
        while (b.next < b.services.size() && taken[static_cast<size_t>(b.services[b.next])])
            ++b.next;
        if (b.next >= b.services.size())
            return -1;
        int chosen = b.services[b.next];
        // The preference scan runs only when at least two entries remain from `next` on. It does
        // not move `next`, so a passed-over earlier candidate stays free. For example, with bucket
        // [3,7,9], 3 taken and 9 on the preferred transponder, 9 is chosen, `next` points at 7,
        // and 7 is still free.
        if (preferred && b.services.size() - b.next > 1)
        {
            for (size_t i = b.next; i < b.services.size(); ++i)
            {
                const size_t s = static_cast<size_t>(b.services[i]);
                if (!taken[s] && hasKey[s] && keys[s] == *preferred)
                {
                    chosen = b.services[i];
                    break;
                }
            }
        }
        taken[static_cast<size_t>(chosen)] = 1;
        return chosen;
    }

    // One flag per database service index, set when a row has claimed that channel.
    std::vector<char> taken;
    // The transponder key of each service, valid only where `hasKey` is 1.
    std::vector<uint64_t> keys;
    std::vector<char> hasKey;
    CIndex byIds;
    CIndex bySid;
    std::unordered_map<std::string, CBucket> byName;
};

// Counts rows for each (list, transponder, SID). Rows without a list column are counted apart,
// under bit 62, and compared against the TV and radio channels together. At least one row per key
// is always allowed, so a row for a channel the database lacks is left to show as unmatched rather
// than refused here.
void CheckDoubleRows(const std::vector<CListRow>& rows, const CMatcher& matcher)
{
    std::unordered_map<uint64_t, size_t> seen;
    for (const CListRow& row : rows)
    {
        if (!row.sid || !row.transponder)
            continue;
        const int list = row.listKind.value_or(kTvList);
        const size_t count = ++seen[TransponderSidKey(list, *row.transponder, *row.sid) |
                                    (row.listKind ? 0 : (1ull << 62))];
        size_t held = matcher.CountBySid(list, *row.transponder, *row.sid);
        if (!row.listKind)
            held += matcher.CountBySid(kRadioList, *row.transponder, *row.sid);
        if (count > std::max<size_t>(held, 1))
            throw CChannelListError(row.line,
                                    "SID " + std::to_string(*row.sid) +
                                        " on this transponder stands on more rows than the "
                                        "database has such channels");
    }
}
} // namespace

// Returns false and leaves `key` untouched when the index names no transponder or an unused one.
bool ServiceTransponderKey(const CChannelDatabase& db, const CServiceData& service, uint64_t& key)
{
    const CTransponderData* t = db.transponders.GetAt(service.TransponderIndex());
    if (!t || !t->IsUsed())
        return false;
    key = TransponderKey(PositionKey(t->satPosition()), t->frequency(), t->vertical(),
                         t->symbolRate());
    return true;
}

CChannelPlan PlanChannelList(const CChannelDatabase& db, const std::vector<CListRow>& rows,
                             const CPlanOptions& options)
{
    // Building the matcher first is needed, since the double-row check reads its SID index.
    CMatcher matcher(db);
    if (options.refuseDoubleRows)
        CheckDoubleRows(rows, matcher);

    CChannelPlan plan;
    plan.rows = static_cast<int>(rows.size());
    std::vector<int> matched(rows.size(), -1);
    // Each pass goes over all rows still unmatched before the next, weaker pass starts. This means
    // an ids match on a late row wins over a name match on an early row for the same channel.
    for (const CChannelPlan::MatchKind kind :
         {CChannelPlan::kByIds, CChannelPlan::kByTransponderAndSid, CChannelPlan::kByName})
    {
        for (size_t r = 0; r < rows.size(); ++r)
        {
            if (matched[r] >= 0)
                continue;
            matched[r] = matcher.Match(rows[r], kind);
            if (matched[r] >= 0)
                ++plan.matchedBy[kind];
        }
    }

    std::vector<char> mentioned(static_cast<size_t>(db.services.GetCount()), 0);
    std::array<std::vector<size_t>, 2> matchedRows;
    for (size_t r = 0; r < rows.size(); ++r)
    {
        if (matched[r] < 0)
        {
            plan.unmatched.push_back(
                {rows[r].origin, rows[r].name.value_or(std::string()), rows[r].sid.value_or(0)});
            continue;
        }
        const CServiceData& s = db.services[matched[r]];
        mentioned[static_cast<size_t>(matched[r])] = 1;
        // Rows are grouped by the matched channel's own list, not by the row's list column.
        matchedRows[s.listKind == kTvList ? 1 : 0].push_back(r);

        if (options.names && rows[r].name && !rows[r].name->empty())
        {
            // The rename is tried on a copy and compared on the stored bytes, so a name that would
            // store exactly as now plans no rename.
            CServiceData renamed = s;
            SetServiceNameBytes(renamed, *rows[r].name);
            if (renamed.bytes != s.bytes)
                plan.renames.push_back(
                    {&s, rows[r].origin, ServiceNameBytes(s), ServiceNameBytes(renamed)});
        }
        if (options.favourites)
        {
            // The low four bits are FAV 1 to FAV 4, with bit n for list n+1. A row with fav2 set
            // to X and fav1 empty turns before 0b0101 into after 0b0110.
            const uint8_t before = s.favourites() & 0x0F;
            uint8_t after = before;
            for (int n = 0; n < 4; ++n)
            {
                if (rows[r].favourites[static_cast<size_t>(n)])
                    after = static_cast<uint8_t>(*rows[r].favourites[static_cast<size_t>(n)]
                                                     ? after | (1 << n)
                                                     : after & ~(1 << n));
            }
            if (after != before)
                plan.favouriteChanges.push_back({&s, rows[r].origin, before, after});
        }
    }

    for (const int list : {kTvList, kRadioList})
    {
        std::vector<size_t>& listRows = matchedRows[static_cast<size_t>(list)];
        // The number column orders the rows when every row has one (a list
        // renumbered in a spreadsheet); otherwise the rows' order does.
        const bool numbered = std::all_of(listRows.begin(), listRows.end(),
                                          [&](size_t r) { return rows[r].number.has_value(); });
        // A stable sort keeps equal numbers in file order.
        if (numbered)
            std::stable_sort(listRows.begin(), listRows.end(),
                             [&](size_t a, size_t b) { return *rows[a].number < *rows[b].number; });
        std::vector<const CServiceData*>& order = plan.order[static_cast<size_t>(list)];
        for (const size_t r : listRows)
            order.push_back(&db.services[matched[r]]);
        // `present` is the list's current order of used channels. Unmentioned ones go after the
        // matched ones in table order, so `order` holds every used channel of the list exactly
        // once.
        std::vector<const CServiceData*> present;
        for (int i = 0; i < db.services.GetCount(); ++i)
        {
            const CServiceData& s = db.services[i];
            if (s.listKind != list || !s.IsUsed())
                continue;
            present.push_back(&s);
            if (!mentioned[static_cast<size_t>(i)])
            {
                order.push_back(&s);
                plan.unmentioned[static_cast<size_t>(list)].push_back(&s);
            }
        }
        int moved = 0;
        // Counts places whose channel differs. With present A B C and order B A C, moved is 2.
        for (size_t i = 0; i < present.size(); ++i)
            moved += present[i] != order[i];
        plan.moved[static_cast<size_t>(list)] = moved;
        plan.orderChanged[static_cast<size_t>(list)] = moved > 0;
    }
    return plan;
}
