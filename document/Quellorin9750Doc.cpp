// The document: one open channel database with its current selection.
#include "document/Quellorin9750Doc.h"

#include "database/ArchiveError.h"
#include "database/DatabaseFile.h"
#include "database/Recovery.h"
#include "database/SafeFile.h"
#include "database/SafeSave.h"
#include "document/EditCommand.h"
#include "document/EditHistory.h"
#include "document/ErrorReasons.h"
#include "document/MessageBox.h"
#include "document/RecoveryWriter.h"
#include "document/Settings.h"
#include "document/ViewRequests.h"
#include "languages/Resources.h"
#include "languages/WindowIds.h"
#include "resources/BuiltinDatabase.h"
#include "ui/WorkClock.h"

#include <wx/app.h>
#include <wx/busyinfo.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include <utility>

// Lets the document template make documents from class information, which is why the class needs a
// default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(CQuellorin9750Doc, wxDocument);

// The remove-unused command from the menu and the one from the tree run the same handler.
// Statistics has only an enabler here.
wxBEGIN_EVENT_TABLE(CQuellorin9750Doc, wxDocument)
    EVT_MENU(WindowIdOf(ID_REMOVE_UNUSED_TRANSPONDERS), CQuellorin9750Doc::OnRemoveUnusedTransponders)
    EVT_MENU(WindowIdOf(ID_REMOVE_UNUSED_TRANSPONDERS_TREE), CQuellorin9750Doc::OnRemoveUnusedTransponders)
    EVT_UPDATE_UI(WindowIdOf(ID_STATISTICS), CQuellorin9750Doc::OnUpdateAlwaysEnabled)
    EVT_UPDATE_UI(WindowIdOf(ID_REMOVE_UNUSED_TRANSPONDERS), CQuellorin9750Doc::OnUpdateAlwaysEnabled)
    EVT_UPDATE_UI(WindowIdOf(ID_REMOVE_UNUSED_TRANSPONDERS_TREE), CQuellorin9750Doc::OnUpdateAlwaysEnabled)
    EVT_MENU(wxID_UNDO, CQuellorin9750Doc::OnUndo)
    EVT_MENU(wxID_REDO, CQuellorin9750Doc::OnRedo)
    EVT_UPDATE_UI(wxID_UNDO, CQuellorin9750Doc::OnUpdateUndo)
    EVT_UPDATE_UI(wxID_REDO, CQuellorin9750Doc::OnUpdateRedo)
wxEND_EVENT_TABLE()

namespace
{
wxString AppName()
{
    // A fixed name is used when no application object exists, so captions never come out empty.
    return wxTheApp ? wxTheApp->GetAppDisplayName() : wxString("Quellorin 9750");
}

// The status bar's line about what a save changed, in the running language.
wxString ReportLine(const wxString& file, const CChangeReport& report)
{
    const int added = report.Count(CChannelChange::added), deleted = report.Count(CChannelChange::deleted),
              moved = report.Count(CChannelChange::moved), renamed = report.Count(CChannelChange::renamed),
              favourites = report.Count(CChannelChange::favourites),
              changed = report.Count(CChannelChange::changed);
    const int tpAdded = static_cast<int>(report.transpondersAdded.size());
    const int tpRemoved = static_cast<int>(report.transpondersRemoved.size());
    const wxString name = wxFileNameFromPath(file);
    // The short text appears only when all eight counts are zero. For example, one renamed channel
    // alone gives the full line, with renamed at 1 and the other counts at 0.
    if (added + deleted + moved + renamed + favourites + changed + tpAdded + tpRemoved == 0)
        return wxString::Format(ResourceString(IDS_SAVE_REPORT_NONE), name);
    return wxString::Format(ResourceString(IDS_SAVE_REPORT), name, added, deleted, moved, renamed, favourites,
                            changed, tpAdded, tpRemoved);
}

void ShowError(int textId, const wxString& file, const std::string& reason)
{
    // The text resource takes the file first and the translated reason second.
    ShowMessage(wxString::Format(ResourceString(textId), file, ReasonText(reason)), AppName(), wxOK | wxICON_ERROR);
}
} // namespace

