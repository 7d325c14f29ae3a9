// A full database whose names hold line breaks, C1 controls and emoji,
// printed to a PDF file and previewed: every channel once, one line a row,
// the footer on every page, and the preview breaking the pages alike.
#include "AppFixture.h"
#include "PdfPrinter.h"
#include "PrintTestDatabase.h"

#include "database/DatabaseFile.h"
#include "database/SafeFile.h"
#include "document/Quellorin9750Doc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "languages/ResourceIds.h"
#include "languages/Resources.h"
#include "printing/Drucken.h"
#include "printing/PreviewFrame.h"
#include "printing/PrintCommands.h"
#include "tree/LeftView.h"

#include <wx/filefn.h>
#include <wx/treectrl.h>

#include <cstdlib>
#include <memory>

using namespace print_test;

namespace
{
// Names as a receiver's scan leaves them: line breaks, C1 controls,
// characters without a glyph in the printer's font.
const char* const kNames[] = {
    "Car\r\nRet",
    "Kanal\xC2\x85\xC2\x9F"
    "Eins",
    "\xF0\x9F\x98\x80\xF0\x9F\x93\xBA TV \xF0\x9F\x8E\xAC",
    "Line\nLine\nLine\nLine",
    "Tab\tBell\x07"
    "End\x7F",
    "\xE2\x80\xA8Sep\xE2\x80\xA9",
    "\xF0\x9F\x87\xA9\xF0\x9F\x87\xAA Sport \xF0\x9F\x8F\x86\xF0\x9F\x8F\x86\xF0\x9F\x8F\x86",
    "Plain Channel",
};

class FullPrintout : public AppFixture
{
  protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
        CChannelDatabase db;
        FillPrintTestTables(db);
        SetSatelliteName(db.satellites[0], "Astra\n\xF0\x9F\x9B\xB0");
        for (int slot = 0; slot < db.services.GetCount(); ++slot)
        {
            const std::string name =
                std::string(kNames[slot % std::size(kNames)]) + " " + std::to_string(slot);
            PlaceChannel(db, slot, 0, 0, 0, name.c_str());
        }
        db.ComputeDerivedValues();
        const wxString path = TempPath("full.cdb");
        WriteFileSafely(std::string(path.utf8_str()), StoreDatabase(db));
        doc = OpenDocument(path);
        ASSERT_NE(doc, nullptr);
        child = MainFrame()->ActiveDocumentWindow();
        ASSERT_NE(child, nullptr);
        // The satellite every television channel is on.
        CLeftView* tree = child->TreeView();
        wxTreeItemIdValue cookie;
        const wxTreeItemId astra = tree->Tree()->GetFirstChild(tree->SatellitesRoot(), cookie);
        ASSERT_TRUE(astra.IsOk());
        tree->Tree()->SelectItem(astra);
        Flush();
    }

    CQuellorin9750Doc* doc = nullptr;
    CChildFrame* child = nullptr;
};

TEST_F(FullPrintout, EveryChannelOnOneLineWithTheFooterOnEveryPageAsInThePreview)
{
    std::unique_ptr<CDrucken> printout(CDrucken::Of(child));
    ASSERT_NE(printout, nullptr);
    ASSERT_EQ(printout->Job().selection.Kind(), PrintKind::Satellite);
    const std::string pdf = std::string(TempPath("full.pdf").utf8_str());
    const CPdfPrinted printed = PrintToPdf(*printout, pdf);
    ASSERT_TRUE(printed.ok);
    const int lines = printout->Pages().LinesPerPage();
    ASSERT_GT(lines, 20);

    // Every television channel once, in table order, numbered on.
    std::vector<int> services;
    for (size_t p = 0; p < printed.pages.size(); ++p)
    {
        const CPrintedPage& page = printed.pages[p];
        for (const CPrintRow& row : page.rows)
        {
            EXPECT_EQ(row.number, static_cast<int>(services.size()) + 1);
            services.push_back(row.serviceIndex);
        }
        // The rows stop above the footer, and the footer ends on the page.
        int lastRowTop = 0, footerTop = 0, rowHeight = 0;
        bool pageNumber = false;
        for (const CPageText& text : page.texts)
        {
            EXPECT_EQ(text.text.find_first_of("\r\n"), std::string::npos) << text.text;
            if (text.boxHeight > 0 && text.y > page.footerLineY - 200 && text.y < page.footerLineY)
            {
                lastRowTop = std::max(lastRowTop, text.y);
                rowHeight = text.boxHeight;
            }
            if (text.y > page.footerLineY)
            {
                footerTop = text.y;
                pageNumber |= text.text == std::string(ResourceString(IDS_PAGE).utf8_str()) + ": " +
                                               std::to_string(p + 1);
            }
        }
        EXPECT_TRUE(pageNumber) << "page " << p + 1 << " has its footer";
        EXPECT_GT(rowHeight, 0);
        EXPECT_LE(lastRowTop + rowHeight, page.footerLineY) << "page " << p + 1;
        EXPECT_LE(footerTop + rowHeight, printed.pageHeight) << "page " << p + 1;
        if (p + 1 < printed.pages.size())
        {
            EXPECT_EQ(static_cast<int>(page.rows.size()), lines) << "page " << p + 1;
        }
    }
    ASSERT_EQ(services.size(), 10000u);
    for (int i = 0; i < 10000; ++i)
        ASSERT_EQ(services[static_cast<size_t>(i)], i);
    const int pages = static_cast<int>(printed.pages.size());
    EXPECT_EQ(pages, (10000 + lines - 1) / lines);
    EXPECT_EQ(PdfPageCount(pdf), pages);
    if (const char* keep = std::getenv("QUELLORIN_KEEP_PRINTOUT"))
        wxCopyFile(wxString::FromUTF8(pdf), wxString::FromUTF8(keep));

    // The preview of the same job on the same paper breaks the pages alike.
    MainFrame()->PrintCommands().PrintData().SetPaperId(wxPAPER_A4);
    Command(ID_FILE_PRINT_PREVIEW);
    CPreviewFrame* preview = MainFrame()->PrintCommands().ShownPreview();
    ASSERT_NE(preview, nullptr);
    auto* shown = dynamic_cast<CDrucken*>(preview->Preview()->GetPrintout());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Pages().LinesPerPage(), lines);
    EXPECT_EQ(preview->Preview()->GetMaxPage(), pages);
    Command(ID_FILE_PRINT_PREVIEW);
}
} // namespace
