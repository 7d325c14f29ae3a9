// Every message box of the editor goes through here.
#include "document/MessageBox.h"

#include "languages/Resources.h"

#include <wx/msgdlg.h>

namespace
{
MessageHandler& Handler()
{
    static MessageHandler handler;
    return handler;
}

// The toolkit labels a message box's buttons in the language of the system,
// not in the one the editor runs in.
void LabelButtons(wxMessageDialog& box, long style)
{
    if (style & wxYES_NO)
    {
        if (style & wxCANCEL)
            box.SetYesNoCancelLabels(ButtonLabel(wxID_YES), ButtonLabel(wxID_NO),
                                     ButtonLabel(wxID_CANCEL));
        else
            box.SetYesNoLabels(ButtonLabel(wxID_YES), ButtonLabel(wxID_NO));
    }
    else if (style & wxCANCEL)
    {
        box.SetOKCancelLabels(ButtonLabel(wxID_OK), ButtonLabel(wxID_CANCEL));
    }
    else
    {
        box.SetOKLabel(ButtonLabel(wxID_OK));
    }
}

int Show(wxMessageDialog& box, long style)
{
    if (Handler())
        return Handler()(box);
    // A box without an icon asked for shows none (the toolkit would add one).
    if (!(style & wxICON_MASK))
        box.SetMessageDialogStyle(style | wxICON_NONE);
    switch (box.ShowModal())
    {
    case wxID_YES:
        return wxYES;
    case wxID_NO:
        return wxNO;
    case wxID_CANCEL:
        return wxCANCEL;
    default:
        return wxOK;
    }
}
} // namespace

int ShowMessage(const wxString& text, const wxString& caption, long style, wxWindow* parent)
{
    wxMessageDialog box(parent, text, caption, style);
    LabelButtons(box, style);
    return Show(box, style);
}

int ShowChoice(const wxString& text, const wxString& caption, const wxString& first, const wxString& second,
               const wxString& third, wxWindow* parent)
{
    const long style = wxYES_NO | wxCANCEL | wxICON_WARNING;
    wxMessageDialog box(parent, text, caption, style);
    box.SetYesNoCancelLabels(first, second, third);
    return Show(box, style);
}

void SetMessageHandler(MessageHandler handler)
{
    Handler() = std::move(handler);
}
