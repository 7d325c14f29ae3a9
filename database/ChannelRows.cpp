// The rows of the channel list: filling, numbering, sorting and the edits
// that keep them in step with the service table without a refill.
#include "database/ChannelRows.h"

#include "database/ChannelCells.h"
#include "database/ChannelDatabase.h"
#include "database/Position.h"
#include "database/RecordText.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace
{
// Decides which used services of the right list kind belong to a content,
// with the filter's record looked up once.
class CContentTest
{
  public:
    // Resolves the filter's record before any row is tested: a favourite list or transponder or
    // network index is only range-checked, while a satellite's position is copied into `tenths`
    // and `west` so Passes need not look the satellite up again for each service.
    CContentTest(const CChannelDatabase& db, const CRowFilter& filter) : db(db), filter(filter)
    {
        switch (filter.content)
        {
        case ListContent::FavouriteList:
            // Only bits 0-3 of a service's favourites byte are lists.
            empty = filter.index < 0 || filter.index >= CFavoritenInfoArray::kLists ||
                    filter.index >= db.favouriteLists.GetCount();
            break;
        case ListContent::Satellite:
            // A satellite index that GetAt does not resolve marks the test empty, so Build returns
            // no rows rather than matching against a zero position.
            if (const CSatelliteData* satellite = db.satellites.GetAt(filter.index))
            {
                tenths = satellite->positionTenths();
                west = satellite->westFlag();
            }
            else
            {
                empty = true;
            }
            break;
        case ListContent::Transponder:
            empty = filter.index < 0 || filter.index >= db.transponders.GetCount();
            break;
        case ListContent::Network:
            empty = filter.index < 0 || filter.index >= db.networks.GetCount();
            break;
        case ListContent::AllServices:
            break;
        }
    }

    // No service can pass: the record is not in its table.
    bool Empty() const { return empty; }

    bool Passes(const CServiceData& s) const
    {
        // All services splits only radio (0) from everything else. For example, a service of kind
        // 2 passes a filter of kind 1 because both sides are non-zero.
        if (filter.content == ListContent::AllServices)
            return (s.listKind != 0) == (filter.kind != 0);
        if (s.listKind != filter.kind)
            return false;
        switch (filter.content)
        {
        case ListContent::FavouriteList:
            return IsInFavourite(s, filter.index);
        case ListContent::Satellite:
        {
            // A transponder belongs to a satellite by position identity.
            const CTransponderData* t = db.transponders.GetAt(s.TransponderIndex());
            return t && SamePosition(t->satPosition(), tenths, west);
        }
        case ListContent::Transponder:
            return s.TransponderIndex() == filter.index;
        case ListContent::Network:
            // The network reference counts from 1, so table index 0 matches a reference of 1 and a
            // reference of 0 matches no network.
            return s.networkRef() == filter.index + 1;
        default:
            return false;
        }
    }

  private:
    const CChannelDatabase& db;
    const CRowFilter& filter;
    bool empty = false;
    int tenths = 0;
    bool west = false;
};

// Counts used services per list kind, as channel positions are counted.
class CPositionCounter
{
  public:
    // Returns this service's 1-based position among the used services of its own kind counted so
    // far. The linear search stays short because each kind gets only one entry.
    int Next(int listKind)
    {
        for (auto& [kind, count] : counts)
        {
            if (kind == listKind)
                return ++count;
        }
        counts.emplace_back(listKind, 1);
        return 1;
    }

  private:
    std::vector<std::pair<int, int>> counts;
};
} // namespace

CChannelRows::CChannelRows(const CChannelDatabase& db) : db(db) {}

// Both the rows and the map are cleared before the emptiness check, so an empty content leaves no
// stale service-to-row entries behind.
void CChannelRows::Build(const CRowFilter& newFilter)
{
    filter = newFilter;
    rows.clear();
    rowOf.clear();
    const CContentTest test(db, filter);
    if (test.Empty())
        return;
    // With consecutive numbering a row's number is just its index plus one; otherwise it takes the
    // channel position worked out below.
    const bool consecutive =
        filter.content == ListContent::AllServices ||
        (filter.content == ListContent::FavouriteList && favouritesNumbering == 1);
    // Every shown service outside "all services" is of the filter's kind, so
    // one count gives the channel positions.
    int position = 0;
    const CServiceDataArray& services = db.services;
    for (int i = 0; i < services.GetCount(); ++i)
    {
        const CServiceData* s = services.GetAt(i);
        if (!s->IsUsed())
            continue;
        // The position advances for every used service of the filter's kind, whether or not it
        // passes. For example, with used TV services A, B and C and only C on the chosen
        // satellite, C's row shows 3.
        if (s->listKind == filter.kind)
            ++position;
        if (test.Passes(*s))
            rows.push_back({s, consecutive ? Count() + 1 : position});
    }
    // Reindex(0) fills the map for every row, since Build cleared it.
    rowOf.reserve(rows.size());
    Reindex(0);
}