// self holds a pointer to this document that recovery callbacks only see weakly. The timer's
// events come to the document itself.
CQuellorin9750Doc::CQuellorin9750Doc() : self(std::make_shared<CQuellorin9750Doc*>(this))
{
    recoveryTimer.SetOwner(this);
    Bind(wxEVT_TIMER, &CQuellorin9750Doc::OnRecoveryTimer, this);
}

CQuellorin9750Doc::~CQuellorin9750Doc()
{
    // This is reset before anything else, so a report the worker queued and that runs later finds
    // no document instead of a half-destroyed one.
    self.reset();
    recoveryTimer.Stop();
    // Remove is called only if a recovery writer was ever made.
    if (recovery)
        recovery->Remove();
}

// A positive number of milliseconds in the environment variable overrides the default. Text that
// is not a number, zero or a negative value keeps 30000. For example, "5000" gives five seconds.
int CQuellorin9750Doc::RecoveryInterval()
{
    wxString text;
    long ms = 0;
    if (wxGetEnv("QUELLORIN_RECOVERY_INTERVAL_MS", &text) && text.ToLong(&ms) && ms > 0)
        return static_cast<int>(ms);
    return 30000;
}

CRecoveryWriter& CQuellorin9750Doc::Recovery()
{
    if (!recovery)
    {
        // The writer is made on first use. Its callback captures only a weak pointer, so if the
        // document is gone before the posted call runs, lock() fails and nothing happens.
        std::weak_ptr<CQuellorin9750Doc*> alive = self;
        recovery = std::make_unique<CRecoveryWriter>(CRecoveryFolder(), [alive](const std::string& error) {
            // From the worker thread: the report waits for the window thread.
            if (wxTheApp)
                wxTheApp->CallAfter([alive, error] {
                    if (const auto doc = alive.lock())
                        (*doc)->RecoveryWritten(error);
                });
        });
    }
    return *recovery;
}

std::string CQuellorin9750Doc::RecoveryFile() const
{
    // The const_cast is needed because asking for the file may create the writer.
    return const_cast<CQuellorin9750Doc*>(this)->Recovery().File();
}

void CQuellorin9750Doc::Modify(bool modified)
{
    // Every change of the modified flag passes here, so the recovery timer follows it. Turning the
    // flag on starts a single-shot timer. Turning it off stops the timer and removes the recovery
    // copy.
    wxDocument::Modify(modified);
    if (modified)
    {
        // At most one write per interval, however many edits come.
        if (!recoveryTimer.IsRunning())
            recoveryTimer.StartOnce(RecoveryInterval());
    }
    else
    {
        recoveryTimer.Stop();
        if (recovery)
            recovery->Remove();
    }
}

void CQuellorin9750Doc::OnRecoveryTimer(wxTimerEvent&)
{
    // The flag can be clear again by the time the timer fires; then nothing is posted.
    if (!IsModified())
        return;
    // Only the copy of the tables happens here; compression and the disk
    // are the worker's.
    Recovery().Post(RecoverySnapshot(db, GetDocumentSaved() ? std::string(GetFilename().utf8_str()) : std::string(),
                                     std::string(GetUserReadableName().utf8_str())));
}

void CQuellorin9750Doc::WriteRecoveryNow()
{
    // This writes at once rather than waiting for the timer. WaitIdle blocks until the worker has
    // finished, including earlier posts, even when nothing new was posted because the document is
    // unmodified.
    recoveryTimer.Stop();
    wxTimerEvent event(recoveryTimer);
    OnRecoveryTimer(event);
    Recovery().WaitIdle();
}

