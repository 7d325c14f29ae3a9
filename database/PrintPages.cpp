// How the rows of a channel printout fall onto its pages.
#include "database/PrintPages.h"

#include "database/ChannelDatabase.h"
#include "database/PrintSelection.h"

#include <algorithm>

namespace
{
// Device pixels above the rows for the heading and the column titles, and
// lines below them for the footer.
constexpr int kHeadRoom = 400;
constexpr int kFooterLines = 5;
} // namespace

// For example, a height of 6950 and lines of 100 give (6950 - 400) / 100 - 5 = 60. A line height
// of zero or less returns 1 instead of dividing.
int LinesPerPage(int printableHeight, int lineHeight)
{
    if (lineHeight <= 0)
        return 1;
    return std::max(1, (printableHeight - kHeadRoom) / lineHeight - kFooterLines);
}

void CPrintPages::Paginate(const CChannelDatabase& db, const CPrintFilter& filter, int lines)
{
    linesPerPage = std::max(1, lines);
    pageStarts.clear();
    int rows = 0;
    const CServiceDataArray& services = db.services;
    for (int i = 0; i < services.GetCount(); ++i)
    {
        const CServiceData& s = services[i];
        if (!filter.Prints(s) || !HasPrintableName(s))
            continue;
        // Pages begin at printable rows 0, linesPerPage, 2 * linesPerPage and so on. With 60 lines
        // and 130 rows, that makes three pages.
        if (rows % linesPerPage == 0)
            pageStarts.push_back(static_cast<unsigned>(i));
        ++rows;
    }
    // With no printable row there are no page starts, yet the count stays 1.
    pageCount = std::max(1, static_cast<int>(pageStarts.size()));
}

std::vector<CPrintRow> CPrintPages::RowsOfPage(const CChannelDatabase& db,
                                               const CPrintFilter& filter, int page) const
{
    std::vector<CPrintRow> rows;
    if (page < 1 || page > static_cast<int>(pageStarts.size()))
        return rows;
    // Row numbers carry on from earlier pages. The walk starts at the page's first service,
    // applies the same tests as Paginate, and stops after one page of rows or at the table's end.
    int line = (page - 1) * linesPerPage;
    const int end = page * linesPerPage;
    const CServiceDataArray& services = db.services;
    for (int i = static_cast<int>(pageStarts[static_cast<size_t>(page - 1)]);
         i < services.GetCount() && line < end; ++i)
    {
        const CServiceData& s = services[i];
        if (!filter.Prints(s) || !HasPrintableName(s))
            continue;
        rows.push_back({++line, i});
    }
    return rows;
}
