// How the rows of a channel printout fall onto its pages: page units, lines
// per page, the page starts and the rows of each page. Plain C++.
#pragma once

#include <vector>

class CChannelDatabase;
class CPrintFilter;

// A page is 4892 units wide and 6950 high, whatever the printer's pixels.
inline constexpr int kPageWidthUnits = 4892;
inline constexpr int kPageHeightUnits = 6950;

// Device pixels per page unit.
struct CPageScale
{
    double x = 1.0;
    double y = 1.0;

    static CPageScale Of(int printableWidth, int printableHeight)
    {
        return {static_cast<double>(printableWidth) / kPageWidthUnits,
                static_cast<double>(printableHeight) / kPageHeightUnits};
    }
    // A position in page units, in device pixels (truncated).
    int X(int units) const { return static_cast<int>(units * x); }
    int Y(int units) const { return static_cast<int>(units * y); }
};

// Rows that fit on a page of `printableHeight` device pixels with lines of
// `lineHeight` pixels: room for the heading and the footer is kept. At
// least one, however small the page or large the font.
int LinesPerPage(int printableHeight, int lineHeight);

// One printed row: its running number and its service's table index.
struct CPrintRow
{
    int number;
    int serviceIndex;
};

class CPrintPages
{
  public:
    // Walks the service table once: every service the filter prints and
    // that has a name is a row; a page starts at every `linesPerPage`th.
    void Paginate(const CChannelDatabase& db, const CPrintFilter& filter, int linesPerPage);

    int LinesPerPage() const { return linesPerPage; }
    // Nothing to print still makes one page, which says so.
    int PageCount() const { return pageCount; }
    bool NothingToPrint() const { return pageStarts.empty(); }
    // For each page, the service table index of its first row.
    const std::vector<unsigned>& PageStarts() const { return pageStarts; }

    // The rows of page `page` (from 1) as the tables are now, numbered on
    // from the rows of the pages before it; none for a page outside the job.
    std::vector<CPrintRow> RowsOfPage(const CChannelDatabase& db, const CPrintFilter& filter,
                                      int page) const;

  private:
    int linesPerPage = 1;
    int pageCount = 1;
    std::vector<unsigned> pageStarts;
};
