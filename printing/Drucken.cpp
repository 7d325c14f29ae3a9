// The printout of a channel list.
#include "printing/Drucken.h"

#include "document/Quellorin9750Doc.h"
#include "languages/Resources.h"
#include "printing/PrintSelection.h"

#include <wx/dc.h>
#include <wx/dcscreen.h>
#include <wx/display.h>
#include <wx/pen.h>
#include <wx/settings.h>
#include <wx/toplevel.h>

#include <algorithm>

namespace
{
std::string Utf8(const wxString& text)
{
    return std::string(text.utf8_str());
}
} // namespace

CDrucken::CDrucken(const CPrintJob& job) : wxPrintout(job.title), job(job) {}

CDrucken::~CDrucken() = default;

CDrucken* CDrucken::Of(IDocumentWindow* window)
{
    return window ? new CDrucken(CPrintJob::Of(*window)) : nullptr;
}

CPrintTexts CDrucken::Texts() const
{
    CPrintTexts texts;
    texts.emptyPrintout = Utf8(ResourceString(IDS_EMPTY_LIST));
    texts.channelNumber = Utf8(ResourceString(IDS_COLUMN_NUMBER));
    texts.name = Utf8(ResourceString(IDS_COLUMN_NAME));
    texts.satellite = Utf8(ResourceString(IDS_COLUMN_SATELLITE));
    texts.page = Utf8(ResourceString(IDS_PAGE));
    texts.tvList = Utf8(ResourceString(IDS_PRINT_TV_LIST));
    texts.radioList = Utf8(ResourceString(IDS_PRINT_RADIO_LIST));
    texts.transponder = Utf8(ResourceString(IDS_TRANSPONDER));
    texts.titleWords.favouriteList = Utf8(ResourceString(IDS_PRINT_FAVOURITE_LIST));
    texts.titleWords.satellite = Utf8(ResourceString(IDS_PRINT_SATELLITE));
    texts.titleWords.provider = Utf8(ResourceString(IDS_PRINT_PROVIDER));
    texts.titleWords.transponder = Utf8(ResourceString(IDS_TRANSPONDER_TITLE));
    texts.documentTitle = Utf8(job.title);
    return texts;
}

void CDrucken::OnPreparePrinting()
{
    // The toolkit has shown the print dialog (unless printing directly);
    // every job lays out its pages anew.
    begun = false;
}

wxSize CDrucken::LogicalPage() const
{
    int width = 0, height = 0;
    GetPageSizePixels(&width, &height);
    int ppiX = 0, ppiY = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    if (ppiX <= 0 || ppiY <= 0)
        return {width, height};
    return {static_cast<int>(static_cast<long long>(width) * kPrinterDpi / ppiX),
            static_cast<int>(static_cast<long long>(height) * kPrinterDpi / ppiY)};
}

wxFont CDrucken::PrintFont(wxDC& dc) const
{
    wxFont base = dc.GetFont().IsOk() ? dc.GetFont() : *wxNORMAL_FONT;
    int screenX = 0, screenY = 0, printerX = 0, printerY = 0;
    GetPPIScreen(&screenX, &screenY);
    GetPPIPrinter(&printerX, &printerY);
    if (screenY <= 0 || printerY <= 0)
        return base;
    // The toolkit sizes fonts for the screen on a printer's page and on a
    // preview's bitmap alike: grow the font to its size on paper.
    wxScreenDC screen;
    screen.SetFont(base);
    const int onScreen = screen.GetCharHeight();
    dc.SetFont(base);
    const int onPage = dc.GetCharHeight();
    if (onScreen > 0 && onPage > 0)
        base.SetFractionalPointSize(base.GetFractionalPointSize() * onScreen * kPrinterDpi /
                                    screenY / onPage);
    return base;
}

void CDrucken::PrepareDC(wxDC& dc)
{
    // The page is drawn in the pixels of a 600 dpi printer, whatever the
    // device: the preview's page then matches the printed one line for line.
    const wxSize page = LogicalPage();
    int dcWidth = 0, dcHeight = 0;
    dc.GetSize(&dcWidth, &dcHeight);
    if (page.x > 0 && page.y > 0)
        dc.SetUserScale(static_cast<double>(dcWidth) / page.x,
                        static_cast<double>(dcHeight) / page.y);
    if (!font.IsOk())
        font = PrintFont(dc);
    dc.SetFont(font);
    dc.SetTextForeground(*wxBLACK);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    // Lines about a fifth of a millimetre wide.
    dc.SetPen(wxPen(*wxBLACK, kPrinterDpi / 150));
}

bool CDrucken::Begin()
{
    wxDC* dc = GetDC();
    CQuellorin9750Doc* doc = job.document.get();
    if (!dc || !doc)
        return false;
    PrepareDC(*dc);
    const wxSize page = LogicalPage();
    wxCoord textWidth = 0, textHeight = 0, descent = 0, leading = 0;
    dc->GetTextExtent("Ag", &textWidth, &textHeight, &descent, &leading);
    scale = CPageScale::Of(page.x, page.y);
    filter = std::make_unique<CPrintFilter>(doc->Db(), job.selection);
    pages.Paginate(doc->Db(), *filter, LinesPerPage(page.y, textHeight + leading));
    begun = true;
    return true;
}

void CDrucken::GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo)
{
    // The page count needs the printer's device context; the toolkit asks
    // once before it has one.
    if (!begun)
        Begin();
    *minPage = 1;
    *maxPage = begun ? pages.PageCount() : 1;
    *pageFrom = 1;
    *pageTo = *maxPage;
}

void CDrucken::OnBeginPrinting()
{
    if (!begun)
        Begin();
}

bool CDrucken::HasPage(int page)
{
    return page >= 1 && page <= pages.PageCount();
}

bool CDrucken::OnPrintPage(int page)
{
    wxDC* dc = GetDC();
    CQuellorin9750Doc* doc = job.document.get();
    if (!dc || !doc || (!begun && !Begin()))
        return false;
    PrepareDC(*dc);
    const CPrintTexts texts = Texts();
    const CPageRequest request{doc->Db(),
                               *filter,
                               pages,
                               scale,
                               texts,
                               [dc](const std::string& text)
                               {
                                   wxCoord w = 0, h = 0;
                                   dc->GetTextExtent(wxString::FromUTF8(text), &w, &h);
                                   return static_cast<int>(h);
                               }};
    lastPage = BuildPrintedPage(request, page);
    for (const CPageText& text : lastPage.texts)
    {
        const wxString s = wxString::FromUTF8(text.text);
        int x = text.x;
        if (text.align == PrintAlign::Right)
            x -= dc->GetTextExtent(s).GetWidth();
        dc->DrawText(s, x, text.y);
    }
    for (const CPageLine& line : lastPage.lines)
        dc->DrawLine(line.x1, line.y, line.x2, line.y);
    return true;
}

void CDrucken::OnEndPrinting()
{
    // A preview ends when its window closes (the toolkit calls this after
    // every page it shows).
    if (IsPreview())
        return;
    if (wxWindow* owner = job.owner.get())
    {
        owner->Move(0, 0);
        owner->Show();
    }
}