void CChannelRows::Renumber(bool takeChannelNumbers)
{
    if (filter.content == ListContent::FavouriteList)
    {
        if (favouritesNumbering == 1)
        {
            for (size_t r = 0; r < rows.size(); ++r)
                rows[r].number = static_cast<int>(r) + 1;
            return;
        }
        // A service no longer in the table has no position.
        for (CChannelRow& row : rows)
            row.number = CServiceDataArray::kNoOrdinal;
        // Positions are counted separately for each list kind, as in Build, but the map gives each
        // service's row directly instead of searching the rows.
        CPositionCounter positions;
        const CServiceDataArray& services = db.services;
        for (int i = 0; i < services.GetCount(); ++i)
        {
            const CServiceData* s = services.GetAt(i);
            if (!s->IsUsed())
                continue;
            const int position = positions.Next(s->listKind);
            const auto found = rowOf.find(s);
            if (found != rowOf.end())
                rows[static_cast<size_t>(found->second)].number = position;
        }
        return;
    }
    // Without `takeChannelNumbers`, the numbers of satellite, transponder, network and
    // all-services rows stay as they were.
    if (takeChannelNumbers)
    {
        for (CChannelRow& row : rows)
            row.number = static_cast<int>(row.service->channelNumber());
    }
}

void CChannelRows::SetNumber(int row, int number)
{
    if (row >= 0 && row < Count())
        rows[static_cast<size_t>(row)].number = number;
}

const CServiceData* CChannelRows::Service(int row) const
{
    return row >= 0 && row < Count() ? rows[static_cast<size_t>(row)].service : nullptr;
}

int CChannelRows::Number(int row) const
{
    return row >= 0 && row < Count() ? rows[static_cast<size_t>(row)].number : 0;
}

int CChannelRows::FindRow(const CServiceData* service) const
{
    const auto found = rowOf.find(service);
    return found != rowOf.end() ? found->second : -1;
}

std::string CChannelRows::CellText(int row, int column) const
{
    const CServiceData* s = Service(row);
    return s ? ChannelCellText(db, *s, column, Number(row)) : std::string();
}

std::string CChannelRows::ListCell(int row) const
{
    const CServiceData* s = Service(row);
    return s ? ChannelListCell(*s, Number(row)) : std::string();
}

std::string CChannelRows::SortKey(int row, int column, SortRule rule, bool listPresentation) const
{
    const CServiceData* s = Service(row);
    // A row outside the range sorts by the key of an empty cell.
    if (!s)
        return ::SortKey(std::string(), rule);
    if (listPresentation && column == ChannelColumn::Name)
    {
        // The cell is "%4i %s": the name after the number, or the number.
        return rule == SortRule::Text ? TextSortKey(ServiceName(*s))
                                      : NumericSortKey(std::to_string(Number(row)));
    }
    return ::SortKey(CellText(row, column), rule);
}

void CChannelRows::Sort(int column, SortRule rule, bool ascending, bool listPresentation)
{
    std::vector<std::string> keys;
    keys.reserve(rows.size());
    // The table is filled from the last satellite down to the first, so when two satellites share
    // a position key the one with the lower table index wins.
    if (column == ChannelColumn::Satellite)
    {
        // One look-up table instead of a walk over the satellites per row.
        std::vector<const CSatelliteData*> satelliteAt(2048, nullptr);
        for (int i = db.satellites.GetCount() - 1; i >= 0; --i)
        {
            const CSatelliteData* satellite = db.satellites.GetAt(i);
            satelliteAt[static_cast<size_t>(PositionKey(satellite->position()))] = satellite;
        }
        for (const CChannelRow& row : rows)
        {
            const CTransponderData* t = ShownTransponder(db, *row.service);
            // A row with no shown transponder, or whose position has no satellite, gets the key of
            // an empty name.
            const CSatelliteData* satellite =
                t ? satelliteAt[static_cast<size_t>(PositionKey(t->satPosition()))] : nullptr;
            keys.push_back(::SortKey(satellite ? SatelliteName(*satellite) : std::string(), rule));
        }
    }
    else
    {
        for (int r = 0; r < Count(); ++r)
            keys.push_back(SortKey(r, column, rule, listPresentation));
    }

    // The sort reorders indices and then permutes the rows once. Descending order swaps the
    // comparison instead of reversing the result, so rows with equal keys still keep their
    // previous order either way.
    std::vector<size_t> order(rows.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&keys, ascending](size_t a, size_t b)
                     { return ascending ? keys[a] < keys[b] : keys[b] < keys[a]; });
    std::vector<CChannelRow> sorted;
    sorted.reserve(rows.size());
    for (size_t i : order)
        sorted.push_back(rows[i]);
    rows = std::move(sorted);
    // Any row may have moved, so the whole map is rebuilt.
    Reindex(0);
}

