// CAboutDlg: the about box, its embossed title painted by itself above the
// rising credits. A click anywhere closes it.
#pragma once

#include <wx/dialog.h>

#include <functional>

class CAboutCtrl;

class CAboutDlg : public wxDialog
{
  public:
    explicit CAboutDlg(wxWindow* parent);

    // The about command: shows the box modally over `parent`.
    static int Open(wxWindow* parent);
    // Tests answer the box instead of a user: the function gets the shown box
    // and returns the code it ended with.
    using Runner = std::function<int(CAboutDlg&)>;
    static void SetRunner(Runner runner);

    CAboutCtrl* Credits() const { return credits; }
    // Where the title is drawn, in client coordinates.
    wxRect TitleRect();

  private:
    void OnPaint(wxPaintEvent& event);
    void CloseOnRelease(wxWindow& window);

    CAboutCtrl* credits = nullptr;
};