void CQuellorin9750Doc::RecoveryWritten(const std::string& error)
{
    // This runs on the window thread for each finished write. A failure is shown only once until a
    // write succeeds again, so a failing disk does not raise a box every interval.
    if (error.empty())
    {
        recoveryFailureShown = false;
        return;
    }
    if (recoveryFailureShown)
        return;
    recoveryFailureShown = true;
    ShowMessage(wxString::Format(ResourceString(IDS_RECOVERY_WRITE_FAILED), GetUserReadableName(),
                                 ReasonText(error)),
                AppName(), wxOK | wxICON_WARNING, GetDocumentWindow());
}

bool CQuellorin9750Doc::RestoreRecovered(const CRecoveredFile& recovered, const std::string& from)
{
    try
    {
        // On a refused image the method returns before any state of the document, apart from the
        // tables, is touched.
        LoadDatabase(recovered.image.data(), recovered.image.size(), db);
    }
    catch (const CArchiveException& e)
    {
        ShowError(IDS_OPEN_REFUSED, wxString::FromUTF8(from), e.what());
        return false;
    }
    LoadedAnew();
    // The recovered image is no file's content, so nothing is remembered until the file itself is
    // read below. If that read fails, the disk copy stays forgotten and no change on disk is
    // reported.
    diskCopy.Forget();
    if (!recovered.path.empty())
    {
        const wxString path = wxString::FromUTF8(recovered.path);
        SetFilename(path, true);
        SetTitle(wxFileNameFromPath(path));
        SetDocumentSaved(true);
        // The file as it is now is what the restored changes go over.
        try
        {
            if (FileStampOf(recovered.path).regular)
                diskCopy.Remember(recovered.path, ReadWholeFile(recovered.path, DatabaseLayout::kMaxFileSize));
        }
        catch (const std::exception&)
        {
        }
    }
    else if (!recovered.title.empty())
        SetTitle(wxString::FromUTF8(recovered.title));
    Recovery().Adopt(from);
    // The restored tables are no state of any file. Because of this call, undoing every step still
    // leaves the document modified. Modify(true) also starts the recovery timer.
    History().MarkNeverSaved();
    Modify(true);
    SendHint(kHintTablesReplaced);
    return true;
}

wxCommandProcessor* CQuellorin9750Doc::OnCreateCommandProcessor()
{
    // History() static_casts the processor back, so this must return a CEditHistory.
    return new CEditHistory;
}

CEditHistory& CQuellorin9750Doc::History() const
{
    // The template gives every document its history before OnCreate; a
    // document made without one gets it here.
    if (!GetCommandProcessor())
        const_cast<CQuellorin9750Doc*>(this)->SetCommandProcessor(new CEditHistory);
    // This relies on every processor set on this document being a CEditHistory.
    return *static_cast<CEditHistory*>(GetCommandProcessor());
}

bool CQuellorin9750Doc::DeleteAllViews()
{
    // Every view is asked first, and if any refuses, none is deleted.
    for (wxView* view : GetViewsVector())
    {
        if (!view->Close())
            return false;
    }
    // The last view added goes first: a document window's list view before
    // the tree view that takes the window along.
    deletingViews = true;
    while (!m_documentViews.empty())
        delete static_cast<wxView*>(m_documentViews.GetLast()->GetData());
    deletingViews = false;
    wxDocManager* manager = GetDocumentManager();
    if (manager && manager->GetDocuments().Member(this))
        delete this;
    return true;
}

void CQuellorin9750Doc::OnChangedViewList()
{
    // Only DeleteAllViews sets deletingViews, so any other change of the view list gets the
    // framework's usual handling.
    if (!deletingViews)
        wxDocument::OnChangedViewList();
}

bool CQuellorin9750Doc::OnCreate(const wxString& path, long flags)
{
    // The file is read before the framework makes any view, so a file that cannot be read opens no
    // window. loaded tells the following DoOpenDocument that the reading is already done.
    if (!(flags & wxDOC_NEW))
    {
        if (!LoadFromFile(path))
            return false;
        loaded = true;
    }
    return wxDocument::OnCreate(path, flags);
}

