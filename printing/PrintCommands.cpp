// The print commands of the document windows.
#include "printing/PrintCommands.h"

#include "languages/Resources.h"
#include "languages/WindowIds.h"
#include "printing/Drucken.h"
#include "printing/PreviewFrame.h"
#include "printing/PrinterChoice.h"

#include <wx/cmndata.h>
#include <wx/display.h>
#include <wx/docview.h>
#include <wx/printdlg.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <memory>

namespace
{
// These are the four print commands as window ids; the constructor binds each of them on the
// document manager and the destructor unbinds them.
const int kCommands[] = {WindowIdOf(ID_FILE_PRINT), WindowIdOf(ID_FILE_PRINT_DIRECT),
                         WindowIdOf(ID_FILE_PRINT_PREVIEW), WindowIdOf(ID_FILE_PRINT_SETUP)};

// The short name of a command: the text after the tooltip's line break.
wxString CommandName(int command)
{
    const wxString text = ResourceString(command);
    // For example, a text "Show the printed pages\nPreview" gives "Preview"; a text without a
    // break is used whole.
    return text.Contains("\n") ? text.AfterLast('\n') : text;
}

// After a preview the window that printed takes the whole screen.
void PlaceAfterPreview(wxWindow* owner)
{
    if (!owner)
        return;
    // A window on no display is placed on display 0, and it takes the whole screen geometry, not
    // just the client area.
    const int display = wxDisplay::GetFromWindow(owner);
    const wxRect screen =
        wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetGeometry();
    owner->SetSize(screen.x, screen.y, screen.width, screen.height);
    owner->Show();
}
} // namespace

CPrintCommands::CPrintCommands(wxDocManager& manager, wxWindow& parent)
    : manager(manager), parent(parent)
{
    // Bound handlers come before the document manager's own ones.
    for (int id : kCommands)
    {
        manager.Bind(wxEVT_MENU, &CPrintCommands::OnCommand, this, id);
        manager.Bind(wxEVT_UPDATE_UI, &CPrintCommands::OnUpdate, this, id);
    }
}

CPrintCommands::~CPrintCommands()
{
    for (int id : kCommands)
    {
        // The handlers are unbound so that the manager calls none of them on a destroyed object.
        manager.Unbind(wxEVT_MENU, &CPrintCommands::OnCommand, this, id);
        manager.Unbind(wxEVT_UPDATE_UI, &CPrintCommands::OnUpdate, this, id);
    }
    // Destroy sends no close event, so the placement callback does not run here.
    if (CPreviewFrame* shown = preview.get())
        shown->Destroy();
}

wxPrintData& CPrintCommands::PrintData() const
{
    // The manager's page setup data holds the print data, so page setup and every print job share
    // one set of settings.
    return manager.GetPageSetupDialogData().GetPrintData();
}

void CPrintCommands::OnCommand(wxCommandEvent& event)
{
    switch (CommandIdOf(event.GetId()))
    {
    case ID_FILE_PRINT:
        Print(true);
        break;
    case ID_FILE_PRINT_DIRECT:
        Print(false);
        break;
    case ID_FILE_PRINT_PREVIEW:
        Preview();
        break;
    case ID_FILE_PRINT_SETUP:
        PageSetup();
        break;
    default:
        event.Skip();
        break;
    }
}

void CPrintCommands::OnUpdate(wxUpdateUIEvent& event)
{
    const int command = CommandIdOf(event.GetId());
    if (command == ID_FILE_PRINT_SETUP)
    {
        // Page setup needs no document and is always enabled.
        event.Enable(true);
        return;
    }
    // The other commands work while a preview is open, whose job they reuse, or while any view is
    // usable. The preview command shows as checked while open, since a second press closes it.
    event.Enable(preview || manager.GetAnyUsableView());
    if (command == ID_FILE_PRINT_PREVIEW)
        event.Check(preview != nullptr);
}

wxPrintout* CPrintCommands::CreatePrintout() const
{
    wxView* view = manager.GetAnyUsableView();
    return view ? view->OnCreatePrintout() : nullptr;
}

