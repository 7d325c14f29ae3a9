// Prints a printout into a PDF file through cairo, as the file printer does.
#include "PdfPrinter.h"

#include "printing/Drucken.h"

#include <wx/dcgraph.h>
#include <wx/display.h>
#include <wx/graphics.h>

#include <dlfcn.h>

#include <fstream>
#include <iterator>
#include <regex>

namespace
{
// cairo is loaded with the toolkit; its few calls are looked up there.
struct CCairo
{
    using Surface = void*;
    using Context = void*;
    // Each pointer stays null until Load finds its symbol.
    Surface (*pdfSurfaceCreate)(const char*, double, double) = nullptr;
    Context (*create)(Surface) = nullptr;
    void (*scale)(Context, double, double) = nullptr;
    void (*showPage)(Context) = nullptr;
    void (*destroy)(Context) = nullptr;
    Context (*reference)(Context) = nullptr;
    unsigned (*referenceCount)(Context) = nullptr;
    void (*surfaceFinish)(Surface) = nullptr;
    void (*surfaceDestroy)(Surface) = nullptr;

    // RTLD_DEFAULT searches the symbols already loaded into the process, so nothing new is opened;
    // the result is false when the name is absent.
    template <typename F> static bool Find(F& f, const char* name)
    {
        f = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
        return f != nullptr;
    }
    bool Load()
    {
        // The && chain stops at the first missing symbol; PrintToPdf then returns its CPdfPrinted
        // untouched.
        return Find(pdfSurfaceCreate, "cairo_pdf_surface_create") && Find(create, "cairo_create") &&
               Find(scale, "cairo_scale") && Find(showPage, "cairo_show_page") &&
               Find(destroy, "cairo_destroy") && Find(reference, "cairo_reference") &&
               Find(referenceCount, "cairo_get_reference_count") &&
               Find(surfaceFinish, "cairo_surface_finish") &&
               Find(surfaceDestroy, "cairo_surface_destroy");
    }
};

// A drawing context on a page of the file, as large as the printer's page.
class CSizedImpl : public wxGCDCImpl
{
  public:
    CSizedImpl(wxDC* owner, wxGraphicsContext* context, const wxSize& size)
        : wxGCDCImpl(owner, context), size(size)
    {
    }
    // Reports the page size given at construction, so the printout sees the full printer page.
    void DoGetSize(int* width, int* height) const override
    {
        if (width)
            *width = size.x;
        if (height)
            *height = size.y;
    }

  private:
    wxSize size;
};

class CPageDC : public wxDC
{
  public:
    // The wxDC base receives the new CSizedImpl and works through it.
    CPageDC(wxGraphicsContext* context, const wxSize& size)
        : wxDC(new CSizedImpl(this, context, size))
    {
    }
};

// A4 at 600 dpi: 210 / 25.4 * 600 = 4960.6, rounded to 4961 pixels wide; 297 mm gives 7016 pixels
// high.
constexpr int kDpi = 600;
constexpr int kWidthMM = 210;
constexpr int kHeightMM = 297;
constexpr double kPointsPerMM = 72.0 / 25.4;
} // namespace

CPdfPrinted PrintToPdf(CDrucken& printout, const std::string& path)
{
    CPdfPrinted printed;
    CCairo cairo;
    if (!cairo.Load())
        return printed;
    const double widthPt = kWidthMM * kPointsPerMM;
    const double heightPt = kHeightMM * kPointsPerMM;
    CCairo::Surface surface = cairo.pdfSurfaceCreate(path.c_str(), widthPt, heightPt);
    CCairo::Context cr = cairo.create(surface);
    // The printer's pixels: 600 to the inch.
    cairo.scale(cr, 72.0 / kDpi, 72.0 / kDpi);
    // The drawing context may or may not take a reference of its own.
    cairo.reference(cr);
    {
        // Adding 0.5 before truncation rounds the pixel size to the nearest whole pixel.
        const int width = static_cast<int>(widthPt * kDpi / 72.0 + 0.5);
        const int height = static_cast<int>(heightPt * kDpi / 72.0 + 0.5);
        CPageDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr),
                   wxSize(width, height));
        const wxSize screen = wxGetDisplayPPI();
        printout.SetPPIScreen(screen.x, screen.y);
        printout.SetPPIPrinter(kDpi, kDpi);
        printout.SetPageSizePixels(width, height);
        printout.SetPaperRectPixels(wxRect(0, 0, width, height));
        printout.SetPageSizeMM(kWidthMM, kHeightMM);
        // All sizes and resolutions are set before OnPreparePrinting, which lays the pages out
        // from them.
        printout.SetDC(&dc);
        printed.pageHeight = height;
        printout.OnPreparePrinting();
        int minPage = 0, maxPage = 0, from = 0, to = 0;
        printout.GetPageInfo(&minPage, &maxPage, &from, &to);
        printout.OnBeginPrinting();
        printed.ok = printout.OnBeginDocument(from, to);
        // Stops after the first page that fails, though that page is still recorded.
        for (int page = from; printed.ok && page <= to && printout.HasPage(page); ++page)
        {
            printed.ok = printout.OnPrintPage(page);
            printed.pages.push_back(printout.LastPage());
            // The graphics context is flushed before showPage, so the page's drawing lands on that
            // PDF page and not the next.
            dc.GetGraphicsContext()->Flush();
            cairo.showPage(cr);
        }
        printout.OnEndDocument();
        printout.OnEndPrinting();
        // Clears the printout's pointer to dc before dc goes out of scope.
        printout.SetDC(nullptr);
    }
    // Destroys cr as many times as references remain, whether or not the drawing context took one
    // of its own.
    for (unsigned left = cairo.referenceCount(cr); left > 0; --left)
        cairo.destroy(cr);
    // Finishing writes the file out before the surface is released.
    cairo.surfaceFinish(surface);
    cairo.surfaceDestroy(surface);
    return printed;
}

int PdfPageCount(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // "[^s]" skips the "/Pages" tree nodes, so only page objects are counted; an unreadable file
    // yields an empty string and a count of 0.
    const std::regex page("/Type\\s*/Page[^s]");
    return static_cast<int>(
        std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()));
}