bool CQuellorin9750Doc::LoadFromFile(const wxString& path)
{
    try
    {
        // The whole file is read up to the size limit. The exact bytes are remembered for later
        // checks on disk.
        const std::vector<uint8_t> file =
            ReadWholeFile(std::string(path.utf8_str()), DatabaseLayout::kMaxFileSize);
        LoadDatabase(file.data(), file.size(), db);
        diskCopy.Remember(std::string(path.utf8_str()), file);
        LoadedAnew();
        // Short tables are loaded anyway; the user is only told the counts that were found.
        if (HasShortTables(db))
            ShowMessage(wxString::Format(ResourceString(IDS_SHORT_TABLES), path, db.satellites.GetCount(),
                                         db.transponders.GetCount(), db.networks.GetCount(),
                                         db.services.GetCount()),
                        wxTheApp ? wxTheApp->GetAppDisplayName() : wxString("Quellorin 9750"),
                        wxOK | wxICON_INFORMATION);
        return true;
    }
    catch (const CArchiveException& e)
    {
        ShowError(IDS_OPEN_REFUSED, path, e.what());
    }
    catch (const CFileException& e)
    {
        ShowError(IDS_OPEN_FAILED, path, e.what());
    }
    // Refused content and file errors get different messages, and both return false.
    return false;
}

bool CQuellorin9750Doc::RestoreFrom(const wxString& backup, const wxString& title)
{
    if (!LoadFromFile(backup))
        return false;
    // Its file is not the backup: saving asks for a name.
    diskCopy.Forget();
    // LoadedAnew, inside LoadFromFile, recorded the backup's bytes as the saved body. Without this
    // call, undoing back to those bytes would look unmodified.
    History().MarkNeverSaved();
    Modify(true);
    SetTitle(title);
    SendHint(kHintTablesReplaced);
    return true;
}

bool CQuellorin9750Doc::DoOpenDocument(const wxString& file)
{
    // Only OnCreate sets loaded. The first call after it clears the flag and reads nothing; later
    // calls read the file again.
    if (loaded)
    {
        loaded = false;
        return true;
    }
    // Reverting or reopening through the framework reads the file anew;
    // the windows then show the new tables.
    if (!LoadFromFile(file))
        return false;
    SendHint(kHintTablesReplaced);
    return true;
}

void CQuellorin9750Doc::LoadedAnew()
{
    // This is the common end of every load. No record is current, the history is empty, and the
    // tables' bytes become the saved body that FollowHistory compares against. Modify(false) also
    // stops the recovery timer.
    current = CCurrentRecords();
    History().ClearCommands();
    History().SetSavedBody(BuildBody(db));
    Modify(false);
}

bool CQuellorin9750Doc::OnNewDocument()
{
    if (!wxDocument::OnNewDocument())
        return false;
    try
    {
        // A new document starts from the built-in database. Those tables become its saved body, so
        // undoing back to them reads as unmodified.
        LoadDatabase(BuiltinDatabaseData(), BuiltinDatabaseSize(), db);
    }
    catch (const CArchiveException& e)
    {
        // The title stands in for the file name in the message.
        ShowError(IDS_OPEN_REFUSED, GetTitle(), e.what());
        return false;
    }
    diskCopy.Forget();
    LoadedAnew();
    UpdateAllViews();
    return true;
}