int CChannelRows::InsertRow(int at, const CServiceData* service, int number)
{
    // Refusing a service that already has a row keeps each service in at most one row, which the
    // one-entry-per-service map relies on.
    if (!service || !service->IsUsed() || FindRow(service) >= 0)
        return -1;
    if (at < 0 || at > Count())
        at = Count();
    rows.insert(rows.begin() + at, CChannelRow{service, number});
    // Rows before `at` keep their indices, so only the rows from `at` onward are reindexed.
    Reindex(at);
    return at;
}

int CChannelRows::InsertRows(int at, const std::vector<const CServiceData*>& services)
{
    if (at < 0 || at > Count())
        at = Count();
    std::vector<CChannelRow> added;
    added.reserve(services.size());
    // `seen` drops repeats within `services` itself, keeping the first occurrence. `at` is
    // returned even when no row was added.
    std::unordered_map<const CServiceData*, int> seen;
    for (const CServiceData* s : services)
    {
        if (s && s->IsUsed() && FindRow(s) < 0 && seen.emplace(s, 0).second)
            added.push_back(CChannelRow{s, static_cast<int>(s->channelNumber())});
    }
    rows.insert(rows.begin() + at, added.begin(), added.end());
    Reindex(at);
    return at;
}

void CChannelRows::RemoveRows(const std::vector<int>& indices)
{
    // Flags absorb repeated indices. Compaction starts at the lowest removed row because rows
    // before it never move; with no valid index, `first` stays at Count() and nothing changes.
    std::vector<char> gone(rows.size(), 0);
    int first = Count();
    for (int r : indices)
    {
        if (r < 0 || r >= Count())
            continue;
        gone[static_cast<size_t>(r)] = 1;
        first = std::min(first, r);
    }
    size_t kept = static_cast<size_t>(first);
    for (size_t r = kept; r < rows.size(); ++r)
    {
        // Removed services are erased from the map here, because Reindex only overwrites entries
        // and never deletes them. For example, removing {3,1,1} from rows 0..4 keeps rows 0, 2 and
        // 4 and reindexes from row 1.
        if (gone[r])
            rowOf.erase(rows[r].service);
        else
            rows[kept++] = rows[r];
    }
    rows.resize(kept);
    Reindex(first);
}

CRowMove CChannelRows::MoveRows(std::vector<int> dragged, int dropRow)
{
    CRowMove move;
    // The indices are cleaned up to in-range, sorted and unique, so `front` and `back` below are
    // the outermost dragged rows.
    dragged.erase(std::remove_if(dragged.begin(), dragged.end(),
                                 [this](int r) { return r < 0 || r >= Count(); }),
                  dragged.end());
    std::sort(dragged.begin(), dragged.end());
    dragged.erase(std::unique(dragged.begin(), dragged.end()), dragged.end());
    if (dragged.empty())
        return move;
    // Dropped beside the rows: beyond the last one.
    if (dropRow < 0 || dropRow >= Count())
        dropRow = Count() - 1;
    if (std::binary_search(dragged.begin(), dragged.end(), dropRow))
        return move;

    move.anchor = rows[static_cast<size_t>(dropRow)].service;
    // Rows dragged down land below the drop row, rows dragged up above it.
    const bool below = dragged.front() < dropRow;
    std::vector<char> isDragged(rows.size(), 0);
    for (int r : dragged)
        isDragged[static_cast<size_t>(r)] = 1;
    // Only the stretch between the outermost dragged row and the drop row changes. For example,
    // with rows 0..5, dragged {1,4} and drop row 3, the stretch 1..4 becomes 2,3,1,4 and `first`
    // is 1+2 = 3.
    const int lo = std::min(dragged.front(), dropRow);
    const int hi = std::max(dragged.back(), dropRow);
    std::vector<CChannelRow> span;
    span.reserve(static_cast<size_t>(hi - lo + 1));
    for (int r = lo; r <= hi; ++r)
    {
        const CChannelRow& row = rows[static_cast<size_t>(r)];
        if (r == dropRow && below)
            span.push_back(row);
        if (r == dropRow)
        {
            // `first` is the stretch's start plus the rows already placed before the dragged
            // block.
            move.first = lo + static_cast<int>(span.size());
            for (int d : dragged)
                span.push_back(rows[static_cast<size_t>(d)]);
        }
        if (r == dropRow && !below)
            span.push_back(row);
        if (r != dropRow && !isDragged[static_cast<size_t>(r)])
            span.push_back(row);
    }
    // Rows outside lo..hi keep both their place and their map entry, so only this stretch is
    // reindexed.
    std::copy(span.begin(), span.end(), rows.begin() + lo);
    for (int r = lo; r <= hi; ++r)
        rowOf[rows[static_cast<size_t>(r)].service] = r;

    move.moved = true;
    move.count = static_cast<int>(dragged.size());
    return move;
}

void CChannelRows::Reindex(int from)
{
    // Entries are overwritten, not removed; every caller that drops rows must erase their services
    // first, as Build and RemoveRows do.
    for (size_t r = static_cast<size_t>(std::max(from, 0)); r < rows.size(); ++r)
        rowOf[rows[r].service] = static_cast<int>(r);
}
