// What the channel search pane lists: one row per used service of one list
// kind whose name holds the search text, case ignored, with its number.
// Plain C++ on the database core; the pane's virtual list reads it.
#pragma once

#include <string>
#include <vector>

class CChannelDatabase;
class CServiceData;

// Valid UTF-8 text in lower case, for comparing names without regard to
// case: Latin, Greek and Cyrillic letters, the same whatever the locale.
// Greek final sigma counts as sigma.
std::string FoldCase(const std::string& text);

struct CSearchRow
{
    const CServiceData* service;
    int number;
};

class CChannelSearch
{
public:
    // The result columns.
    enum Column
    {
        kColNumber,
        kColName,
        kColListKind,
        kColSatellite,
        kColumnCount
    };
    // A search starts with this many characters.
    static constexpr size_t kMinimumLength = 2;

    // Rows, in service-table order, for every used service of `kind` in
    // `db` whose name contains `text`; none for a text shorter than two
    // characters. Numbers are the table position + 1, or with
    // `channelPositions` the service's place among the used services of
    // its list.
    void Search(const CChannelDatabase& db, const std::string& text, int kind, bool channelPositions);
    void Clear();

    int Count() const { return static_cast<int>(rows.size()); }
    const std::vector<CSearchRow>& Rows() const { return rows; }
    // Null outside the rows.
    const CServiceData* Service(int row) const;
    // The cell's text (UTF-8); empty outside the rows and columns.
    std::string CellText(const CChannelDatabase& db, int row, int column) const;

    // Sorts the rows by a column: the number as a number, the other columns'
    // texts with case ignored. Equal rows keep their order.
    void Sort(const CChannelDatabase& db, int column, bool ascending);

private:
    std::vector<CSearchRow> rows;
};
