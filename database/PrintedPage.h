// What one page of a channel printout shows, in device pixels: the heading,
// the seven column titles with their lines, the rows and the footer. Plain
// C++: the printout paints it, tests read it.
#pragma once

#include "database/PrintPages.h"
#include "database/PrintSelection.h"

#include <functional>
#include <string>
#include <vector>

enum class PrintAlign
{
    Left,
    // The text ends at x.
    Right,
};

struct CPageText
{
    int x;
    // The top of the text.
    int y;
    std::string text;
    PrintAlign align;
    // The box the text is cut to (a table cell, one row high): whatever a
    // name holds, it never reaches a neighbour. Zero wide: not cut.
    int boxLeft = 0;
    int boxRight = 0;
    int boxHeight = 0;
};

struct CPageLine
{
    int x1;
    int x2;
    int y;
};

// The texts of the language library a page is made of (UTF-8), and the
// document's title for the footer.
struct CPrintTexts
{
    std::string emptyPrintout;   // 106
    std::string channelNumber;   // 107
    std::string name;            // 108
    std::string satellite;       // 110
    std::string page;            // 129
    std::string tvList;          // 135
    std::string radioList;       // 136
    std::string transponder;     // 137
    CPrintTitleWords titleWords; // 151 to 154
    std::string documentTitle;
};

struct CPrintedPage
{
    std::vector<CPageText> texts;
    std::vector<CPageLine> lines;
    // The rows the page prints, in order.
    std::vector<CPrintRow> rows;
    // Where the footer's line is drawn.
    int footerLineY = 0;
};

// The height of a printed row in device pixels.
using TextHeight = std::function<int(const std::string& text)>;

struct CPageRequest
{
    const CChannelDatabase& db;
    const CPrintFilter& filter;
    const CPrintPages& pages;
    CPageScale scale;
    const CPrintTexts& texts;
    TextHeight textHeight;
};

// Page `page` (from 1) as the tables are now.
CPrintedPage BuildPrintedPage(const CPageRequest& request, int page);

// Rows of `lineHeight` device pixels that fit between the column titles and
// a footer that still ends on a page `pageHeight` pixels high.
int RowsAboveFooter(const CPageScale& scale, int pageHeight, int lineHeight);

// The heading: the list's name and the selected record's title.
std::string PrintHeading(const CPrintFilter& filter, const CPrintTexts& texts);
