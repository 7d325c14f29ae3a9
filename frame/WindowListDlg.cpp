// The window list: every open document window.
#include "frame/WindowListDlg.h"

#include "document/Quellorin9750Doc.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "languages/DialogButtons.h"
#include "languages/ResourceIds.h"
#include "languages/Resources.h"

#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

// The title is the resource string up to its first full stop. `frame` is kept and used by Fill and
// by every handler, so the main frame must outlive the dialog.
CWindowListDlg::CWindowListDlg(CMainFrame* owner)
    : wxDialog(owner, wxID_ANY, ResourceString(IDS_WINDOW_MANAGER).BeforeFirst('.'), wxDefaultPosition,
               wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      frame(owner)
{
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    // wxLB_EXTENDED lets several rows be selected at once. CloseSelected closes all of them;
    // ActivateSelected uses only one.
    listBox = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(320, 220), 0, nullptr, wxLB_EXTENDED);
    sizer->Add(listBox, 1, wxEXPAND | wxALL, 8);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    wxButton* activate = CreateLanguageButton(this, wxID_OK);
    wxButton* close = CreateLanguageButton(this, wxID_CLOSE);
    wxButton* cancel = CreateLanguageButton(this, wxID_CANCEL);
    buttons->Add(activate, 0, wxEXPAND | wxBOTTOM, 4);
    buttons->Add(close, 0, wxEXPAND | wxBOTTOM, 4);
    buttons->Add(cancel, 0, wxEXPAND);
    // Escape ends the dialog through the Cancel button's id, so it goes the same way as a click.
    SetEscapeId(cancel->GetId());
    sizer->Add(buttons, 0, wxALL, 8);
    SetSizerAndFit(sizer);
    // The activate button is the default, so Enter brings the selected window forward.
    activate->SetDefault();

    activate->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ActivateSelected(); });
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CloseSelected(); });
    cancel->Bind(wxEVT_BUTTON,
                 [this](wxCommandEvent&)
                 {
                     // Only a modal dialog is ended here; shown modeless, Cancel leaves it open.
                     if (IsModal())
                         EndModal(wxID_CANCEL);
                 });
    listBox->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { ActivateSelected(); });
    Fill();
}

void CWindowListDlg::Fill()
{
    // Both are cleared together so that list row i always stands for windows[i]. Select,
    // ActivateSelected and CloseSelected all turn a row into a window by that index.
    windows.clear();
    listBox->Clear();
    wxAuiNotebook* tabs = frame->GetNotebook();
    for (size_t i = 0; i < tabs->GetPageCount(); ++i)
    {
        // Notebook pages that are not CChildFrame are skipped, so a row index need not equal the
        // tab index.
        if (auto* child = dynamic_cast<CChildFrame*>(tabs->GetPage(i)))
        {
            windows.push_back(child);
            // A frame with a document is listed under the document's readable name; one without is
            // listed under its window title.
            listBox->Append(child->Document() ? child->Document()->GetUserReadableName() : child->GetTitle());
        }
    }
    // The row of the active document window is preselected; if it is not among the listed frames,
    // no row is selected.
    CChildFrame* active = frame->ActiveDocumentWindow();
    for (size_t i = 0; i < windows.size(); ++i)
    {
        if (windows[i] == active)
            listBox->SetSelection(static_cast<int>(i));
    }
}

void CWindowListDlg::Select(int index)
{
    // Every selection is cleared first, so an index out of range, such as -1 or windows.size(),
    // leaves no row selected.
    listBox->SetSelection(wxNOT_FOUND);
    if (index >= 0 && index < static_cast<int>(windows.size()))
        listBox->SetSelection(index);
}

void CWindowListDlg::ActivateSelected()
{
    wxArrayInt selected;
    // Only the first index GetSelections reports is activated. The dialog still ends with wxID_OK
    // when nothing is selected.
    if (listBox->GetSelections(selected) > 0)
        windows[static_cast<size_t>(selected[0])]->Activate();
    if (IsModal())
        EndModal(wxID_OK);
}

void CWindowListDlg::CloseSelected()
{
    wxArrayInt selected;
    listBox->GetSelections(selected);
    // The frames are gathered before any Close call, so the rows are turned into windows while the
    // row-to-window mapping still holds.
    std::vector<CChildFrame*> closing;
    for (int i : selected)
        closing.push_back(windows[static_cast<size_t>(i)]);
    for (CChildFrame* child : closing)
        child->Close();
    // The rebuild lists only windows that are still notebook pages; a window that stays open after
    // its Close remains listed.
    Fill();
}