bool CQuellorin9750Doc::DoSaveDocument(const wxString& file)
{
    const std::string path(file.utf8_str());
    CSaveOptions options;
    options.keepBackups = Settings().backupsKept;
    // What the save changes against the file it replaces, for the status bar.
    options.report = true;
    // Only the in-place retry repeats this loop; every other path returns within one pass. For
    // example, if the folder is not writable and the user answers Yes, the second pass writes in
    // place. If it fails the same way, the error is shown. A No answer returns false with no
    // further message.
    for (;;)
    {
        try
        {
            std::vector<uint8_t> body;
            // The body and the file image come from a single pass over the tables.
            const std::vector<uint8_t> image = StoreDatabase(db, &body);
            const CSaveResult result = SaveFileImage(path, image, body, options, &db);
            // Disk copy, saved mark and saved body change only after SaveFileImage returns, so a
            // failed save leaves them as they were.
            diskCopy.Remember(path, image);
            History().MarkSaved();
            History().SetSavedBody(std::move(body));
            if (result.hasReport)
                SendStatusMessage(GetDocumentWindow(), ReportLine(file, result.report));
            if (!result.warnings.empty())
            {
                wxString lines;
                // All warnings go into one box, one translated line each.
                for (const std::string& warning : result.warnings)
                    lines += (lines.empty() ? "" : "\n") + ReasonText(warning);
                ShowMessage(wxString::Format(ResourceString(IDS_SAVE_WARNINGS), file, lines), AppName(),
                            wxOK | wxICON_WARNING, GetDocumentWindow());
            }
            return true;
        }
        catch (const CArchiveException& e)
        {
            ShowError(IDS_SAVE_REFUSED, file, e.what());
        }
        catch (const CFolderNotWritable& e)
        {
            // Writing in place is not safe against a crash: only when asked.
            if (!options.inPlace &&
                ShowMessage(wxString::Format(ResourceString(IDS_ASK_IN_PLACE), file, ReasonText(e.what())),
                            AppName(), wxYES_NO | wxICON_QUESTION, GetDocumentWindow()) == wxYES)
            {
                options.inPlace = true;
                continue;
            }
            if (options.inPlace)
                ShowError(IDS_SAVE_FAILED, file, e.what());
        }
        catch (const CFileException& e)
        {
            ShowError(IDS_SAVE_FAILED, file, e.what());
        }
        catch (const CVerifyException& e)
        {
            ShowError(IDS_SAVE_NOT_VERIFIED, file, e.what());
        }
        return false;
    }
}

bool CQuellorin9750Doc::Save()
{
    // The check runs only when the framework would really write over an existing file of this
    // document. Keeping the user's version saves over the file, Save As moves to another name, and
    // a reload leaves nothing to save.
    if (!AlreadySaved() && GetDocumentSaved() && !GetFilename().empty())
    {
        switch (AskAboutFileOnDisk())
        {
        case DiskAnswer::unchanged:
        case DiskAnswer::keepYours:
            break;
        case DiskAnswer::saveAs:
            return SaveAs();
        case DiskAnswer::reloaded:
            return false;
        }
    }
    return wxDocument::Save();
}

void CQuellorin9750Doc::CheckFileOnDisk()
{
    // Only a Save As answer acts here; reload and keep are already dealt with inside
    // AskAboutFileOnDisk.
    if (GetDocumentSaved() && !GetFilename().empty() && AskAboutFileOnDisk() == DiskAnswer::saveAs)
        SaveAs();
}

CQuellorin9750Doc::DiskAnswer CQuellorin9750Doc::AskAboutFileOnDisk()
{
    const wxString file = GetFilename();
    const std::string path(file.utf8_str());
    // The question itself moves the focus and would ask again.
    if (askingAboutDisk || !diskCopy.ChangedOnDisk(path))
        return DiskAnswer::unchanged;
    askingAboutDisk = true;
    const int answer = ShowChoice(wxString::Format(ResourceString(IDS_CHANGED_ON_DISK), file), AppName(),
                                  ResourceString(IDS_CHANGED_RELOAD), ResourceString(IDS_CHANGED_KEEP),
                                  ResourceString(IDS_CHANGED_SAVE_AS), GetDocumentWindow());
    askingAboutDisk = false;
    if (answer == wxYES)
    {
        // A reload that fails has already shown its error. It still answers reloaded, so Save does
        // not go on.
        if (LoadFromFile(file))
            SendHint(kHintTablesReplaced);
        return DiskAnswer::reloaded;
    }
    if (answer == wxNO)
    {
        // The user's choice holds until the file changes again.
        diskCopy.Accept(path);
        return DiskAnswer::keepYours;
    }
    // Any answer other than the first two buttons counts as Save As.
    return DiskAnswer::saveAs;
}

