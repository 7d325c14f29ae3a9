// The main window's tabs of the document windows.
#include "frame/DocumentTabs.h"

bool CDocumentTabs::SetPageText(size_t page, const wxString& text)
{
    if (page >= m_tabs.GetPageCount())
        return false;
    wxAuiNotebookPage& info = m_tabs.GetPage(page);
    if (info.caption == text)
        return true;
    info.caption = text;
    // The toolkit's own version also draws the whole window at once; only
    // the tab strip needs drawing, and it can wait for the next paint.
    wxAuiTabCtrl* tabs = nullptr;
    int index = 0;
    if (FindTab(info.window, &tabs, &index))
    {
        tabs->GetPage(static_cast<size_t>(index)).caption = text;
        tabs->Refresh();
    }
    return true;
}
