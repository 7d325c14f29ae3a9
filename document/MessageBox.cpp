// Every message box of the editor goes through here.
#include "document/MessageBox.h"

#include <wx/msgdlg.h>

namespace
{
MessageHandler& Handler()
{
    static MessageHandler handler;
    return handler;
}
} // namespace

int ShowMessage(const wxString& text, const wxString& caption, long style, wxWindow* parent)
{
    if (Handler())
        return Handler()(text, caption, style);
    return wxMessageBox(text, caption, style, parent);
}

void SetMessageHandler(MessageHandler handler)
{
    Handler() = std::move(handler);
}
