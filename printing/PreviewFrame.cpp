// The print preview window of a channel printout.
#include "printing/PreviewFrame.h"

CPreviewFrame::CPreviewFrame(wxPrintPreviewBase* preview, wxWindow* parent, const wxString& title,
                             const CPrintJob& job, std::function<void()> print,
                             std::function<void()> closed)
    : wxPreviewFrame(preview, parent, title), job(job), print(std::move(print)),
      closed(std::move(closed))
{
    Bind(wxEVT_CLOSE_WINDOW, &CPreviewFrame::OnClose, this);
}

void CPreviewFrame::CreateControlBar()
{
    wxPreviewFrame::CreateControlBar();
    // The print button prints as the print command does, so that the
    // settings chosen are kept for the next job.
    m_controlBar->Bind(
        wxEVT_BUTTON,
        [this](wxCommandEvent&)
        {
            if (print)
                CallAfter(print);
        },
        wxID_PREVIEW_PRINT);
}

void CPreviewFrame::OnClose(wxCloseEvent& event)
{
    // The toolkit's own handler ends the preview and destroys the window.
    event.Skip();
    if (closed)
    {
        auto after = std::move(closed);
        closed = nullptr;
        after();
    }
}
