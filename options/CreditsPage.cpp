// The project and the free libraries it is built on.
#include "options/CreditsPage.h"

#include "languages/ResourceIds.h"
#include "options/OptionsIds.h"

CCreditsPage::CCreditsPage(wxWindow* book, const wxBitmap& icon)
    : COptionsPage(book, IDD_CREDITS_PAGE, IDS_OPTIONS_PAGE_CREDITS, icon)
{
    // The heaviest weight there is, large enough to fill the page.
    for (int id : {IDC_CREDITS_1, IDC_CREDITS_2, IDC_CREDITS_3})
        Embolden(id, 900, 1.8);
    Layout();
}
