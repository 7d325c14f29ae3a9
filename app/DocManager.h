// The document manager, with the recent-file list of 15 entries.
#pragma once

#include <wx/docview.h>

class CDocManager : public wxDocManager
{
public:
    static constexpr int kRecentFiles = 15;

    CDocManager();
    wxFileHistory* OnCreateFileHistory() override;

private:
    // wxDocManager itself answers only the first nine entries.
    void OnLaterRecentFile(wxCommandEvent& event);
};
