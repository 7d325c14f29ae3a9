// The document: one open channel database with its current selection and
// its undo history.
#pragma once

#include "database/ChannelDatabase.h"
#include "document/CurrentRecords.h"
#include "document/DiskCopy.h"
#include "document/DocumentHints.h"

#include <wx/docview.h>
#include <wx/timer.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class CEditCommand;
class CEditHistory;
class CRecoveryWriter;
struct CRecoveredFile;
class wxCommand;

class CQuellorin9750Doc : public wxDocument
{
public:
    using Change = std::function<void(CChannelDatabase&)>;

    CQuellorin9750Doc();
    // Closed: its recovery file goes.
    ~CQuellorin9750Doc() override;

    // A file is read before any window is made for it, so a refused file
    // never shows a window.
    bool OnCreate(const wxString& path, long flags) override;
    // Fills a new document from the built-in database, unmodified.
    bool OnNewDocument() override;
    bool OnSaveModified() override;
    wxCommandProcessor* OnCreateCommandProcessor() override;
    // Closes the list views before the tree views that own their windows,
    // and goes itself only when all of them are gone.
    bool DeleteAllViews() override;
    void OnChangedViewList() override;
    // Save that first asks what to do when another program has changed
    // the file since it was read or saved here.
    bool Save() override;
    // Save As that gives a name without extension the channel database's.
    bool SaveAs() override;
    // Asks whether to save the changes: wxYES, wxNO or wxCANCEL.
    int AskToSave();

    // The tables, for reading. Every change goes through Edit.
    const CChannelDatabase& Db() const { return db; }

    // The one path of every change of the tables: runs `change` as one
    // undoable step called `name`, keeps the derived values, marks the
    // document modified and sends `hints` to the views (but `sender`).
    // A change that changes nothing records no step and leaves the modified
    // flag; the result says whether anything changed.
    bool Edit(const wxString& name, Change change, std::initializer_list<CDocHint> hints = {},
              wxView* sender = nullptr);
    bool CanUndo() const;
    bool CanRedo() const;
    // Undoes or redoes the last step; every view rebuilds from the
    // restored tables.
    bool Undo();
    bool Redo();
    // The names of the steps undo and redo would take back or repeat.
    wxString UndoName() const;
    wxString RedoName() const;
    CEditHistory& History() const;

    // Reads a whole database file; on failure shows the reason and leaves
    // the document as it was. A document that was read is unmodified and
    // has no undo history.
    bool LoadFromFile(const wxString& path);
    // Called when the editor comes to the front: asks about a file changed
    // behind its back ("Reload / Keep yours / Save as").
    void CheckFileOnDisk();
    // Takes the tables of an earlier version (a backup) into this new,
    // unnamed document, modified, titled `title`.
    bool RestoreFrom(const wxString& backup, const wxString& title);
    // Takes the tables of a recovery file a crashed run left into this new
    // document, modified, pointing at the file it was of (or unnamed). The
    // recovery file `from` goes once this document's own is written, or
    // when it is saved or closed.
    bool RestoreRecovered(const CRecoveredFile& recovered, const std::string& from);
    // Modified documents keep a recovery file, written a while after an
    // edit; unmodified ones have none.
    void Modify(bool modified) override;
    // This document's recovery file (it may not be written yet).
    std::string RecoveryFile() const;
    // Writes the recovery file now and waits until it is written (tests).
    void WriteRecoveryNow();
    // The wait between an edit and the recovery write: 30 seconds, or
    // QUELLORIN_RECOVERY_INTERVAL_MS for tests.
    static int RecoveryInterval();

    // Passes an update hint to all views (but `sender`).
    void SendHint(const CDocHint& hint, wxView* sender = nullptr);
    void SendHint(int number, wxView* sender = nullptr) { SendHint(CDocHint(number), sender); }
    // Removes the transponders no service refers to (one step) and tells the views.
    void RemoveUnusedTranspondersAndUpdate();

    // The records the views share as current.
    const CCurrentRecords& Current() const { return current; }
    // Makes `records` current; when that changes anything, tells the views
    // (but `sender`) with kHintCurrentRecords.
    void SetCurrent(const CCurrentRecords& records, wxView* sender = nullptr);

protected:
    bool DoOpenDocument(const wxString& file) override;
    bool DoSaveDocument(const wxString& file) override;

private:
    enum class DiskAnswer
    {
        unchanged,
        keepYours,
        saveAs,
        reloaded,
    };
    // Asks when the file changed on disk; reloads it when the user says so.
    DiskAnswer AskAboutFileOnDisk();
    // After the tables changed through the history: the modified flag
    // follows whether they are in the saved state.
    void FollowHistory();
    // The step redo would repeat, or null.
    const wxCommand* NextStep() const;
    // After undo or redo of `step`: the modified flag and the views follow.
    void TablesRestored(const CEditCommand* step);
    // The tables were read anew: no selection, no history, unmodified.
    void LoadedAnew();
    CRecoveryWriter& Recovery();
    // Hands a snapshot of the tables to the recovery writer.
    void OnRecoveryTimer(wxTimerEvent& event);
    // On the window thread after each recovery write.
    void RecoveryWritten(const std::string& error);
    void OnRemoveUnusedTransponders(wxCommandEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnUpdateUndo(wxUpdateUIEvent& event);
    void OnUpdateRedo(wxUpdateUIEvent& event);
    void OnUpdateAlwaysEnabled(wxUpdateUIEvent& event);

    CChannelDatabase db;
    CCurrentRecords current;
    // The file as it was read or last saved here.
    CDiskCopy diskCopy;
    // While the question about the changed file is shown.
    bool askingAboutDisk = false;
    // Set by OnCreate when it has read the file, for the framework's open
    // step that follows right after it; reset there.
    bool loaded = false;
    // While DeleteAllViews runs, losing a view does not end the document.
    bool deletingViews = false;
    std::unique_ptr<CRecoveryWriter> recovery;
    wxTimer recoveryTimer;
    // Told once until a recovery write works again.
    bool recoveryFailureShown = false;
    // Lets the recovery writer's reports find the document while it lives.
    std::shared_ptr<CQuellorin9750Doc*> self;

    wxDECLARE_DYNAMIC_CLASS(CQuellorin9750Doc);
    wxDECLARE_EVENT_TABLE();
};
