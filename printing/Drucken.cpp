// The printout of a channel list.
#include "printing/Drucken.h"

#include "document/Quellorin9750Doc.h"
#include "languages/Resources.h"
#include "database/PrintSelection.h"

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
    // The paper in millimetres is the same for the preview and the printer,
    // whatever resolution each rounds its pixels at.
    int widthMM = 0, heightMM = 0;
    GetPageSizeMM(&widthMM, &heightMM);
    if (widthMM > 0 && heightMM > 0)
        return {static_cast<int>(widthMM * kPrinterDpi / 25.4),
                static_cast<int>(heightMM * kPrinterDpi / 25.4)};
    int width = 0, height = 0;
    GetPageSizePixels(&width, &height);
    int ppiX = 0, ppiY = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    if (ppiX <= 0 || ppiY <= 0)
        return {width, height};
    return {static_cast<int>(static_cast<long long>(width) * kPrinterDpi / ppiX),
            static_cast<int>(static_cast<long long>(height) * kPrinterDpi / ppiY)};
}

namespace
{
int LineOf(wxDC& dc)
{
    wxCoord width = 0, height = 0, descent = 0, leading = 0;
    dc.GetTextExtent("Ag", &width, &height, &descent, &leading);
    return height + leading;
}
} // namespace

int CDrucken::LineHeight(wxDC& dc) const
{
    int screenX = 0, screenY = 0, printerX = 0, printerY = 0;
    GetPPIScreen(&screenX, &screenY);
    GetPPIPrinter(&printerX, &printerY);
    if (screenY <= 0 || printerY <= 0)
    {
        dc.SetFont(*wxNORMAL_FONT);
        return LineOf(dc);
    }
    // The font's line on the screen, grown to the page's pixels: the same
    // for a preview's small bitmap and the printer's page, so that both
    // break the pages at the same rows.
    wxScreenDC screen;
    screen.SetFont(*wxNORMAL_FONT);
    return (LineOf(screen) * kPrinterDpi + screenY - 1) / screenY;
}

wxFont CDrucken::PrintFont(wxDC& dc) const
{
    wxFont base = *wxNORMAL_FONT;
    // Each device sizes fonts its own way: fit the font to the line.
    dc.SetFont(base);
    const int onPage = LineOf(dc);
    if (lineHeight > 0 && onPage > 0)
        base.SetFractionalPointSize(base.GetFractionalPointSize() * lineHeight / onPage);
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
    if (lineHeight <= 0)
        lineHeight = LineHeight(dc);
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
    scale = CPageScale::Of(page.x, page.y);
    filter = std::make_unique<CPrintFilter>(doc->Db(), job.selection);
    // Every row is one line high, whatever its name holds; the footer stays
    // on the page.
    pages.Paginate(doc->Db(), *filter,
                   std::min(LinesPerPage(page.y, lineHeight),
                            RowsAboveFooter(scale, page.y, lineHeight)));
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
                               [this](const std::string&) { return lineHeight; }};
    lastPage = BuildPrintedPage(request, page);
    wxCoord lineWidth = 0, lineHeightDrawn = 0, lineDescent = 0;
    dc->GetTextExtent("Ag", &lineWidth, &lineHeightDrawn, &lineDescent);
    const wxCoord lineAscent = lineHeightDrawn - lineDescent;
    for (const CPageText& text : lastPage.texts)
    {
        const wxString s = Drawable(*dc, wxString::FromUTF8(text.text), lineHeightDrawn);
        wxCoord width = 0, height = 0, descent = 0;
        dc->GetTextExtent(s, &width, &height, &descent);
        int x = text.x;
        if (text.align == PrintAlign::Right)
            x -= width;
        // Every text stands on the line's baseline: a glyph drawn taller
        // than the font's own (a box for a character the font lacks) would
        // push the rest of the text down and out of its cell.
        const int y = text.y + lineAscent - (height - descent);
        // A glyph the font lacks may be drawn as a tall box: it is cut at
        // its cell.
        const bool cut = text.boxRight > text.boxLeft && text.boxHeight > 0;
        if (cut)
            dc->SetClippingRegion(text.boxLeft, text.y, text.boxRight - text.boxLeft + 1,
                                  text.boxHeight);
        dc->DrawText(s, x, y);
        if (cut)
            dc->DestroyClippingRegion();
    }
    for (const CPageLine& line : lastPage.lines)
        dc->DrawLine(line.x1, line.y, line.x2, line.y);
    return true;
}

wxString CDrucken::Drawable(wxDC& dc, const wxString& text, int fontHeight)
{
    wxString out;
    out.reserve(text.length());
    for (const wxUniChar c : text)
    {
        const wxUint32 code = c.GetValue();
        if (code < 0x2000)
        {
            out += c;
            continue;
        }
        auto known = drawable.find(code);
        if (known == drawable.end())
        {
            // A character no font has is drawn as a box of its code, taller
            // than the line: it prints as the replacement character instead.
            wxCoord width = 0, height = 0;
            dc.GetTextExtent(wxString(c), &width, &height);
            known = drawable.emplace(code, height <= fontHeight * 3 / 2).first;
        }
        out += known->second ? c : wxUniChar(0xFFFD);
    }
    return out;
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
