// COptionsPropSheet: the options sheet. Four pages listed at its left; the
// colours act at once, everything else on OK, and the views that follow a
// changed option are told on OK.
#pragma once

#include <wx/propdlg.h>

#include <functional>
#include <vector>

class CAppOptionPage;
class COptionsConcretePage;
class COptionsPage;
class CCreditsPage;
class CResourcePage;

class COptionsPropSheet : public wxPropertySheetDialog
{
  public:
    enum Page
    {
        kResourcePage = 0,
        kConcretePage = 1,
        kAppOptionPage = 2,
        kCreditsPage = 3,
    };

    COptionsPropSheet(wxWindow* parent, int startPage);

    // The options commands: opens the sheet at `startPage` and, when it closes
    // with OK while a document window is active, sends that document hint 1506
    // if the satellite order changed, 1512 if the spare option changed and
    // 1518 if the favourites numbering changed, in this order.
    static int Open(wxWindow* parent, int startPage);
    // Runs the sheet modally and lets every page take OK or Cancel.
    int Run();

    // Tests answer the sheet instead of a user: the function gets the shown
    // sheet and returns wxID_OK or wxID_CANCEL.
    using Runner = std::function<int(COptionsPropSheet&)>;
    static void SetRunner(Runner runner);

    CResourcePage& ResourcePage() const { return *resourcePage; }
    COptionsConcretePage& ConcretePage() const { return *concretePage; }
    CAppOptionPage& AppOptionPage() const { return *appOptionPage; }
    CCreditsPage& CreditsPage() const { return *creditsPage; }
    const std::vector<COptionsPage*>& Pages() const { return pages; }

    // Width of the page list at the left.
    static constexpr int kListWidth = 124;

  private:
    wxBookCtrlBase* CreateBookCtrl() override;
    void AddPage(COptionsPage* page);

    CResourcePage* resourcePage = nullptr;
    COptionsConcretePage* concretePage = nullptr;
    CAppOptionPage* appOptionPage = nullptr;
    CCreditsPage* creditsPage = nullptr;
    std::vector<COptionsPage*> pages;
};

// Where a window at `window` ends up so that it stays on screen: a negative
// left or top edge becomes 0, a right edge beyond the screen's width and a
// bottom edge below the work area move it back; the top-left corner wins
// over the others.
wxRect KeepOnScreen(const wxRect& window, int screenWidth, const wxRect& workArea);
