// The printout of a channel list: the services of the tree's selected node
// as a table with a heading and a footer, page by page.
#pragma once

#include "printing/PrintJob.h"
#include "database/PrintPages.h"
#include "database/PrintedPage.h"

#include <wx/font.h>
#include <wx/prntbase.h>

#include <memory>
#include <unordered_map>

class IDocumentWindow;
class CPrintFilter;
class wxDC;

class CDrucken : public wxPrintout
{
  public:
    explicit CDrucken(const CPrintJob& job);
    ~CDrucken() override;
    // The printout of a document window's tree selection; null without one.
    static CDrucken* Of(IDocumentWindow* window);

    const CPrintJob& Job() const { return job; }

    // The toolkit's print phases: prepare, begin (page information and
    // begin printing), one call per page, end.
    void OnPreparePrinting() override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override;
    void OnBeginPrinting() override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    void OnEndPrinting() override;

    // What the job found when it began: rows per page and the pages.
    const CPrintPages& Pages() const { return pages; }
    CPageScale Scale() const { return scale; }
    // The last page drawn, as it was drawn.
    const CPrintedPage& LastPage() const { return lastPage; }

  private:
    // Computes lines per page, scales, page starts and the page count from
    // the device context; false without one or without the document.
    bool Begin();
    // The device pixels the page is laid out in: those of a 600 dpi printer
    // when the printer's resolution is known, else the device's own.
    static constexpr int kPrinterDpi = 600;
    wxSize LogicalPage() const;
    // Draws in those pixels with the printer's default font, on a printer's
    // page and on the smaller bitmap of a preview alike.
    void PrepareDC(wxDC& dc);
    wxFont PrintFont(wxDC& dc) const;
    // The height of every row in the page's pixels.
    int LineHeight(wxDC& dc) const;
    // The text with each character the printer's fonts cannot draw
    // replaced by U+FFFD.
    wxString Drawable(wxDC& dc, const wxString& text, int fontHeight);
    CPrintTexts Texts() const;

    CPrintJob job;
    std::unique_ptr<CPrintFilter> filter;
    CPrintPages pages;
    CPageScale scale;
    bool begun = false;
    // The printer's default font fitted to the line, taken once per job.
    int lineHeight = 0;
    wxFont font;
    // Whether the font draws a character, measured once per job.
    std::unordered_map<wxUint32, bool> drawable;
    CPrintedPage lastPage;
};
