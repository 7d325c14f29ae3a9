// The print preview window of a channel printout. It leaves the editor
// usable beside it, so that the print commands can print from it or close it.
#pragma once

#include "printing/PrintJob.h"

#include <wx/prntbase.h>

#include <functional>

class CPreviewFrame : public wxPreviewFrame
{
  public:
    // `print` runs when the preview's print button is pressed; `closed`
    // after the window has closed.
    CPreviewFrame(wxPrintPreviewBase* preview, wxWindow* parent, const wxString& title,
                  const CPrintJob& job, std::function<void()> print, std::function<void()> closed);

    const CPrintJob& Job() const { return job; }
    wxPrintPreviewBase* Preview() const { return m_printPreview; }

  protected:
    void CreateControlBar() override;

  private:
    void OnClose(wxCloseEvent& event);

    CPrintJob job;
    std::function<void()> print;
    std::function<void()> closed;
};