int CQuellorin9750Doc::AskToSave()
{
    return ShowMessage(wxString::Format(ResourceString(IDS_ASK_TO_SAVE), GetUserReadableName()),
                       wxTheApp->GetAppDisplayName(), wxYES_NO | wxCANCEL | wxICON_QUESTION,
                       GetDocumentWindow());
}

bool CQuellorin9750Doc::OnSaveModified()
{
    if (!IsModified())
        return true;
    const int answer = AskToSave();
    if (answer == wxNO)
    {
        // Clearing the flag also removes the recovery copy, so the discarded changes are gone.
        // Cancel, or a save that fails, keeps the document open.
        Modify(false);
        return true;
    }
    if (answer == wxYES)
        return Save();
    return false;
}

bool CQuellorin9750Doc::SaveAs()
{
    wxDocTemplate* type = GetDocumentTemplate();
    if (!type)
        return false;
    // The dialog starts in the document's folder, or else in the manager's last folder for a
    // document without one.
    wxString folder = wxPathOnly(GetFilename());
    if (folder.empty())
        folder = GetDocumentManager()->GetLastDirectory();
    wxFileDialog dialog(
        GetDocumentWindow(), _("Save As"), folder, wxFileNameFromPath(GetFilename()),
        type->GetDescription() + " (" + type->GetFileFilter() + ")|" + type->GetFileFilter(),
        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty())
        return false;
    // The recent-file list and the open dialog know a channel database by
    // its extension.
    wxFileName name(dialog.GetPath());
    if (!name.HasExt())
    {
        name.SetExt(type->GetDefaultExtension());
        // The dialog asked about the name as typed, not about this one.
        if (name.FileExists() &&
            ShowMessage(wxString::Format(ResourceString(IDS_ASK_TO_REPLACE), name.GetFullPath()),
                        wxTheApp->GetAppDisplayName(), wxYES_NO | wxICON_QUESTION,
                        GetDocumentWindow()) != wxYES)
            return false;
    }
    const wxString path = name.GetFullPath();
    if (!OnSaveDocument(path))
        return false;
    // Title and file name change only after the save has succeeded.
    SetTitle(name.GetFullName());
    SetFilename(path, true);
    // A name the user gave another extension would not open from the list.
    if (type->FileMatchesTemplate(path))
        GetDocumentManager()->AddFileToHistory(path);
    return true;
}

void CQuellorin9750Doc::SetCurrent(const CCurrentRecords& records, wxView* sender)
{
    // Equal records send nothing, so a view that sets the same records in answer to the hint does
    // not start a loop.
    if (records == current)
        return;
    current = records;
    SendHint(kHintCurrentRecords, sender);
}

void CQuellorin9750Doc::SendHint(const CDocHint& hint, wxView* sender)
{
    // The const_cast only meets UpdateAllViews's parameter type. The hint lives just for this
    // call, and sender is left out of the update.
    UpdateAllViews(sender, const_cast<CDocHint*>(&hint));
}

bool CQuellorin9750Doc::Edit(const wxString& name, Change change, std::initializer_list<CDocHint> hints,
                             wxView* sender)
{
    // Submit deletes a step that changed nothing.
    const bool changed = History().Submit(new CEditCommand(db, name, std::move(change)));
    // The modified flag follows the new step before any view hears of it.
    if (changed)
        FollowHistory();
    // The caller's hints are sent even when the step changed nothing. kHintTablesEdited then
    // follows only for a real change, after them.
    for (const CDocHint& hint : hints)
        SendHint(hint, sender);
    if (changed)
        SendHint(CDocHint(kHintTablesEdited));
    return changed;
}

bool CQuellorin9750Doc::CanUndo() const
{
    return History().CanUndo();
}

bool CQuellorin9750Doc::CanRedo() const
{
    return History().CanRedo();
}

