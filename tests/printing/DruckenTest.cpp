// The channel printout on a memory device context of a fixed page size, as
// the toolkit drives it for a printer: page count, page starts, the row
// numbers drawn on each page, the footer and the empty printout.
#include "DocumentFixture.h"
#include "PrintTestDatabase.h"

#include "document/Quellorin9750Doc.h"
#include "frame/MainFrame.h"
#include "languages/Resources.h"
#include "printing/Drucken.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

using namespace print_test;

namespace
{
// The row count PageHeight is sized for; Print asserts that the printout derives exactly this many
// lines per page.
constexpr int kLines = 45;
// Page width in device pixels; DarkRow samples the column at half of it.
constexpr int kPageWidth = 1000;

class DruckenTest : public DocumentFixture
{
  protected:
    // Runs inside one Edit named "fill": FillPrintTestTables builds the base tables first, then
    // the test's lambda places its channels on top.
    void Fill(const std::function<void(CChannelDatabase&)>& channels)
    {
        doc->Edit("fill",
                  [&channels](CChannelDatabase& db)
                  {
                      FillPrintTestTables(db);
                      channels(db);
                  });
    }

    // Tests pass {} for the default selection; the title is a fixed file name.
    CPrintJob Job(const CPrintSelection& selection)
    {
        CPrintJob job;
        job.document = doc;
        job.selection = selection;
        job.title = "channels.cdb";
        return job;
    }

    // A page height that holds kLines rows in the device context's font.
    static int PageHeight()
    {
        // The small bitmap only serves to measure the font the printout will draw with.
        wxBitmap probe(10, 10);
        wxMemoryDC dc(probe);
        dc.SetFont(*wxNORMAL_FONT);
        wxCoord w = 0, h = 0, descent = 0, leading = 0;
        dc.GetTextExtent("Ag", &w, &h, &descent, &leading);
        const int line = h + leading;
        // With a line of 20 pixels: 400 + 50 * 20 + 10 = 1410 pixels; Print checks that the
        // printout's layout turns this height into exactly kLines rows.
        return 400 + (kLines + 5) * line + line / 2;
    }

    // What Print collects: each page's record as LastPage reports it, and the final bitmap.
    struct CPrinted
    {
        std::vector<CPrintedPage> pages;
        // The last page as the device received it.
        wxImage lastImage;
    };

    // Runs every phase of a print job, one page after the other.
    CPrinted Print(CDrucken& printout)
    {
        CPrinted printed;
        const int height = PageHeight();
        wxBitmap bitmap(kPageWidth, height);
        wxMemoryDC dc(bitmap);
        dc.SetFont(*wxNORMAL_FONT);
        // The DC and page size are set before OnPreparePrinting, which lays out the pages from
        // them; the later calls follow the order the toolkit uses for a printer.
        printout.SetDC(&dc);
        printout.SetPageSizePixels(kPageWidth, height);
        printout.OnPreparePrinting();
        int minPage = 0, maxPage = 0, from = 0, to = 0;
        // from and to bound the loop below, and maxPage is compared with the pages actually
        // printed.
        printout.GetPageInfo(&minPage, &maxPage, &from, &to);
        EXPECT_EQ(printout.Pages().LinesPerPage(), kLines);
        printout.OnBeginPrinting();
        EXPECT_TRUE(printout.OnBeginDocument(from, to));
        // HasPage also ends the loop, so the range is never printed past the last laid-out page.
        for (int page = from; page <= to && printout.HasPage(page); ++page)
        {
            // Clearing to white before each page leaves only the last page's drawing in lastImage,
            // which DarkRow relies on.
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            EXPECT_TRUE(printout.OnPrintPage(page));
            printed.pages.push_back(printout.LastPage());
        }
        printout.OnEndDocument();
        printout.OnEndPrinting();
        // The bitmap has to be deselected from the memory DC before it is converted to an image.
        dc.SelectObject(wxNullBitmap);
        printed.lastImage = bitmap.ConvertToImage();
        EXPECT_EQ(static_cast<int>(printed.pages.size()), maxPage);
        return printed;
    }

    // The row numbers drawn in the number column of a page.
    static std::vector<int> RowNumbers(const CPrintedPage& page, const CPageScale& scale)
    {
        std::vector<int> numbers;
        for (const CPageText& text : page.texts)
        {
            // The number column is drawn at layout x 400; texts from layout y 550 down to the
            // footer line are row numbers, and atoi reads each one.
            if (text.x == scale.X(400) && text.y >= scale.Y(550) && text.y < page.footerLineY)
                numbers.push_back(std::atoi(text.text.c_str()));
        }
        return numbers;
    }

