// The main window's tabs of the document windows. A tab's text changes
// whenever its document turns modified or back (the mark after the name):
// the tab is drawn anew with the rest of the window, not at once.
#pragma once

#include <wx/aui/aui.h>
#include <wx/aui/tabmdi.h>

class CDocumentTabs : public wxAuiMDIClientWindow
{
public:
    explicit CDocumentTabs(wxAuiMDIParentFrame* parent) : wxAuiMDIClientWindow(parent) {}

    bool SetPageText(size_t page, const wxString& text) override;
};
