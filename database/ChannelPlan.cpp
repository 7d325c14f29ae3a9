// What taking over a channel list changes: its summary and applying it.
#include "database/ChannelPlan.h"

#include "database/ChannelDatabase.h"
#include "database/ListText.h"
#include "database/RecordText.h"

#include <stdexcept>
#include <unordered_map>

namespace
{
const char* ListWord(int listKind)
{
    return listKind == kTvList ? "TV" : "radio";
}

// Escaped and put in double quotes for one summary line.
std::string Name(const std::string& raw)
{
    return "\"" + EscapeListText(raw) + "\"";
}

// For example, bits 0b0101 give "FAV 1, FAV 3", and 0 gives "none".
std::string FavouriteText(uint8_t bits)
{
    std::string text;
    for (int n = 0; n < 4; ++n)
    {
        if (bits & (1 << n))
            text += (text.empty() ? "FAV " : ", FAV ") + std::to_string(n + 1);
    }
    return text.empty() ? "none" : text;
}
} // namespace

// Unmatched rows and unmentioned channels alone do not make a plan non-empty.
bool CChannelPlan::IsEmpty() const
{
    return !orderChanged[0] && !orderChanged[1] && renames.empty() && favouriteChanges.empty();
}

void CChannelPlan::WriteSummary(const CChannelDatabase& db, std::ostream& out) const
{
    // Present places, to say where each channel stands and goes.
    std::unordered_map<const CServiceData*, int> place;
    std::array<int, 2> counts{};
    for (const CServiceData* s : db.services)
    {
        if (s->IsUsed())
            place.emplace(s, ++counts[s->listKind == kTvList ? 1 : 0]);
    }
    auto label = [&](const CServiceData* s)
    {
        // A service with no present place, an unused one, is labelled with place 0.
        const auto found = place.find(s);
        return std::string(ListWord(s->listKind)) + " " +
               std::to_string(found == place.end() ? 0 : found->second);
    };

    out << "rows: " << rows << "; matched: " << Matched() << " (by ONID, TSID and SID "
        << matchedBy[kByIds] << ", by SID on the transponder " << matchedBy[kByTransponderAndSid]
        << ", by name " << matchedBy[kByName] << "); unmatched: " << unmatched.size() << '\n';
    for (const int list : {kTvList, kRadioList})
    {
        const size_t i = static_cast<size_t>(list);
        out << ListWord(list) << " list: ";
        if (orderChanged[i])
            out << moved[i] << " of " << order[i].size() << " channels change their place";
        else
            out << "order unchanged";
        out << "; " << unmentioned[i].size() << " not in the list follow the matched ones\n";
    }
    out << "renamed: " << renames.size() << "; favourites changed: " << favouriteChanges.size()
        << '\n';
    if (IsEmpty())
        out << "nothing changes\n";

    for (const Unmatched& u : unmatched)
        out << "unmatched " << u.origin << ": " << Name(u.name)
            << (u.sid ? " SID " + std::to_string(u.sid) : "") << '\n';
    for (const int list : {kTvList, kRadioList})
    {
        const size_t i = static_cast<size_t>(list);
        if (!orderChanged[i])
            continue;
        for (size_t n = 0; n < order[i].size(); ++n)
        {
            const CServiceData* s = order[i][n];
            const std::string from = label(s);
            const std::string to = std::string(ListWord(list)) + " " + std::to_string(n + 1);
            // Only channels whose place number actually changes are listed.
            if (from != to)
                out << "moved " << from << " -> " << to << ": " << Name(ServiceNameBytes(*s))
                    << '\n';
        }
    }
    for (const int list : {kTvList, kRadioList})
    {
        for (const CServiceData* s : unmentioned[static_cast<size_t>(list)])
            out << "not in the list " << label(s) << ": " << Name(ServiceNameBytes(*s)) << '\n';
    }
    for (const Rename& r : renames)
        out << "renamed " << label(r.service) << " (" << r.origin << "): " << Name(r.before)
            << " -> " << Name(r.after) << '\n';
    for (const FavouriteChange& f : favouriteChanges)
        out << "favourites " << label(f.service) << " " << Name(ServiceNameBytes(*f.service))
            << " (" << f.origin << "): " << FavouriteText(f.before) << " -> "
            << FavouriteText(f.after) << '\n';
}

// Reordering comes first, then names and favourites are changed through Writable on the planned
// service pointers.
void ApplyChannelPlan(CChannelDatabase& db, const CChannelPlan& plan)
{
    if (plan.orderChanged[0] || plan.orderChanged[1])
    {
        // Each list keeps its slots: its used channels in the planned order,
        // then its empty slots as they stand; the TV list stays in front.
        std::vector<CServiceData*> table;
        table.reserve(static_cast<size_t>(db.services.GetCount()));
        for (const int list : {kTvList, kRadioList})
        {
            const size_t i = static_cast<size_t>(list);
            std::vector<CServiceData*> empty;
            size_t used = 0;
            for (CServiceData* s : db.services)
            {
                if (s->listKind != list)
                    continue;
                // A list whose order stays is copied slot for slot, empty slots included, in its
                // present sequence.
                if (!plan.orderChanged[i])
                    table.push_back(s);
                else if (s->IsUsed())
                    ++used;
                else
                    empty.push_back(s);
            }
            if (!plan.orderChanged[i])
                continue;
            // A plan made for other tables is not forced on these.
            if (used != plan.order[i].size())
                throw std::logic_error("channel plan does not fit the database");
            for (const CServiceData* s : plan.order[i])
                table.push_back(db.services.Writable(s));
            table.insert(table.end(), empty.begin(), empty.end());
        }
        // A service in neither list is never placed, so the table comes out short and this throws,
        // also before anything changes.
        if (table.size() != static_cast<size_t>(db.services.GetCount()))
            throw std::logic_error("channel plan does not fit the database");
        db.services.SetOrder(std::move(table));
        db.services.RenumberServices();
    }
    for (const CChannelPlan::Rename& r : plan.renames)
        SetServiceNameBytes(*db.services.Writable(r.service), r.after);
    for (const CChannelPlan::FavouriteChange& f : plan.favouriteChanges)
    {
        CServiceData& s = *db.services.Writable(f.service);
        for (int n = 0; n < 4; ++n)
            SetFavourite(s, n + 1, (f.after & (1 << n)) != 0);
    }
}