    static bool DarkRow(const wxImage& image, int y)
    {
        // Checks y - 1, y and y + 1 at mid-width, so a line one pixel off still counts; a red
        // value below 128 counts as dark.
        for (int dy = -1; dy <= 1; ++dy)
        {
            if (image.GetRed(kPageWidth / 2, y + dy) < 128)
                return true;
        }
        return false;
    }
};
} // namespace

// 100 rows at 45 a page: starts 0, 45 and 90, with 45, 45 and 10 rows numbered 1-45, 46-90 and
// 91-100.
TEST_F(DruckenTest, HundredChannelsOnFortyFiveLinesMakeThreePages)
{
    Fill([](CChannelDatabase& db) { PlaceChannels(db, 0, 100); });
    CDrucken printout(Job({}));
    const CPrinted printed = Print(printout);

    ASSERT_EQ(printout.Pages().PageCount(), 3);
    EXPECT_EQ(printout.Pages().PageStarts(), (std::vector<unsigned>{0, 45, 90}));
    const std::vector<int> firstNumbers = {1, 46, 91};
    const size_t rowsOnPage[] = {45, 45, 10};
    for (size_t p = 0; p < 3; ++p)
    {
        const std::vector<int> numbers = RowNumbers(printed.pages[p], printout.Scale());
        ASSERT_EQ(numbers.size(), rowsOnPage[p]);
        EXPECT_EQ(numbers.front(), firstNumbers[p]);
        EXPECT_EQ(numbers.back(), firstNumbers[p] + static_cast<int>(rowsOnPage[p]) - 1);
    }
}

// Service 20 has an empty name, so 99 rows are drawn and numbered 1 to 99 without a gap, and the
// last page holds 99 - 90 = 9 rows.
TEST_F(DruckenTest, ChannelWithoutNameIsSkippedWithoutAGap)
{
    Fill(
        [](CChannelDatabase& db)
        {
            PlaceChannels(db, 0, 100);
            SetServiceName(db.services[20], "");
        });
    CDrucken printout(Job({}));
    const CPrinted printed = Print(printout);

    ASSERT_EQ(printed.pages.size(), 3u);
    std::vector<int> numbers;
    std::vector<int> services;
    for (const CPrintedPage& page : printed.pages)
    {
        const std::vector<int> drawn = RowNumbers(page, printout.Scale());
        numbers.insert(numbers.end(), drawn.begin(), drawn.end());
        for (const CPrintRow& row : page.rows)
            services.push_back(row.serviceIndex);
    }
    ASSERT_EQ(numbers.size(), 99u);
    for (size_t i = 0; i < numbers.size(); ++i)
        EXPECT_EQ(numbers[i], static_cast<int>(i) + 1);
    EXPECT_EQ(std::count(services.begin(), services.end(), 20), 0);
    // Service 46 appears exactly once, so skipping service 20 neither drops nor repeats a later
    // service across the page break.
    EXPECT_EQ(std::count(services.begin(), services.end(), 46), 1);
    EXPECT_EQ(RowNumbers(printed.pages[2], printout.Scale()).size(), 9u);
}

// Ten TV channels and the last four radio channels are placed with 0x04 and six radio channels
// with 0x00; with the radio list kind, only the four radio channels placed with 0x04 are printed.
TEST_F(DruckenTest, FavouriteListOfTheRadioListPrintsItsRadioMembers)
{
    Fill(
        [](CChannelDatabase& db)
        {
            PlaceChannels(db, 0, 10, 0x04);
            PlaceChannels(db, kFirstRadio, 6, 0x00);
            PlaceChannels(db, kFirstRadio + 6, 4, 0x04);
        });
    CPrintSelection selection;
    // Favourite list index 2, named "FAV 3" in the heading, which is the page's first text.
    selection.favouriteList = doc->Db().favouriteLists.GetAt(2);
    selection.listKind = kRadioList;
    CDrucken printout(Job(selection));
    const CPrinted printed = Print(printout);

    ASSERT_EQ(printed.pages.size(), 1u);
    std::vector<int> services;
    for (const CPrintRow& row : printed.pages[0].rows)
        services.push_back(row.serviceIndex);
    EXPECT_EQ(services, (std::vector<int>{kFirstRadio + 6, kFirstRadio + 7, kFirstRadio + 8,
                                          kFirstRadio + 9}));
    EXPECT_EQ(RowNumbers(printed.pages[0], printout.Scale()), (std::vector<int>{1, 2, 3, 4}));
    const std::string heading = printed.pages[0].texts.front().text;
    EXPECT_EQ(heading, std::string(ResourceString(IDS_PRINT_RADIO_LIST).utf8_str()) + " " +
                           std::string(ResourceString(IDS_PRINT_FAVOURITE_LIST).utf8_str()) +
                           ": FAV 3");
}

