// The exchange commands of the main window.
#include "exchange/ExchangeCommands.h"

#include "channellist/Quellorin9750View.h"
#include "database/ArchiveError.h"
#include "database/ChannelExport.h"
#include "database/ChannelImport.h"
#include "database/ChannelMatch.h"
#include "database/DatabaseDelta.h"
#include "database/DatabaseFile.h"
#include "database/Duplicates.h"
#include "database/ReferenceOrder.h"
#include "database/SafeFile.h"
#include "database/Validate.h"
#include "document/DocumentWindow.h"
#include "document/MainWindow.h"
#include "document/MessageBox.h"
#include "document/Quellorin9750Doc.h"
#include "exchange/CheckFindingsDlg.h"
#include "exchange/DuplicatesDlg.h"
#include "exchange/PlanPreviewDlg.h"
#include "languages/ExchangeIds.h"
#include "languages/Resources.h"
#include "languages/WindowIds.h"

#include <wx/app.h>
#include <wx/choicdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/toplevel.h>
#include <wx/utils.h>

#include <memory>

namespace
{
// The message names only the file name, not its folder, and uses the application's display name as
// title.
void ShowError(int textId, const wxString& path, const wxString& reason, wxWindow* parent)
{
    ShowMessage(wxString::Format(ResourceString(textId), wxFileName(path).GetFullName(), reason),
                wxTheApp->GetAppDisplayName(), wxOK | wxICON_EXCLAMATION, parent);
}

// Dialogs belong to the main window: a document window is no top-level window.
wxWindow* Owner(IDocumentWindow& window)
{
    // Every dialog below takes this top-level window as parent instead of the document window
    // itself.
    return wxGetTopLevelParent(&window.Window());
}

// A file chosen in the file dialog; empty when the user cancelled.
wxString ChooseFile(wxWindow* parent, int commandId, int filterId, long style,
                    int* filterIndex = nullptr)
{
    // The title is the command's text after its last newline, or the whole text when it has none.
    const wxString title = ResourceString(commandId).AfterLast('\n');
    wxFileDialog dialog(parent, title, wxString(), wxString(), ResourceString(filterId), style);
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    if (filterIndex)
        *filterIndex = dialog.GetFilterIndex();
    return dialog.GetPath();
}

// Shows the preview and, on OK, applies the plan as one step.
void PreviewAndApply(IDocumentWindow& window, int stepId, CChannelPlan plan,
                     CPlanPreviewDlg::Replan replan = {})
{
    CQuellorin9750Doc* doc = window.Document();
    CPlanPreviewDlg preview(Owner(window), doc->Db(), std::move(plan), std::move(replan));
    // Cancel or an empty plan leaves the document unchanged and adds no undo step.
    if (preview.ShowModal() != wxID_OK || preview.Plan().IsEmpty())
        return;
    wxBusyCursor wait;
    const CChannelPlan& chosen = preview.Plan();
    // The hint tells the views that the service table was replaced, so they rebuild from it.
    CDocHint rebuilt(kHintTablesReplaced);
    rebuilt.tables = CDatabaseDelta::kServiceTable;
    // The plan is captured by reference to the preview, which lives until this function returns.
    doc->Edit(ResourceString(stepId),
              [&chosen](CChannelDatabase& db) { ApplyChannelPlan(db, chosen); }, {rebuilt});
}
} // namespace

// Each exchange command's menu and update events are bound on the frame window, under the window
// id WindowIdOf gives for it.
CExchangeCommands::CExchangeCommands(IMainWindow& frame) : frame(frame)
{
    for (const int command : kExchangeCommands)
    {
        frame.Window().Bind(wxEVT_MENU, &CExchangeCommands::OnCommand, this, WindowIdOf(command));
        frame.Window().Bind(wxEVT_UPDATE_UI, &CExchangeCommands::OnUpdate, this,
                            WindowIdOf(command));
    }
}

