// Prints a printout into a PDF file through the same cairo drawing the
// desktop's file printer uses, page after page, as the toolkit drives a
// printer; the test keeps each page as the printout drew it.
#pragma once

#include "database/PrintedPage.h"

#include <string>
#include <vector>

class CDrucken;

struct CPdfPrinted
{
    bool ok = false;
    std::vector<CPrintedPage> pages;
    // The page in the printout's pixels and the height of its rows.
    int pageHeight = 0;
};

// A4 portrait at 600 dpi into `path`.
CPdfPrinted PrintToPdf(CDrucken& printout, const std::string& path);

// Pages of a PDF file, counted from its page objects.
int PdfPageCount(const std::string& path);