// Only TV channels are placed, so the radio selection finds nothing; one page is still printed,
// with no rows and the empty-list text at 500, 500.
TEST_F(DruckenTest, NothingToPrintGivesOnePageWithTheEmptyListText)
{
    Fill([](CChannelDatabase& db) { PlaceChannels(db, 0, 10); });
    CPrintSelection radio;
    radio.listKind = kRadioList;
    CDrucken printout(Job(radio));
    const CPrinted printed = Print(printout);

    ASSERT_EQ(printed.pages.size(), 1u);
    EXPECT_TRUE(printed.pages[0].rows.empty());
    bool found = false;
    for (const CPageText& text : printed.pages[0].texts)
        found = found || (text.x == 500 && text.y == 500 &&
                          text.text == ResourceString(IDS_EMPTY_LIST).utf8_str());
    EXPECT_TRUE(found);
}

// 50 rows make a full page of 45 and a last page of 5.
TEST_F(DruckenTest, FooterMovesUpOnAShortLastPage)
{
    Fill([](CChannelDatabase& db) { PlaceChannels(db, 0, 50); });
    CDrucken printout(Job({}));
    const CPrinted printed = Print(printout);

    ASSERT_EQ(printed.pages.size(), 2u);
    const int fullFooter = printed.pages[0].footerLineY;
    const int shortFooter = printed.pages[1].footerLineY;
    // Every row moves the footer down by the same height.
    const int rowsTop = printout.Scale().Y(550) + 50;
    EXPECT_EQ((fullFooter - rowsTop) / 45, (shortFooter - rowsTop) / 5);
    EXPECT_EQ((fullFooter - rowsTop) % 45, 0);
    // The line is drawn there, and not where a full page has it.
    EXPECT_TRUE(DarkRow(printed.lastImage, shortFooter));
    EXPECT_FALSE(DarkRow(printed.lastImage, fullFooter));
}

// Once the document has closed, the printout still reports one page, but drawing that page returns
// false.
TEST_F(DruckenTest, PrintsNothingOnceItsDocumentHasClosed)
{
    Fill([](CChannelDatabase& db) { PlaceChannels(db, 0, 10); });
    CDrucken printout(Job({}));
    MainFrame()->GetDocumentManager()->CloseDocuments(true);
    Flush();

    wxBitmap bitmap(100, 100);
    wxMemoryDC dc(bitmap);
    printout.SetDC(&dc);
    printout.SetPageSizePixels(100, 100);
    int minPage = 0, maxPage = 0, from = 0, to = 0;
    printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_EQ(maxPage, 1);
    EXPECT_FALSE(printout.OnPrintPage(1));
}

// Layout follows paper size, not resolution: at 1200 dpi the page measures 2480 * 4 by 3508 * 4
// pixels on a 555 by 784 bitmap, and both devices must give the same lines per page.
TEST_F(DruckenTest, PreviewAndPrinterLayOutTheSamePagesAtAnyResolution)
{
    Fill([](CChannelDatabase& db) { PlaceChannels(db, 0, 200); });
    // A4 on a 300 dpi printer, and in a preview's virtual 1200 dpi drawn on
    // a small bitmap.
    struct Device
    {
        int ppi;
        wxSize dc;
    };
    const Device devices[] = {{300, {2480, 3508}}, {1200, {555, 784}}};
    std::vector<int> lines;
    for (const Device& device : devices)
    {
        CDrucken printout(Job({}));
        wxBitmap bitmap(device.dc.x, device.dc.y);
        wxMemoryDC dc(bitmap);
        printout.SetDC(&dc);
        printout.SetPPIScreen(wxGetDisplayPPI().x, wxGetDisplayPPI().y);
        printout.SetPPIPrinter(device.ppi, device.ppi);
        printout.SetPageSizePixels(2480 * device.ppi / 300, 3508 * device.ppi / 300);
        printout.OnPreparePrinting();
        int minPage = 0, maxPage = 0, from = 0, to = 0;
        printout.GetPageInfo(&minPage, &maxPage, &from, &to);
        lines.push_back(printout.Pages().LinesPerPage());
        // Pages are 200 rows rounded up: with 60 lines, (200 + 59) / 60 = 4.
        EXPECT_EQ(maxPage, (200 + lines.back() - 1) / lines.back());
    }
    EXPECT_EQ(lines[0], lines[1]);
    // The default font at its size on paper: some fifty to seventy rows.
    EXPECT_GT(lines[0], 40);
    EXPECT_LT(lines[0], 90);
}