// The same pairs are unbound so the frame stops calling into this object once it is gone.
CExchangeCommands::~CExchangeCommands()
{
    for (const int command : kExchangeCommands)
    {
        frame.Window().Unbind(wxEVT_MENU, &CExchangeCommands::OnCommand, this, WindowIdOf(command));
        frame.Window().Unbind(wxEVT_UPDATE_UI, &CExchangeCommands::OnUpdate, this,
                              WindowIdOf(command));
    }
    // The weak reference is null once the findings window was destroyed, so only an open one is
    // destroyed here.
    if (CCheckFindingsDlg* shown = findings.get())
        shown->Destroy();
}

void CExchangeCommands::OnUpdate(wxUpdateUIEvent& event)
{
    // Every exchange command is enabled only while a document window is active.
    event.Enable(frame.CurrentDocumentWindow() != nullptr);
}

void CExchangeCommands::OnCommand(wxCommandEvent& event)
{
    IDocumentWindow* window = frame.CurrentDocumentWindow();
    if (!window || !window->Document())
        return;
    // The window id is mapped back to the command id; ids matching none of the five do nothing.
    const int command = CommandIdOf(event.GetId());
    if (command == ID_EXPORT_CHANNELS)
        Export(*window);
    else if (command == ID_IMPORT_CHANNELS)
        Import(*window);
    else if (command == ID_APPLY_ORDER)
        ApplyOrder(*window);
    else if (command == ID_FIND_DUPLICATES)
        FindDuplicates(*window);
    else if (command == ID_CHECK_DATABASE)
        CheckDatabase(*window);
}

void CExchangeCommands::Export(IDocumentWindow& window)
{
    const CChannelDatabase& db = window.Document()->Db();
    std::vector<const CServiceData*> shown;
    // Without a channel list view of this type the shown list stays empty and the first choice
    // counts 0 channels.
    if (auto* list = dynamic_cast<CQuellorin9750View*>(window.ChannelList()))
    {
        for (int row = 0; row < list->RowCount(); ++row)
            shown.push_back(list->RowService(row));
    }
    // All counts the used services of both the TV and the radio list.
    const int all =
        db.services.CountUsedServices(kTvList) + db.services.CountUsedServices(kRadioList);
    wxArrayString choices;
    choices.Add(wxString::Format(ResourceString(IDS_EXPORT_SHOWN), static_cast<int>(shown.size())));
    choices.Add(wxString::Format(ResourceString(IDS_EXPORT_ALL), all));
    wxSingleChoiceDialog which(Owner(window), ResourceString(IDS_EXPORT_WHAT),
                               ResourceString(ID_EXPORT_CHANNELS).AfterLast('\n'), choices);
    if (which.ShowModal() != wxID_OK)
        return;
    // The second choice (index 1) exports the whole database; the first only the rows shown.
    const bool whole = which.GetSelection() == 1;

    int filter = 0;
    const wxString path = ChooseFile(Owner(window), ID_EXPORT_CHANNELS, IDS_EXPORT_FILTER,
                                     wxFD_SAVE | wxFD_OVERWRITE_PROMPT, &filter);
    if (path.empty())
        return;
    // The second filter or a ".tsv" extension in any case gives TSV; "list.TSV" with the first
    // filter is TSV too, anything else CSV.
    const ChannelListFormat format = filter == 1 || wxFileName(path).GetExt().Lower() == "tsv"
                                         ? ChannelListFormat::tsv
                                         : ChannelListFormat::csv;
    const std::string text = whole ? ExportChannelList(db, ExportLists::both, format)
                                   : ExportChannels(db, shown, format);
    try
    {
        // The path goes to the file functions as UTF-8; the text's bytes are copied into the
        // buffer written.
        WriteFileSafely(std::string(path.utf8_str()),
                        std::vector<uint8_t>(text.begin(), text.end()));
    }
    catch (const CFileException& e)
    {
        // A failed write only reports; nothing else changes.
        ShowError(IDS_LIST_UNWRITABLE, path, wxString::FromUTF8(e.what()), Owner(window));
    }
}

