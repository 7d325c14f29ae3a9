// The window list: every open document window, to bring one forward or
// close some.
#pragma once

#include <wx/dialog.h>

#include <vector>

class CChildFrame;
class CMainFrame;
class wxListBox;

class CWindowListDlg : public wxDialog
{
public:
    explicit CWindowListDlg(CMainFrame* frame);

    const std::vector<CChildFrame*>& Windows() const { return windows; }
    void Select(int index);
    // Brings the selected window forward and ends the dialog.
    void ActivateSelected();
    // Closes the selected windows (a modified document asks first).
    void CloseSelected();

private:
    void Fill();

    CMainFrame* frame;
    wxListBox* listBox = nullptr;
    std::vector<CChildFrame*> windows;
};
