// The about box.
#include "options/AboutDlg.h"

#include "languages/LanguageLibrary.h"
#include "languages/Resources.h"
#include "options/AboutCtrl.h"
#include "options/AboutTexts.h"
#include "options/OptionsIds.h"

#include <wx/control.h>
#include <wx/dcclient.h>
#include <wx/log.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/xrc/xmlres.h>

namespace
{
CAboutDlg::Runner& TheRunner()
{
    // Made on first use and empty until SetRunner fills it.
    static CAboutDlg::Runner runner;
    return runner;
}

constexpr int kTitleTop = 15;
constexpr int kTitleShift = 25; // right of centre
constexpr int kTitleHeight = 25;

wxFont TitleFont()
{
    wxFontInfo info(wxSize(0, kTitleHeight));
    info.FaceName("Verdana").Family(wxFONTFAMILY_SWISS).Bold().Italic();
    return wxFont(info);
}
} // namespace

void CAboutDlg::SetRunner(Runner runner)
{
    TheRunner() = std::move(runner);
}

int CAboutDlg::Open(wxWindow* parent)
{
    CAboutDlg dialog(parent);
    // With no runner set, the box is shown modally and its end code returned; a test's runner gets
    // the same box instead.
    return TheRunner() ? TheRunner()(dialog) : dialog.ShowModal();
}

CAboutDlg::CAboutDlg(wxWindow* parent)
{
    CLanguageLibrary* library = LanguageLibrary();
    wxXmlResource* resource = library ? library->Resource() : nullptr;
    bool loaded = false;
    if (resource)
    {
        // wxLogNull silences the error a missing template would log.
        wxLogNull quiet; // without the template the box is made here
        loaded = resource->LoadDialog(this, parent, wxString::Format("%d", IDD_ABOUTBOX));
    }
    const wxString name = wxString::Format("%d", IDC_ABOUT_CREDITS);
    // The template marks where the credits go with a placeholder named after IDC_ABOUT_CREDITS
    // plus "_container". Without that placeholder, or without any template, the box is laid out
    // below.
    if (loaded && FindWindow(name + "_container"))
    {
        credits = new CAboutCtrl(this, IDC_ABOUT_CREDITS);
        resource->AttachUnknownControl(name, credits, this);
    }
    else
    {
        if (!loaded)
            Create(parent, wxID_ANY, wxString::FromUTF8(AboutTitle()));
        credits = new CAboutCtrl(this, IDC_ABOUT_CREDITS);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        // kTitleTop·2 + kTitleHeight = 55 pixels leaves room for the title OnPaint draws above the
        // credits.
        sizer->AddSpacer(kTitleTop * 2 + kTitleHeight);
        sizer->Add(credits, 0, wxALL, 10);
        SetSizer(sizer);
    }
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre();
    Bind(wxEVT_PAINT, &CAboutDlg::OnPaint, this);
    // Binds once, to the box and to each child present at this point; windows added later do not
    // close it.
    CloseOnRelease(*this);
}

void CAboutDlg::CloseOnRelease(wxWindow& window)
{
    window.Bind(wxEVT_LEFT_UP,
                [this](wxMouseEvent&)
                {
                    // A modal box ends with OK; a modeless one is only hidden, with the same
                    // return code.
                    SetReturnCode(wxID_OK);
                    if (IsModal())
                        EndModal(wxID_OK);
                    else
                        Hide();
                });
    for (wxWindow* child : window.GetChildren())
        CloseOnRelease(*child);
}

wxRect CAboutDlg::TitleRect()
{
    wxClientDC dc(this);
    dc.SetFont(TitleFont());
    const wxSize extent =
        dc.GetTextExtent(wxControl::RemoveMnemonics(wxString::FromUTF8(AboutTitle())));
    // Same font and formula as OnPaint, so the two must change together. For example, a client
    // width of 908 and text 400 wide give x = 254 + 25 = 279.
    return wxRect((GetClientSize().x - extent.x) / 2 + kTitleShift, kTitleTop, extent.x, extent.y);
}

void CAboutDlg::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    // Unscrambled for this paint only; "&&" stands for "&", a lone "&" marks a mnemonic.
    const wxString title = wxControl::RemoveMnemonics(wxString::FromUTF8(AboutTitle()));
    dc.SetFont(TitleFont());
    const wxSize extent = dc.GetTextExtent(title);
    const int x = (GetClientSize().x - extent.x) / 2 + kTitleShift;
    // Embossed, as the system draws disabled text: a light copy a pixel down
    // and right, the shadow colour on top.
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_3DHIGHLIGHT));
    // The highlight copy goes first so the shadow-coloured text drawn after it stays on top.
    dc.DrawText(title, x + 1, kTitleTop + 1);
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_3DSHADOW));
    dc.DrawText(title, x, kTitleTop);
}
