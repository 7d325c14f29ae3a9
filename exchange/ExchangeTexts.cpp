// How the exchange dialogs name channels, changes and findings.
#include "exchange/ExchangeTexts.h"

#include "database/ChannelDatabase.h"
#include "database/ChannelPlan.h"
#include "database/ListText.h"
#include "database/RecordText.h"
#include "database/Validate.h"
#include "languages/ExchangeIds.h"
#include "languages/Resources.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace
{
wxString ListName(int listKind)
{
    // Any list kind other than kTvList is named as the radio list.
    return ResourceString(listKind == kTvList ? kStringTvListName : kStringRadioListName);
}

// Between a value before and after a change.
wxString Arrow()
{
    return wxString::FromUTF8(" \xE2\x86\x92 ");
}

wxString FavouriteText(uint8_t bits)
{
    wxString text;
    // Bits 0 to 3 stand for FAV 1 to FAV 4; bits 0101 give "FAV 1, FAV 3", and no bit set gives
    // "-".
    for (int n = 0; n < 4; ++n)
    {
        if (bits & (1 << n))
            text += (text.empty() ? "" : ", ") + wxString::Format("FAV %d", n + 1);
    }
    return text.empty() ? wxString("-") : text;
}
} // namespace

wxString NameText(const std::string& raw)
{
    return wxString::FromUTF8(EscapeListText(raw));
}

wxString ChannelText(const CChannelDatabase&, const CServiceData& service, int place)
{
    // The database argument is unused; the text is the list name, the place and the escaped name,
    // with two spaces before the name.
    return wxString::Format("%s %d  %s", ListName(service.listKind), place,
                            NameText(ServiceNameBytes(service)));
}

wxArrayString ColumnTexts(int stringId)
{
    // The resource text holds the column headers separated by '|'; the '\0' escape turns escaping
    // off.
    return wxSplit(ResourceString(stringId), '|', '\0');
}

std::vector<wxString> PlanSummary(const CChannelPlan& plan)
{
    std::vector<wxString> lines;
    // The first line counts rows, matches, matches by each method and unmatched entries.
    lines.push_back(wxString::Format(
        ResourceString(IDS_PREVIEW_COUNTS), plan.rows, plan.Matched(),
        plan.matchedBy[CChannelPlan::kByIds], plan.matchedBy[CChannelPlan::kByTransponderAndSid],
        plan.matchedBy[CChannelPlan::kByName], static_cast<int>(plan.unmatched.size())));
    for (const int list : {kTvList, kRadioList})
    {
        const size_t i = static_cast<size_t>(list);
        // Each list gets either its moved and total counts with the unmentioned ones, or a line
        // saying its order stays.
        if (plan.orderChanged[i])
            lines.push_back(wxString::Format(ResourceString(IDS_PREVIEW_ORDER), ListName(list),
                                             plan.moved[i], static_cast<int>(plan.order[i].size()),
                                             static_cast<int>(plan.unmentioned[i].size())));
        else
            lines.push_back(
                wxString::Format(ResourceString(IDS_PREVIEW_ORDER_SAME), ListName(list)));
    }
    lines.push_back(wxString::Format(ResourceString(IDS_PREVIEW_CHANGES),
                                     static_cast<int>(plan.renames.size()),
                                     static_cast<int>(plan.favouriteChanges.size())));
    if (plan.IsEmpty())
        lines.push_back(ResourceString(IDS_PREVIEW_NOTHING));
    return lines;
}

std::vector<std::vector<wxString>> PlanRows(const CChannelDatabase& db, const CChannelPlan& plan)
{
    // Place is each used service's 1-based position within its own list, counted in table order;
    // TV counts in counts[1], radio in counts[0].
    std::unordered_map<const CServiceData*, int> place;
    std::array<int, 2> counts{};
    for (const CServiceData* s : db.services)
    {
        if (s->IsUsed())
            place.emplace(s, ++counts[s->listKind == kTvList ? 1 : 0]);
    }
    // A service absent from the map gets place 0, since operator[] inserts a zero.
    auto channel = [&](const CServiceData* s) { return ChannelText(db, *s, place[s]); };

    std::vector<std::vector<wxString>> rows;
    // Rows come in this order: unmatched entries, moves, renames, favourite changes, then
    // unmentioned channels.
    for (const CChannelPlan::Unmatched& u : plan.unmatched)
        rows.push_back({ResourceString(IDS_PREVIEW_UNMATCHED), NameText(u.name),
                        wxString::FromUTF8(u.origin) +
                            (u.sid ? wxString::Format("  SID %d", u.sid) : wxString())});
    for (const int list : {kTvList, kRadioList})
    {
        const size_t i = static_cast<size_t>(list);
        if (!plan.orderChanged[i])
            continue;
        for (size_t n = 0; n < plan.order[i].size(); ++n)
        {
            const CServiceData* s = plan.order[i][n];
            // Only services whose position changes get a row; place 5 at n = 2 gives "5 → 3".
            if (place[s] != static_cast<int>(n + 1))
                rows.push_back({ResourceString(IDS_PREVIEW_MOVED), channel(s),
                                wxString::Format("%d", place[s]) + Arrow() +
                                    wxString::Format("%d", static_cast<int>(n + 1))});
        }
    }
    for (const CChannelPlan::Rename& r : plan.renames)
        rows.push_back({ResourceString(IDS_PREVIEW_RENAMED), channel(r.service),
                        NameText(r.before) + Arrow() + NameText(r.after)});
    for (const CChannelPlan::FavouriteChange& f : plan.favouriteChanges)
        rows.push_back({ResourceString(IDS_PREVIEW_FAVOURITES), channel(f.service),
                        FavouriteText(f.before) + Arrow() + FavouriteText(f.after)});
    for (const int list : {kTvList, kRadioList})
    {
        for (const CServiceData* s : plan.unmentioned[static_cast<size_t>(list)])
            rows.push_back({ResourceString(IDS_PREVIEW_UNMENTIONED), channel(s), wxString()});
    }
    return rows;
}

wxString FindingText(const CFinding& finding)
{
    // Both name kinds share one text.
    const int kind = std::min(static_cast<int>(finding.kind), 7);
    // Kinds past the seventh all clamp to it, so kind 8 also reads IDS_FINDING_FIRST + 7.
    wxString problem = ResourceString(IDS_FINDING_FIRST + kind);
    // Only a text with an %i placeholder gets the value formatted in, so texts without one are
    // left unchanged.
    if (problem.Contains("%i"))
        problem = wxString::Format(problem, finding.value);
    // Each finding reads as its record's text, a colon, then the problem.
    return wxString::FromUTF8(finding.record) + ": " + problem;
}