void CExchangeCommands::Import(IDocumentWindow& window)
{
    const wxString path = ChooseFile(Owner(window), ID_IMPORT_CHANNELS, IDS_IMPORT_FILTER,
                                     wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (path.empty())
        return;
    CChannelPlan plan;
    try
    {
        wxBusyCursor wait;
        // The read is capped at the channel list's maximum size; the catch below handles any
        // std::runtime_error, whichever step throws it.
        const std::vector<uint8_t> bytes =
            ReadWholeFile(std::string(path.utf8_str()), ChannelListLimits::kMaxFileSize);
        // The plan matches the file's channels against the current database.
        plan =
            PlanChannelList(window.Document()->Db(), ReadChannelList(bytes.data(), bytes.size()));
    }
    catch (const std::runtime_error& e)
    {
        // A list that cannot be read, a file too large or unreadable: nothing changes.
        ShowError(IDS_LIST_UNREADABLE, path, wxString::FromUTF8(e.what()), Owner(window));
        return;
    }
    // The plan is moved into the preview, which may change it before it is applied.
    PreviewAndApply(window, IDS_STEP_IMPORT, std::move(plan));
}

void CExchangeCommands::ApplyOrder(IDocumentWindow& window)
{
    const wxString path = ChooseFile(Owner(window), ID_APPLY_ORDER, IDS_DATABASE_FILTER,
                                     wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (path.empty())
        return;
    // The reference database is shared so the replan lambda, kept by the preview, holds it alive
    // past this try block.
    auto reference = std::make_shared<CChannelDatabase>();
    try
    {
        wxBusyCursor wait;
        const std::vector<uint8_t> bytes =
            ReadWholeFile(std::string(path.utf8_str()), DatabaseLayout::kMaxFileSize);
        LoadDatabase(bytes.data(), bytes.size(), *reference);
    }
    catch (const std::runtime_error& e)
    {
        ShowError(IDS_LIST_UNREADABLE, path, wxString::FromUTF8(e.what()), Owner(window));
        return;
    }
    const CChannelDatabase& db = window.Document()->Db();
    // The first plan leaves favourites out; the preview can ask for a new plan with favourites
    // switched on through the lambda.
    PreviewAndApply(window, IDS_STEP_APPLY_ORDER, PlanReferenceOrder(db, *reference, false),
                    [&db, reference](bool favourites)
                    { return PlanReferenceOrder(db, *reference, favourites); });
}

void CExchangeCommands::FindDuplicates(IDocumentWindow& window)
{
    CQuellorin9750Doc* doc = window.Document();
    // The leading :: calls the free function, not this member of the same name.
    std::vector<CDuplicateGroup> groups = ::FindDuplicates(doc->Db());
    // With no duplicates only a notice is shown and no dialog opens.
    if (groups.empty())
    {
        ShowMessage(ResourceString(IDS_DUPLICATES_NONE), wxTheApp->GetAppDisplayName(),
                    wxOK | wxICON_INFORMATION, Owner(window));
        return;
    }
    CDuplicatesDlg dialog(Owner(window), doc->Db(), std::move(groups));
    if (dialog.ShowModal() != wxID_OK)
        return;
    wxBusyCursor wait;
    const std::vector<CDuplicateGroup>& chosen = dialog.Groups();
    CDocHint rebuilt(kHintTablesReplaced);
    rebuilt.tables = CDatabaseDelta::kServiceTable;
    // The kept members chosen in the dialog decide which duplicates RemoveDuplicates deletes, as
    // one undo step.
    doc->Edit(ResourceString(IDS_STEP_REMOVE_DUPLICATES),
              [&chosen](CChannelDatabase& db) { RemoveDuplicates(db, chosen); }, {rebuilt});
}

void CExchangeCommands::CheckDatabase(IDocumentWindow& window)
{
    // At most one findings window stays open: a new check destroys the previous one first.
    if (CCheckFindingsDlg* shown = findings.get())
        shown->Destroy();
    // The dialog is made on the heap and shown modeless; only the weak reference tracks it, which
    // becomes null when it is destroyed.
    auto* dialog = new CCheckFindingsDlg(frame, &window, ValidateDatabase(window.Document()->Db()));
    findings = dialog;
    dialog->Show();
}
