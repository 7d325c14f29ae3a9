// The first options page: links to the documentation and the about box.
#include "options/ResourcePage.h"

#include "languages/ResourceIds.h"
#include "languages/WindowIds.h"
#include "options/OptionsIds.h"

#include <wx/button.h>
#include <wx/font.h>
#include <wx/utils.h>

CResourcePage::CResourcePage(wxWindow* book, const wxBitmap& icon)
    : COptionsPage(book, IDD_RESOURCE_PAGE, IDS_OPTIONS_PAGE_RESOURCES, icon)
{
    Embolden(IDC_RESOURCE_HEADING, wxFONTWEIGHT_BOLD, 1.3);
    Embolden(IDC_RESOURCE_SUBHEADING, wxFONTWEIGHT_BOLD, 1.3);
    if (auto* support = Find<wxButton>(IDC_SUPPORT_BUTTON))
        support->Bind(wxEVT_BUTTON,
                      [](wxCommandEvent&) { wxLaunchDefaultBrowser(DocumentationUrl()); });
    if (auto* about = Find<wxButton>(IDC_ABOUT_BUTTON))
    {
        // Posted like the ribbon's about command: the application opens the box.
        about->Bind(
            wxEVT_BUTTON, [this](wxCommandEvent&)
            { wxQueueEvent(this, new wxCommandEvent(wxEVT_MENU, WindowIdOf(ID_APP_ABOUT))); });
    }
    Layout();
}
