// The print commands of the document windows: print with the print dialog,
// print directly with the last settings, the print preview and the page
// setup. The document manager hands them to the active view for its
// printout; the print settings of a run are kept with the document manager.
#pragma once

#include "printing/PrintJob.h"

#include <wx/weakref.h>

class CPreviewFrame;
class CQuellorin9750Doc;
class wxCommandEvent;
class wxDocManager;
class wxPrintData;
class wxPrintout;
class wxUpdateUIEvent;
class wxWindow;

class CPrintCommands
{
  public:
    // Serves the print commands for `manager`, with dialogs over `parent`.
    CPrintCommands(wxDocManager& manager, wxWindow& parent);
    ~CPrintCommands();
    CPrintCommands(const CPrintCommands&) = delete;
    CPrintCommands& operator=(const CPrintCommands&) = delete;

    // 57607 (with the print dialog) and 57608 (without): while a preview is
    // shown, prints what it shows and closes it; else the active view's.
    void Print(bool withDialog);
    // 57609: closes a shown preview, else opens one for the active view.
    void Preview();
    void PageSetup();

    CPreviewFrame* ShownPreview() const { return preview.get(); }
    // The settings the next job starts with.
    wxPrintData& PrintData() const;
    // Whether 57608 can print without the dialog: the last job of the run
    // chose a printer that can be found without it.
    bool CanPrintDirectly() const;
    // A document is closing: a preview of it closes with it.
    void DocumentClosing(const CQuellorin9750Doc* document);

  private:
    void OnCommand(wxCommandEvent& event);
    void OnUpdate(wxUpdateUIEvent& event);
    // The active view's printout, or null without an active view.
    wxPrintout* CreatePrintout() const;
    void PrintJob(wxPrintout* printout, bool withDialog);
    void ClosePreview();

    wxDocManager& manager;
    wxWindow& parent;
    wxWeakRef<CPreviewFrame> preview;
};