void CPrintCommands::Print(bool withDialog)
{
    if (CPreviewFrame* shown = preview.get())
    {
        // The job is copied before the preview closes because it belongs to the frame; printing
        // from a preview reuses that job rather than the current view's.
        const CPrintJob job = shown->Job();
        ClosePreview();
        PrintJob(new CDrucken(job), withDialog);
        return;
    }
    PrintJob(CreatePrintout(), withDialog);
}

void CPrintCommands::PrintJob(wxPrintout* job, bool withDialog)
{
    // The printout is owned here: wxPrinter::Print does not take it, so it is deleted when this
    // returns.
    std::unique_ptr<wxPrintout> printout(job);
    if (!printout)
        return;
    // Where the platform cannot print without its dialog, the dialog comes
    // up with the last settings instead.
    if (!withDialog && !CanPrintDirectly())
        withDialog = true;
    wxPrintDialogData data(PrintData());
    // All pages, whatever range the last job printed.
    data.SetAllPages(true);
    wxPrinter printer(&data);
    // The settings are stored back only after a finished print; a cancelled dialog keeps the
    // previous ones.
    if (printer.Print(&parent, printout.get(), withDialog))
        PrintData() = printer.GetPrintDialogData().GetPrintData();
}

bool CPrintCommands::CanPrintDirectly() const
{
    return CanPrintWithoutDialog(PrintData().GetPrinterName());
}

void CPrintCommands::Preview()
{
    if (preview)
    {
        ClosePreview();
        return;
    }
    std::unique_ptr<wxPrintout> shown(CreatePrintout());
    std::unique_ptr<wxPrintout> forPrinting(CreatePrintout());
    auto* drucken = dynamic_cast<CDrucken*>(shown.get());
    // Only a CDrucken can be previewed, because its job supplies the title, the owner and the
    // later print.
    if (!drucken || !forPrinting)
        return;
    const CPrintJob job = drucken->Job();
    wxPrintDialogData data(PrintData());
    // The preview takes ownership of both printouts, hence the releases.
    auto* printPreview = new wxPrintPreview(shown.release(), forPrinting.release(), &data);
    if (!printPreview->IsOk())
    {
        delete printPreview;
        return;
    }
    const wxString title = job.title + " - " + CommandName(ID_FILE_PRINT_PREVIEW);
    // The owner is held weakly, so the placement after closing does nothing if that window is gone
    // by then.
    wxWeakRef<wxWindow> owner = job.owner;
    auto* frame = new CPreviewFrame(
        printPreview, &parent, title, job, [this] { Print(true); },
        [owner] { PlaceAfterPreview(owner.get()); });
    frame->InitializeWithModality(wxPreviewFrame_NonModal);
    // A portrait page as high as the screen allows, over the middle of the
    // editor, whose ribbon stays within reach.
    const int display = wxDisplay::GetFromWindow(&parent);
    const wxRect area =
        wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    // For a 1920 by 1040 client area, height is 936 and width is min(1920, 702) = 702, a 3:4
    // portrait page.
    const int height = area.height * 9 / 10;
    frame->SetSize(std::min(area.width, height * 3 / 4), height);
    frame->CentreOnParent();
    frame->Show();
    preview = frame;
}

void CPrintCommands::ClosePreview()
{
    if (CPreviewFrame* shown = preview.get())
    {
        // The pointer is cleared before closing, so the closing frame no longer counts as the open
        // preview; Close runs OnClose and with it the placement.
        preview = nullptr;
        shown->Close(true);
    }
}

void CPrintCommands::PageSetup()
{
    wxPageSetupDialogData& data = manager.GetPageSetupDialogData();
    wxPageSetupDialog dialog(&parent, &data);
    // Only OK copies the dialog's choices into the manager's data, which the next print job reads.
    if (dialog.ShowModal() == wxID_OK)
        data = dialog.GetPageSetupDialogData();
}

void CPrintCommands::DocumentClosing(const CQuellorin9750Doc* document)
{
    CPreviewFrame* shown = preview.get();
    // A preview whose job has already lost its document is removed as well.
    if (shown && (!shown->Job().document || shown->Job().document.get() == document))
    {
        // Gone without the placement that ends a preview the user closes.
        preview = nullptr;
        shown->Destroy();
    }
}
