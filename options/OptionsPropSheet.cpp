// The options sheet.
#include "options/OptionsPropSheet.h"

#include "document/DocumentHints.h"
#include "document/DocumentWindow.h"
#include "document/MainWindow.h"
#include "document/Settings.h"
#include "document/Quellorin9750Doc.h"
#include "languages/ResourceIds.h"
#include "languages/DialogButtons.h"
#include "languages/Resources.h"
#include "options/AppOptionPage.h"
#include "options/CreditsPage.h"
#include "ui/LibraryImages.h"
#include "options/OptionsConcretePage.h"
#include "ui/OptionsEvents.h"
#include "options/OptionsIds.h"
#include "options/ResourcePage.h"
#include "ui/ToolTips.h"

#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/imaglist.h>
#include <wx/listbook.h>
#include <wx/listctrl.h>

namespace
{
// There is one runner per process, shared by every sheet and kept until it is replaced. While it
// is empty, Run falls back to ShowModal.
COptionsPropSheet::Runner& TheRunner()
{
    static COptionsPropSheet::Runner runner;
    return runner;
}

constexpr int kIconSize = 32;
} // namespace

void COptionsPropSheet::SetRunner(Runner runner)
{
    TheRunner() = std::move(runner);
}

// A 400-wide window at x 1800 with screenWidth 1920 has its right edge at 2199, so x becomes 1520.
// A 300-high window at y 900 with a work-area bottom of 1039 moves to y 740. The clamps to 0 run
// last, which is why the top-left corner wins.
wxRect KeepOnScreen(const wxRect& window, int screenWidth, const wxRect& workArea)
{
    wxRect moved = window;
    if (moved.GetRight() >= screenWidth)
        moved.x = screenWidth - moved.width;
    if (moved.GetBottom() > workArea.GetBottom())
        moved.y = workArea.GetBottom() + 1 - moved.height;
    if (moved.x < 0)
        moved.x = 0;
    if (moved.y < 0)
        moved.y = 0;
    return moved;
}

COptionsPropSheet::COptionsPropSheet(wxWindow* parent, int startPage)
{
    SetSheetStyle(wxPROPSHEET_LISTBOOK);
    SetSheetInnerBorder(0);
    Create(parent, wxID_ANY, ResourceString(IDS_OPTIONS_CAPTION));

    const std::vector<wxBitmap> icons = CutStrip(LibraryBitmap(IDB_PAGE_ICONS), kIconSize);
    // A page beyond the end of the strip gets an empty bitmap for its header.
    auto icon = [&icons](size_t page) { return page < icons.size() ? icons[page] : wxBitmap(); };
    // The image list is assigned only when the strip has at least one picture per page. AddPage
    // then gives page n picture n; otherwise no page has an image.
    if (icons.size() >= 4)
    {
        auto* images = new wxImageList(kIconSize, kIconSize, true, static_cast<int>(icons.size()));
        for (const wxBitmap& picture : icons)
            images->Add(picture);
        GetBookCtrl()->AssignImageList(images);
    }

    wxBookCtrlBase* book = GetBookCtrl();
    // The pages must be added in the Page enum's order, because the icon index, the image index
    // and the book's selection all treat enum values as page positions.
    AddPage(resourcePage = new CResourcePage(book, icon(kResourcePage)));
    AddPage(concretePage = new COptionsConcretePage(book, icon(kConcretePage)));
    AddPage(appOptionPage = new CAppOptionPage(book, icon(kAppOptionPage)));
    AddPage(creditsPage = new CCreditsPage(book, icon(kCreditsPage)));

    // OK and Cancel only: no Apply, no help; labelled in the running language.
    GetInnerSizer()->Add(CreateOkCancelButtons(*this), 0, wxEXPAND | wxALL, 5);
    LayoutDialog();
    // Only the concrete page can be requested. Any other startPage, including the application and
    // credits pages, opens the resource page.
    book->SetSelection(
        static_cast<size_t>(startPage == kConcretePage ? kConcretePage : kResourcePage));

    const int display = wxDisplay::GetFromWindow(this);
    const wxDisplay screen(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display));
    // GetRight() + 1 is the first x past the display's right edge, which KeepOnScreen takes as the
    // screen width. The work area is the display's client area.
    SetSize(KeepOnScreen(GetRect(), screen.GetGeometry().GetRight() + 1, screen.GetClientArea()));
}

wxBookCtrlBase* COptionsPropSheet::CreateBookCtrl()
{
    auto* book = new wxListbook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLB_LEFT);
    if (wxListView* list = book->GetListView())
    {
        list->SetMinSize(wxSize(kListWidth, -1));
        list->SetMaxSize(wxSize(kListWidth, -1));
    }
    return book;
}

void COptionsPropSheet::AddPage(COptionsPage* page)
{
    const int image =
        GetBookCtrl()->GetImageList() ? static_cast<int>(pages.size()) : wxBookCtrlBase::NO_IMAGE;
    GetBookCtrl()->AddPage(page, page->Title(), false, image);
    pages.push_back(page);
}

int COptionsPropSheet::Run()
{
    // Every page then gets OnOK or OnCancel in the order the pages were added. Tooltips are
    // reapplied only after OK, once the pages have stored their settings.
    const int result = TheRunner() ? TheRunner()(*this) : ShowModal();
    for (COptionsPage* page : pages)
    {
        if (result == wxID_OK)
            page->OnOK();
        else
            page->OnCancel();
    }
    if (result == wxID_OK)
    {
        if (IMainWindow* main = MainWindowOf(GetParent()))
            ApplyToolTips(main->Window());
    }
    return result;
}

int COptionsPropSheet::Open(wxWindow* parent, int startPage)
{
    // These values are copied before the sheet runs because the pages' OnOK writes the new ones
    // into the same settings during Run. Comparing afterwards shows which options changed.
    CAppSettings& settings = Settings();
    const int satelliteOrder = settings.satelliteOrder;
    const int favouritesNumbering = settings.favouritesNumbering;
    const int spareOption = settings.spareOption;

    COptionsPropSheet sheet(parent, startPage);
    const int result = sheet.Run();
    if (result != wxID_OK)
        return result;

    IMainWindow* main = MainWindowOf(parent);
    IDocumentWindow* child = main ? main->CurrentDocumentWindow() : nullptr;
    CQuellorin9750Doc* doc = child ? child->Document() : nullptr;
    // Without an active document the new settings are still kept; only the hints are skipped.
    if (!doc)
        return result;
    // A change to favHoldSelection or pasteFavourites sends no hint.
    if (settings.satelliteOrder != satelliteOrder)
        doc->SendHint(kHintResortSatellites);
    if (settings.spareOption != spareOption)
        doc->SendHint(kHintRebuildTree);
    if (settings.favouritesNumbering != favouritesNumbering)
        doc->SendHint(kHintFavouritesNumbering);
    return result;
}
