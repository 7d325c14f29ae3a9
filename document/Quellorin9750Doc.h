// The document: one open channel database with its current selection.
#pragma once

#include "database/ChannelDatabase.h"

#include <wx/docview.h>
#include <wx/treebase.h>

class CQuellorin9750Doc : public wxDocument, public CChannelDatabase
{
public:
    CQuellorin9750Doc() = default;
    ~CQuellorin9750Doc() override;

    // A file is read before any window is made for it, so a refused file
    // never shows a window.
    bool OnCreate(const wxString& path, long flags) override;
    // Fills a new document from the built-in database, unmodified.
    bool OnNewDocument() override;
    bool OnSaveModified() override;
    // Save As that gives a name without extension the channel database's.
    bool SaveAs() override;
    // Asks whether to save the changes: wxYES, wxNO or wxCANCEL.
    int AskToSave();

    void SetModifiedFlag(bool modified = true) override { Modify(modified); }
    bool IsModifiedFlag() const override { return IsModified(); }

    // Reads a whole database file; on failure shows the reason and leaves
    // the document as it was.
    bool LoadFromFile(const wxString& path);
    // Passes update hint `number` (with an optional record) to all views.
    void SendHint(int number, void* record = nullptr, wxView* sender = nullptr);

    // The list kind of the active document window (1 television, 0 radio);
    // 0 when no document window is active.
    int CurrentListKind() const;
    // Points the channel search pane at this document's tables and the
    // active window's list kind.
    void AttachSearchPane();
    // Removes the transponders no service refers to and tells the views.
    void RemoveUnusedTranspondersAndUpdate();

    // The satellite node whose transponder was last re-labelled.
    wxTreeItemId currentTreeNode;

protected:
    bool DoOpenDocument(const wxString& file) override;
    bool DoSaveDocument(const wxString& file) override;

private:
    void OnStatistics(wxCommandEvent& event);
    void OnRemoveUnusedTransponders(wxCommandEvent& event);
    void OnUpdateAlwaysEnabled(wxUpdateUIEvent& event);

    // Set when OnCreate has read the file already.
    bool loaded = false;

    wxDECLARE_DYNAMIC_CLASS(CQuellorin9750Doc);
    wxDECLARE_EVENT_TABLE();
};
