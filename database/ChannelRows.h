// What the channel list shows: one row per used service of the node chosen
// in the tree, with its number, in the order the list shows them. Plain C++
// on the database core: the list's windows read it, and its tests need none.
#pragma once

#include "database/RowSortKeys.h"
#include "database/ServiceData.h"

#include <string>
#include <unordered_map>
#include <vector>

class CChannelDatabase;

// What the list shows; the numbers are the list content's own.
enum class ListContent : int
{
    FavouriteList = 1,
    AllServices = 2,
    Satellite = 3,
    Transponder = 4,
    Network = 5,
};

// Which used services get a row: those of one content and list kind.
struct CRowFilter
{
    ListContent content = ListContent::AllServices;
    // The list kind of the document window (1 TV, 0 radio). All services
    // shows every list kind not 0 as TV; the other contents only services of
    // exactly this kind.
    int kind = kTvList;
    // The record the content is about: the favourite list's index (0..3)
    // among the document's lists, or the satellite, transponder or network
    // table index. A record outside its table gives no rows. Not read for
    // all services.
    int index = -1;

    static CRowFilter AllServices(int kind) { return {ListContent::AllServices, kind, -1}; }
    static CRowFilter FavouriteList(int list, int kind)
    {
        return {ListContent::FavouriteList, kind, list};
    }
    static CRowFilter Satellite(int satellite, int kind)
    {
        return {ListContent::Satellite, kind, satellite};
    }
    static CRowFilter Transponder(int transponder, int kind)
    {
        return {ListContent::Transponder, kind, transponder};
    }
    static CRowFilter Network(int network, int kind)
    {
        return {ListContent::Network, kind, network};
    }
};

struct CChannelRow
{
    const CServiceData* service;
    // The number the row shows in the number column.
    int number;
};

// The outcome of moving dragged rows next to the drop row.
struct CRowMove
{
    bool moved = false;
    // The drop row's service, which the moved services are put beside in
    // the service table.
    const CServiceData* anchor = nullptr;
    // The moved rows stand together, in their old order, from this row on.
    int first = -1;
    int count = 0;
};

class CChannelRows
{
  public:
    explicit CChannelRows(const CChannelDatabase& db);
    CChannelRows(const CChannelRows&) = delete;
    CChannelRows& operator=(const CChannelRows&) = delete;

    // Rows of every used service that passes `filter`, in service-table
    // order, numbered by the content's rule: all services 1..n; a favourite
    // list 1..n with favourites numbering 1, else the channel positions; a
    // satellite, transponder or network the channel positions.
    void Build(const CRowFilter& filter);
    const CRowFilter& Filter() const { return filter; }
    ListContent Content() const { return filter.content; }

    // Favourite lists only: 1 numbers the rows 1..n, 0 shows each service's
    // channel position. Read by Build and Renumber.
    void SetFavouritesNumbering(int numbering) { favouritesNumbering = numbering; }
    int FavouritesNumbering() const { return favouritesNumbering; }

    // The numbers again after the service table changed, rows kept in their
    // order: a favourite list by its numbering; any other content, when
    // `takeChannelNumbers` (forced, or automatic renumbering on), each
    // service's stored channel number.
    void Renumber(bool takeChannelNumbers);
    void SetNumber(int row, int number);

    int Count() const { return static_cast<int>(rows.size()); }
    bool IsEmpty() const { return rows.empty(); }
    const std::vector<CChannelRow>& Rows() const { return rows; }
    // Null outside the rows.
    const CServiceData* Service(int row) const;
    // 0 outside the rows.
    int Number(int row) const;
    // The row of a service, -1 when it has none.
    int FindRow(const CServiceData* service) const;

    // Cell texts (UTF-8) as the details presentation shows them, by logical
    // column (ChannelColumn), and the list presentation's one cell.
    std::string CellText(int row, int column) const;
    std::string ListCell(int row) const;

    // The key a row sorts by in `column` under `rule`. In the list
    // presentation the name column's cell carries the number in front of the
    // name: the text rule sorts by the name, the numeric rule by the number.
    std::string SortKey(int row, int column, SortRule rule, bool listPresentation) const;
    // Sorts the rows (never the service table); rows with equal keys keep
    // their order.
    void Sort(int column, SortRule rule, bool ascending, bool listPresentation);
    void Sort(int column, bool ascending, bool listPresentation)
    {
        Sort(column, SortRuleOf(column), ascending, listPresentation);
    }

    // Inserts a row for `service` before row `at` (appended when `at` is
    // past the end or negative). Refused (-1) for no service, an empty slot
    // or a service that already has a row; else the new row's index.
    int InsertRow(int at, const CServiceData* service, int number);
    // Inserts rows for these services, in this order, before row `at` (or
    // at the end), numbered with their channel numbers, in one pass. The
    // same refusals as InsertRow; the index of the first new row.
    int InsertRows(int at, const std::vector<const CServiceData*>& services);
    // Removes the given rows in one pass; indices in any order, repeated or
    // outside the rows are ignored.
    void RemoveRows(const std::vector<int>& indices);
    // Moves the dragged rows (indices in any order) next to the drop row in
    // one pass: below it when the first dragged row stands above it, else
    // above it; they keep their order. Nothing moves when the drop row is
    // itself dragged. A drop row outside the rows counts as the last row.
    CRowMove MoveRows(std::vector<int> dragged, int dropRow);

  private:
    // Brings the service-to-row map up to date from row `from` on.
    void Reindex(int from);

    const CChannelDatabase& db;
    CRowFilter filter;
    int favouritesNumbering = 0;
    std::vector<CChannelRow> rows;
    std::unordered_map<const CServiceData*, int> rowOf;
};
