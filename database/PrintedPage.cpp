// What one page of a channel printout shows.
#include "database/PrintedPage.h"

#include "database/ChannelCells.h"
#include "database/ChannelDatabase.h"
#include "database/DisplayText.h"
#include "database/RecordText.h"

#include <algorithm>
#include <cstdio>

namespace
{
// Positions in page units.
constexpr int kLeft = 250;
constexpr int kHeadingY = 180;
constexpr int kTitlesY = 400;
constexpr int kTitleLineY = 500;
constexpr int kRowsY = 550;
constexpr int kFooterRight = 4640;
constexpr int kPageNumberX = 4250;
// The empty printout's text and the footer's gaps, in device pixels.
constexpr int kEmptyTextAt = 500;
constexpr int kFooterGap = 50;

// The cells of a row, by column: x in page units.
constexpr int kRowNumberX = 400;
constexpr int kChannelNumberX = 700;
constexpr int kNameX = 790;
constexpr int kSatelliteX = 2420;
constexpr int kTransponderX = 3450;
constexpr int kServiceIdTitleX = 4230;
constexpr int kServiceIdX = 4530;
constexpr int kScrambledTitleX = 4560;
constexpr int kScrambledX = 4640;
// Room between a left-aligned cell and the next column.
constexpr int kCellGap = 15;

// The lines under the column titles; the two number columns share one.
constexpr CPageLine kTitleLines[] = {
    {250, 750, kTitleLineY},   {790, 2390, kTitleLineY},  {2420, 3420, kTitleLineY},
    {3450, 4200, kTitleLineY}, {4230, 4530, kTitleLineY}, {4560, 4640, kTitleLineY},
};

const char* const kEuro = "\xE2\x82\xAC";

std::string Number4(int value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%4i", value);
    return buffer;
}
} // namespace

std::string PrintHeading(const CPrintFilter& filter, const CPrintTexts& texts)
{
    return (filter.ListKind() == kTvList ? texts.tvList : texts.radioList) + " " +
           filter.Title(texts.titleWords);
}

int RowsAboveFooter(const CPageScale& scale, int pageHeight, int lineHeight)
{
    if (lineHeight <= 0)
        return 1;
    // The footer: a gap, its line, a gap and one line of text.
    return std::max(1, (pageHeight - scale.Y(kRowsY) - 2 * kFooterGap - lineHeight) / lineHeight);
}

CPrintedPage BuildPrintedPage(const CPageRequest& request, int page)
{
    const CPageScale& scale = request.scale;
    const CPrintTexts& texts = request.texts;
    CPrintedPage out;
    auto text = [&out](int x, int y, std::string s, PrintAlign align) {
        out.texts.push_back({x, y, std::move(s), align});
    };
    // A row's cell: cut to its column (page units) and the row's height.
    int rowHeight = 0;
    auto cell = [&](int x, int y, std::string s, PrintAlign align, int left, int right) {
        text(x, y, std::move(s), align);
        CPageText& added = out.texts.back();
        added.boxLeft = scale.X(left);
        added.boxRight = scale.X(right);
        added.boxHeight = rowHeight;
    };

    const int titlesY = scale.Y(kTitlesY);
    text(scale.X(kLeft), scale.Y(kHeadingY), PrintHeading(request.filter, texts), PrintAlign::Left);
    // The heading holds a name too: it stays above the column titles.
    out.texts.back().boxLeft = scale.X(kLeft);
    out.texts.back().boxRight = scale.X(kFooterRight);
    out.texts.back().boxHeight = titlesY - scale.Y(kHeadingY);
    text(scale.X(kRowNumberX), titlesY, "#", PrintAlign::Right);
    text(scale.X(kChannelNumberX), titlesY, texts.channelNumber, PrintAlign::Right);
    text(scale.X(kNameX), titlesY, texts.name, PrintAlign::Left);
    text(scale.X(kSatelliteX), titlesY, texts.satellite, PrintAlign::Left);
    text(scale.X(kTransponderX), titlesY, texts.transponder, PrintAlign::Left);
    text(scale.X(kServiceIdTitleX), titlesY, "SID", PrintAlign::Left);
    text(scale.X(kScrambledTitleX), titlesY, kEuro, PrintAlign::Left);
    for (const CPageLine& line : kTitleLines)
        out.lines.push_back({scale.X(line.x1), scale.X(line.x2), scale.Y(line.y)});

    int y = scale.Y(kRowsY);
    const CChannelDatabase& db = request.db;
    if (request.pages.NothingToPrint())
    {
        text(kEmptyTextAt, kEmptyTextAt, texts.emptyPrintout, PrintAlign::Left);
    }
    else
    {
        out.rows = request.pages.RowsOfPage(db, request.filter, page);
        for (const CPrintRow& row : out.rows)
        {
            const CServiceData& s = db.services[row.serviceIndex];
            const std::string name = DisplayText(ServiceName(s));
            rowHeight = request.textHeight(name);
            // Five-digit row numbers reach into the margin.
            cell(scale.X(kRowNumberX), y, Number4(row.number), PrintAlign::Right, 0, kRowNumberX);
            cell(scale.X(kChannelNumberX), y, Number4(static_cast<int>(s.channelNumber())),
                 PrintAlign::Right, kRowNumberX, kChannelNumberX);
            cell(scale.X(kNameX), y, name, PrintAlign::Left, kNameX, kSatelliteX - kCellGap);
            if (const CTransponderData* t = ShownTransponder(db, s))
            {
                const CSatelliteData* satellite = db.satellites.SatelliteOf(*t);
                cell(scale.X(kSatelliteX), y,
                     satellite ? DisplayText(SatelliteName(*satellite)) : std::string(),
                     PrintAlign::Left, kSatelliteX, kTransponderX - kCellGap);
                cell(scale.X(kTransponderX), y, TransponderLabel(*t), PrintAlign::Left,
                     kTransponderX, kServiceIdTitleX - kCellGap);
            }
            cell(scale.X(kServiceIdX), y, ServiceIdText(s), PrintAlign::Right, kServiceIdTitleX,
                 kServiceIdX);
            cell(scale.X(kScrambledX), y, ScrambledText(s), PrintAlign::Right, kScrambledTitleX,
                 kScrambledX);
            y += rowHeight;
        }
    }

    // The footer follows the last row, so it moves up on a short page.
    y += kFooterGap;
    out.footerLineY = y;
    out.lines.push_back({scale.X(kLeft), scale.X(kFooterRight), y});
    y += kFooterGap;
    text(scale.X(kLeft), y, texts.documentTitle, PrintAlign::Left);
    text(scale.X(kPageNumberX), y, texts.page + ": " + std::to_string(page), PrintAlign::Left);
    return out;
}