bool CQuellorin9750Doc::Undo()
{
    // The step is taken before undoing, because afterwards the current step is the one before it.
    // Its Touched() tells the views which tables to rebuild.
    const auto* step = dynamic_cast<const CEditCommand*>(History().GetCurrentCommand());
    if (!History().Undo())
        return false;
    TablesRestored(step);
    return true;
}

bool CQuellorin9750Doc::Redo()
{
    // The step to redo is found before Redo moves the current step onto it.
    const auto* step = dynamic_cast<const CEditCommand*>(NextStep());
    if (!History().Redo())
        return false;
    TablesRestored(step);
    return true;
}

const wxCommand* CQuellorin9750Doc::NextStep() const
{
    const wxList& steps = History().GetCommands();
    const wxCommand* current = History().GetCurrentCommand();
    // With no current step, everything is undone and the first step is next. With the last step
    // current, there is none.
    wxList::compatibility_iterator next = current ? steps.Find(const_cast<wxCommand*>(current))->GetNext()
                                                  : steps.GetFirst();
    return next ? static_cast<const wxCommand*>(next->GetData()) : nullptr;
}

void CQuellorin9750Doc::TablesRestored(const CEditCommand* step)
{
    FollowHistory();
    CDocHint hint(kHintTablesReplaced);
    // A step that is not a CEditCommand counts as changing every table.
    hint.tables = step ? step->Touched() : ~0u;
    SendHint(hint);
}

wxString CQuellorin9750Doc::UndoName() const
{
    const wxCommand* step = History().GetCurrentCommand();
    return step && CanUndo() ? step->GetName() : wxString();
}

wxString CQuellorin9750Doc::RedoName() const
{
    const wxCommand* step = CanRedo() ? NextStep() : nullptr;
    return step ? step->GetName() : wxString();
}

void CQuellorin9750Doc::FollowHistory()
{
    const CWorkClock::Scope clock(CWorkClock::kTables);
    // Modified when the bytes differ from the file's, however the steps
    // got there (a channel marked and unmarked again is no change). Away
    // from the saved step the bytes mostly differ early on.
    const std::vector<uint8_t>& saved = History().SavedBody();
    // The byte comparison runs only where IsDirty holds. An empty saved body, from MarkNeverSaved
    // or a reload of no file, always counts as modified.
    Modify(History().IsDirty() && (saved.empty() || !BodyEquals(db, saved)));
}

void CQuellorin9750Doc::RemoveUnusedTranspondersAndUpdate()
{
    // The busy cursor stays for the whole step, including the hints. The transponder hint goes out
    // before the finishing one.
    wxBusyCursor wait;
    Edit(ResourceString(IDS_STEP_REMOVE_UNUSED_TRANSPONDERS),
         [](CChannelDatabase& tables) { tables.RemoveUnusedTransponders(); },
         {CDocHint(kHintTranspondersRemoved), CDocHint(kHintRemoveUnusedDone)});
}

void CQuellorin9750Doc::OnRemoveUnusedTransponders(wxCommandEvent&)
{
    RemoveUnusedTranspondersAndUpdate();
}

void CQuellorin9750Doc::OnUndo(wxCommandEvent&)
{
    wxBusyCursor wait;
    // The result is ignored, since the menu item is enabled only while CanUndo holds.
    Undo();
}

void CQuellorin9750Doc::OnRedo(wxCommandEvent&)
{
    wxBusyCursor wait;
    // The same holds for redo with CanRedo.
    Redo();
}

void CQuellorin9750Doc::OnUpdateUndo(wxUpdateUIEvent& event)
{
    event.Enable(CanUndo());
}

void CQuellorin9750Doc::OnUpdateRedo(wxUpdateUIEvent& event)
{
    event.Enable(CanRedo());
}

void CQuellorin9750Doc::OnUpdateAlwaysEnabled(wxUpdateUIEvent& event)
{
    // These commands stay enabled whatever the tables hold.
    event.Enable(true);
}
