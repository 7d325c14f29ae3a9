// The main window: ribbon, status bar, tabbed document windows and the four
// docking panes around them.
#include "frame/MainFrame.h"

#include "document/Quellorin9750Doc.h"
#include "languages/Resources.h"
#include "frame/ChildFrame.h"
#include "frame/DocumentTabs.h"
#include "frame/FileDropTarget.h"
#include "frame/RestoreBackupDlg.h"
#include "frame/Shortcuts.h"
#include "frame/StepTooltips.h"
#include "frame/VisualStyle.h"
#include "frame/WindowListDlg.h"
#include "frame/ZoomControl.h"
#include "channellist/Quellorin9750View.h"
#include "channellist/SortListCtrl.h"
#include "document/DocumentHints.h"
#include "document/ViewRequests.h"
#include "document/Settings.h"
#include "ui/OptionsEvents.h"
#include "ui/LibraryImages.h"
#include "ui/ToolTips.h"
#include "languages/LanguageLibrary.h"
#include "languages/WindowIds.h"
#include "panes/ChannelSucheDlg.h"
#include "panes/PropertiesWnd.h"
#include "panes/SatelliteWnd.h"
#include "panes/TransponderWnd.h"
#include "printing/PrintCommands.h"

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/config.h>
#include <wx/filehistory.h>
#include <wx/menu.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/ribbon/panel.h>
#include <wx/slider.h>
#include <wx/statusbr.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <utility>
#include <vector>

namespace
{
CMainFrame* theMainFrame = nullptr;

// Pane names in the dock layout.
const char* const kPropertiesPane = "properties";
const char* const kTransponderPane = "transponder";
const char* const kSatellitePane = "satellite";
const char* const kSearchPane = "search";
const char* const kRibbonPane = "ribbon";
const char* const kDocumentsPane = "documents";
} // namespace

CMainFrame* MainFrame()
{
    return theMainFrame;
}

namespace
{
// Status bar fields: the ready text, the zoom text and slider (only in list
// mode), and the row count at the right end.
constexpr int kZoomTextWidth = 50;
constexpr int kZoomControlWidth = 170;
constexpr int kCountWidth = 220;
} // namespace

CMainFrame::CMainFrame(wxDocManager* manager)
{
    m_docManager = manager;
    theMainFrame = this;
    applicationLook = Settings().ApplicationLook();
}

void CMainFrame::AttachCommands(std::unique_ptr<IFrameCommands> commands)
{
    attachedCommands.push_back(std::move(commands));
}

CMainFrame::~CMainFrame()
{
    attachedCommands.clear();
    printCommands.reset();
    if (zoomControl)
        Settings().listWidth = zoomControl->Slider()->GetValue();
    dockManager.SaveLayout(Settings());
    dockManager.UnInit();
    if (theMainFrame == this)
        theMainFrame = nullptr;
}

wxAuiMDIClientWindow* CMainFrame::OnCreateClient()
{
    return new CDocumentTabs(this);
}

bool CMainFrame::Create()
{
    if (!CMainFrameBase::Create(m_docManager, nullptr, wxID_ANY, wxTheApp->GetAppDisplayName(),
                                wxDefaultPosition, wxSize(1280, 860)))
        return false;

    // Tabbed documents: a close button on the active tab, no tab icons, and
    // the list of open documents on the tab row.
    GetNotebook()->SetWindowStyleFlag(wxAUI_NB_TOP | wxAUI_NB_TAB_MOVE | wxAUI_NB_SCROLL_BUTTONS |
                                      wxAUI_NB_CLOSE_ON_ACTIVE_TAB | wxAUI_NB_WINDOWLIST_BUTTON);

    dockManager.SetManagedWindow(this);
    if (!CreateRibbon())
        return false;
    CreateStatusBarPanes();
    dockManager.AddPane(GetClientWindow(),
                        wxAuiPaneInfo().Name(kDocumentsPane).CenterPane().PaneBorder(false));
    CreatePanes();
    dockManager.InitAutoHide();
    dockManager.LoadLayout(Settings());
    dockManager.Update();

    ApplyLook(applicationLook);

    printCommands = std::make_unique<CPrintCommands>(*m_docManager, *this);
    SetDropTarget(new CFileDropTarget(m_docManager));
    SetAcceleratorTable(MainFrameShortcuts());
    Bind(wxEVT_MENU, &CMainFrame::OnLook, this, kFirstLook, kLastLook);
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateLook, this, kFirstLook, kLastLook);
    Bind(wxEVT_MENU, &CMainFrame::OnWindowList, this, WindowIdOf(ID_WINDOW_MANAGER));
    for (int help : {ID_HELP_FINDER, ID_CONTEXT_HELP, ID_HELP, ID_DEFAULT_HELP})
        Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateHelp, this, WindowIdOf(help));
    Bind(wxEVT_SLIDER, &CMainFrame::OnZoomSlider, this, WindowIdOf(ID_ZOOM_SLIDER));
    // Commands of a document or its window: the active window answers
    // their update first; with no document window they are disabled here.
    for (int command : {ID_VIEW_TELEVISION, ID_VIEW_RADIO, ID_VIEW_SATELLITES_IN_USE, ID_VIEW_AUTO_RENUMBER,
                        ID_VIEW_LIST_OR_DETAILS, ID_RENUMBER, ID_EDIT_SELECT_ALL, ID_CHANNEL_SEARCH,
                        ID_CHANNEL_SEARCH_FIND, ID_VIEW_SMALL_ICONS, ID_VIEW_LARGE_ICONS, ID_VIEW_LIST,
                        ID_VIEW_DETAILS, ID_VIEW_LINE_UP, ID_VIEW_BY_NAME, ID_STATISTICS,
                        ID_REMOVE_UNUSED_TRANSPONDERS, ID_REMOVE_UNUSED_TRANSPONDERS_TREE,
                        // the tree's
                        ID_SATELLITES_BY_TABLE, ID_SATELLITES_BY_NAME, ID_SATELLITES_BY_POSITION,
                        ID_PROVIDERS_BY_TABLE, ID_PROVIDERS_BY_NAME, ID_FAVOURITES_NUMBERING, ID_FAVOURITES_MARK,
                        ID_FAVOURITES_UNMARK, ID_SATELLITE_PROPERTIES, ID_TRANSPONDER_PROPERTIES,
                        ID_SATELLITE_NEW_TRANSPONDER, ID_TRANSPONDER_NEW_TRANSPONDER, ID_TREE_NEW_CHANNEL,
                        ID_TRANSPONDER_DELETE_CHANNELS, ID_TRANSPONDER_DELETE, ID_SATELLITE_DELETE_TRANSPONDERS, ID_EDIT_COPY, ID_EDIT_CUT, ID_EDIT_PASTE})
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(false); }, WindowIdOf(command));
    Bind(UM_ZOOM_CONTROLS, &CMainFrame::OnZoomControls, this);
    Bind(EVT_LIST_COUNT_TEXT, &CMainFrame::OnListCountText, this);
    Bind(EVT_SHOW_PANES, &CMainFrame::OnShowPanes, this);
    Bind(EVT_STATUS_MESSAGE, [this](wxCommandEvent& event) {
        if (GetStatusBar())
            SetStatusText(event.GetString(), 0);
    });
    Bind(EVT_REFRESH_SEARCH, [this](wxCommandEvent&) { searchPane->RefreshSearch(); });
    Bind(UM_OPTIONS_NOTICE, [](wxCommandEvent&) {});
    Bind(UM_TOGGLE_STATUS_BAR, &CMainFrame::OnToggleStatusBar, this);
    Bind(wxEVT_MENU, &CMainFrame::OnShowPane, this, WindowIdOf(ID_VIEW_SATELLITE_PANE),
         WindowIdOf(ID_VIEW_SERVICE_PANE));
    // Runs before the document frame's own close handler, bound earlier.
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_ACTIVATE, &CMainFrame::OnActivate, this);
    Bind(wxEVT_MENU, &CMainFrame::OnRestoreBackup, this, WindowIdOf(ID_FILE_RESTORE_BACKUP));
    Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateRestoreBackup, this, WindowIdOf(ID_FILE_RESTORE_BACKUP));
    return true;
}

bool CMainFrame::CreateRibbon()
{
    CLanguageLibrary* library = LanguageLibrary();
    ribbon = library ? library->LoadRibbon(this, IDR_RIBBON) : nullptr;
    if (!ribbon)
        return false;
    ApplyRibbonStyle(VisualStyleFor(applicationLook, office2007Style), *ribbon);
    InstallRibbonToolTips(*ribbon, [this](int command) {
        const int id = WindowIdOf(command);
        CChildFrame* child = ActiveDocumentWindow();
        return id == wxID_UNDO || id == wxID_REDO ? StepTooltip(child ? child->Document() : nullptr, id)
                                                  : wxString();
    });
    // Ribbon buttons are commands like menu items: the same routing through
    // view, document, document window, main frame and application.
    ribbon->Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, &CMainFrame::OnRibbonButton, this);
    ribbon->Bind(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED, &CMainFrame::OnRibbonButton, this);
    dockManager.AddPane(ribbon, wxAuiPaneInfo()
                                    .Name(kRibbonPane)
                                    .Top()
                                    .Layer(10)
                                    .CaptionVisible(false)
                                    .PaneBorder(false)
                                    .Floatable(false)
                                    .Movable(false)
                                    .Dockable(false)
                                    .Resizable(false)
                                    .CloseButton(false)
                                    .MinSize(ribbon->GetBestSize())
                                    .BestSize(ribbon->GetBestSize()));
    return true;
}

void CMainFrame::CreateStatusBarPanes()
{
    CreateStatusBar(2);
    const int widths[] = {-1, kCountWidth};
    SetStatusWidths(2, widths);
    SetStatusText(ResourceString(IDS_STATUS_READY), 0);
    SetStatusText(ResourceString(IDS_STATUS_NO_CHANNELS), 1);
    GetStatusBar()->Bind(wxEVT_SIZE, &CMainFrame::OnStatusBarSize, this);
}

void CMainFrame::CreatePanes()
{
    auto pane = [](const char* name, int titleId, const wxBitmap& icon) {
        return wxAuiPaneInfo()
            .Name(name)
            .Caption(ResourceString(titleId))
            .Icon(icon)
            // Wide enough for a transponder's or satellite's text beside its label.
            .BestSize(280, 200)
            .FloatingSize(260, 320)
            .CloseButton()
            .MaximizeButton(false)
            .PinButton()
            .Floatable()
            .Resizable();
    };
    const wxBitmap propertiesIcon = LibraryBitmap(IDB_PROPERTIES_PANE_ICON);
    const std::vector<wxBitmap> searchIcons = CutStrip(LibraryBitmap(IDB_SEARCH_PANE_ICONS), 16);
    // The three property panes share the right edge by the rows each has, so that on a
    // low screen the channel pane, the one with most rows, still shows its fields.
    auto propertyPane = [&pane](CPaneFrame* window, const char* name, int titleId,
                                const wxBitmap& icon, int position)
    {
        wxAuiPaneInfo info = pane(name, titleId, icon).Right().Position(position);
        info.BestSize(280, window->WantedHeight());
        info.dock_proportion = window->WantedHeight();
        return info;
    };
    propertiesPane = new CPropertiesWnd(this, wxID_ANY);
    dockManager.AddPane(propertiesPane, propertyPane(propertiesPane, kPropertiesPane,
                                                     IDS_SERVICE_PANE_TITLE, propertiesIcon, 0));
    transponderPane = new CTransponderWnd(this, wxID_ANY);
    dockManager.AddPane(transponderPane, propertyPane(transponderPane, kTransponderPane,
                                                      IDS_TRANSPONDER_TITLE, propertiesIcon, 1));
    satellitePane = new CSatelliteWnd(this, wxID_ANY);
    dockManager.AddPane(satellitePane,
                        propertyPane(satellitePane, kSatellitePane, IDS_SATELLITE_PANE_TITLE,
                                     LibraryBitmap(IDB_SATELLITE_PANE_ICON), 2));
    searchPane = new CChannelSucheDlg(this, wxID_ANY);
    dockManager.AddPane(searchPane, pane(kSearchPane, IDS_SEARCH_PANE_TITLE,
                                         searchIcons.empty() ? wxBitmap() : searchIcons.front())
                                        .Left()
                                        .BestSize(240, 200));
    searchPane->SetHost({[this](bool& automaticRenumbering) {
                             CChildFrame* child = ActiveDocumentWindow();
                             if (child)
                                 automaticRenumbering = child->AutomaticRenumbering();
                             return child != nullptr;
                         },
                         [this](const CServiceData* service) { ShowServiceInList(service); }});
    for (CPaneFrame* edited : std::initializer_list<CPaneFrame*>{propertiesPane, transponderPane, satellitePane})
    {
        edited->SetEditedHandler([this](CPaneFrame& which) { PaneEdited(which); });
        edited->SetActiveDocumentQuery([this]() -> const wxDocument* {
            CChildFrame* child = ActiveDocumentWindow();
            return child ? child->Document() : nullptr;
        });
    }
}

void CMainFrame::ShowServiceInList(const CServiceData* service)
{
    CChildFrame* child = ActiveDocumentWindow();
    CQuellorin9750View* list = child ? child->ListView() : nullptr;
    if (!list)
        return;
    list->SelectService(service);
    // Not in the list as it is now: nothing is selected, and the tree
    // highlights no favourite list.
    if (list->FindRow(service) < 0)
    {
        const CServiceData* none = nullptr;
        child->Document()->SendHint(CDocHint(kHintHighlightService, none));
    }
}

void CMainFrame::OnRibbonButton(wxRibbonButtonBarEvent& event)
{
    if (event.GetEventType() == wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED && event.GetId() == wxID_OPEN)
    {
        // The recently used files, opened through the document manager.
        wxMenu recent;
        m_docManager->GetFileHistory()->AddFilesToMenu(&recent);
        if (recent.GetMenuItemCount() > 0)
            event.PopupMenu(&recent);
        return;
    }
    // A click in the pop-up of a collapsed panel leaves the pop-up open; it
    // closes once the command is done, when the click has left it.
    wxRibbonButtonBar* bar = event.GetBar();
    auto* popup = bar ? wxDynamicCast(bar->GetParent(), wxRibbonPanel) : nullptr;
    if (popup && popup->GetExpandedDummy())
    {
        wxWeakRef<wxRibbonPanel> panel(popup->GetExpandedDummy());
        CallAfter(
            [panel]
            {
                if (panel)
                    panel->HideExpanded();
            });
    }
    wxCommandEvent command(wxEVT_MENU, event.GetId());
    command.SetEventObject(this);
    ProcessWindowEvent(command);
}

void CMainFrame::OnShowPane(wxCommandEvent& event)
{
    switch (CommandIdOf(event.GetId()))
    {
    case ID_VIEW_SATELLITE_PANE:
        ShowAndActivatePane(satellitePane);
        break;
    case ID_VIEW_TRANSPONDER_PANE:
        ShowAndActivatePane(transponderPane);
        break;
    case ID_VIEW_SERVICE_PANE:
        ShowAndActivatePane(propertiesPane);
        break;
    default:
        event.Skip();
    }
}

void CMainFrame::ShowAndActivatePane(wxWindow* pane)
{
    if (dockManager.IsCollapsed(pane))
    {
        dockManager.SlideOut(pane, true);
        return;
    }
    wxAuiPaneInfo& info = dockManager.GetPane(pane);
    if (!info.IsOk())
        return;
    // A new layout draws the whole main window at once: only for a pane
    // that was hidden.
    if (!info.IsShown())
    {
        info.Show();
        dockManager.Update();
    }
    pane->SetFocus();
}

CChildFrame* CMainFrame::ActiveDocumentWindow() const
{
    return dynamic_cast<CChildFrame*>(GetActiveChild());
}

IDocumentWindow* CMainFrame::CurrentDocumentWindow() const
{
    return ActiveDocumentWindow();
}

bool CMainFrame::StatusBarShown() const
{
    return GetStatusBar() && GetStatusBar()->IsShown();
}

void CMainFrame::SetListCountText(const wxString& text)
{
    if (GetStatusBar())
        SetStatusText(text, GetStatusBar()->GetFieldsCount() - 1);
}

void CMainFrame::FollowActiveDocumentWindow()
{
    if (ActiveDocumentWindow() != panesWindow.get())
        ShowPanesForActiveDocument();
}

void CMainFrame::ShowPanesForActiveDocument()
{
    CChildFrame* child = ActiveDocumentWindow();
    panesWindow = child;
    CQuellorin9750Doc* doc = child ? child->Document() : nullptr;
    auto show = [doc](auto* paneWindow, auto* record) {
        paneWindow->SetCurrent(doc, record);
        paneWindow->ShowRecordIfChanged();
    };
    const CCurrentRecords current = doc ? doc->Current() : CCurrentRecords();
    show(propertiesPane, current.service);
    show(satellitePane, current.satellite);
    show(transponderPane, current.transponder);
}

void CMainFrame::WindowClosing(const CQuellorin9750Doc* document)
{
    // The panes may show records of the closing document: let go of them
    // now, then show what the next active document has.
    propertiesPane->ForgetDocument(document);
    satellitePane->ForgetDocument(document);
    transponderPane->ForgetDocument(document);
    if (document && searchPane->Services() == &document->Db().services)
        searchPane->Detach();
    if (printCommands)
        printCommands->DocumentClosing(document);
    CallAfter([this] {
        ShowPanesForActiveDocument();
        UpdateTitle();
    });
}

void CMainFrame::PaneEdited(CPaneFrame& edited)
{
    // What one pane changed may show in the others (a satellite's new name
    // in the transponder pane's satellite, a transponder's new frequency in
    // the channel pane's list); they show their records again once the
    // editing pane's event is over.
    CallAfter([this, which = &edited] {
        auto refresh = [which](auto* pane) {
            if (pane != which && pane->CurrentRecord())
            {
                pane->SetRecordChanged(true);
                pane->ShowRecord();
            }
        };
        refresh(propertiesPane);
        refresh(transponderPane);
        refresh(satellitePane);
    });
}

int CMainFrame::CurrentListKind() const
{
    CChildFrame* child = ActiveDocumentWindow();
    return child ? child->ListKind() : kRadioList;
}

void CMainFrame::OnListCountText(wxCommandEvent& event)
{
    SetListCountText(event.GetString());
}

void CMainFrame::OnShowPanes(wxCommandEvent& event)
{
    ShowPanesForActiveDocument();
    switch (event.GetInt())
    {
    case kActivateServicePane:
        ShowAndActivatePane(propertiesPane);
        break;
    case kActivateTransponderPane:
        ShowAndActivatePane(transponderPane);
        break;
    case kActivateSatellitePane:
        ShowAndActivatePane(satellitePane);
        break;
    default:
        break;
    }
}

void CMainFrame::UpdateTitle()
{
    // The name as the active window's tab shows it.
    CChildFrame* child = ActiveDocumentWindow();
    const wxString app = wxTheApp->GetAppDisplayName();
    SetTitle(child ? child->GetTitle() + " - " + app : app);
}

void CMainFrame::ApplyLook(int look)
{
    wxBusyCursor wait;
    if (look < kFirstLook || look > kLastLook)
        look = kDefaultLook;
    const bool changed = look != applicationLook;
    applicationLook = look;
    if (look >= 215 && look <= 218)
        office2007Style = look;
    if (ribbon && changed)
    {
        // A new ribbon in the new drawing, on the page the user was on.
        const int page = ribbon->GetActivePage();
        dockManager.DetachPane(ribbon);
        ribbon->Destroy();
        if (CreateRibbon() && page >= 0)
            ribbon->SetActivePage(static_cast<size_t>(page));
    }
    ApplyDockingStyle(VisualStyleFor(look, office2007Style), dockManager, *this);
    Refresh();
    Settings().SetApplicationLook(look);
}

void CMainFrame::OnLook(wxCommandEvent& event)
{
    // The ribbon that sent the command is replaced: not while it is still
    // handling the click.
    const int look = event.GetId();
    CallAfter([this, look] { ApplyLook(look); });
}

void CMainFrame::OnUpdateLook(wxUpdateUIEvent& event)
{
    event.Check(event.GetId() == applicationLook);
}

void CMainFrame::OnUpdateHelp(wxUpdateUIEvent& event)
{
    // There is no help file yet.
    event.Enable(false);
}

void CMainFrame::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    if (!event.GetActive())
        return;
    // After the activation is through: a question shown inside it would
    // move the focus while the toolkit is still handing it over.
    CallAfter([this] {
        for (wxDocument* doc : GetDocumentManager()->GetDocumentsVector())
        {
            if (auto* channels = wxDynamicCast(doc, CQuellorin9750Doc))
                channels->CheckFileOnDisk();
        }
    });
}

CQuellorin9750Doc* CMainFrame::DocumentWithFile() const
{
    CChildFrame* child = ActiveDocumentWindow();
    CQuellorin9750Doc* doc = child ? child->Document() : nullptr;
    return doc && doc->GetDocumentSaved() && !doc->GetFilename().empty() ? doc : nullptr;
}

void CMainFrame::OnRestoreBackup(wxCommandEvent&)
{
    if (CQuellorin9750Doc* doc = DocumentWithFile())
        RestoreEarlierVersion(this, *GetDocumentManager(), *doc);
}

void CMainFrame::OnUpdateRestoreBackup(wxUpdateUIEvent& event)
{
    event.Enable(DocumentWithFile() != nullptr);
}

void CMainFrame::OnClose(wxCloseEvent& event)
{
    // The framework would ask document by document and close each one
    // before asking about the next, so Cancel would come too late for the
    // documents already closed.
    if (event.CanVeto() && !AskToSaveAll())
    {
        event.Veto();
        return;
    }
    event.Skip();
}

bool CMainFrame::AskToSaveAll()
{
    std::vector<std::pair<CQuellorin9750Doc*, int>> answers;
    for (wxDocument* document : m_docManager->GetDocumentsVector())
    {
        auto* doc = dynamic_cast<CQuellorin9750Doc*>(document);
        if (!doc || !doc->IsModified())
            continue;
        const int answer = doc->AskToSave();
        if (answer == wxCANCEL)
            return false;
        answers.emplace_back(doc, answer);
    }
    for (const auto& [doc, answer] : answers)
    {
        if (answer == wxYES && !doc->Save())
            return false;
    }
    // Only now: a document the user gave up stays modified while the exit
    // may still be cancelled.
    for (const auto& [doc, answer] : answers)
    {
        if (answer == wxNO)
            doc->Modify(false);
    }
    return true;
}

void CMainFrame::OnWindowList(wxCommandEvent&)
{
    CWindowListDlg dialog(this);
    dialog.ShowModal();
}

void CMainFrame::OnToggleStatusBar(wxCommandEvent&)
{
    if (wxStatusBar* bar = GetStatusBar())
    {
        bar->Show(!bar->IsShown());
        SendSizeEvent();
    }
}

void CMainFrame::OnZoomControls(wxCommandEvent&)
{
    ZoomControls();
}

void CMainFrame::ZoomControls()
{
    CChildFrame* child = ActiveDocumentWindow();
    if (!child || !child->FirstActivationDone())
        return;
    if (child->DetailsMode())
        RemoveZoomElements();
    else
        AddZoomElements();
}

void CMainFrame::AddZoomElements()
{
    wxStatusBar* bar = GetStatusBar();
    if (!bar || zoomControl)
        return;
    const int listWidth = Settings().listWidth;
    const int widths[] = {-1, kZoomTextWidth, kZoomControlWidth, kCountWidth};
    const wxString count = bar->GetStatusText(bar->GetFieldsCount() - 1);
    bar->SetFieldsCount(4, widths);
    bar->SetStatusText(ResourceString(IDS_STATUS_READY), 0);
    bar->SetStatusText(wxString::Format("%i%%", listWidth), 1);
    bar->SetStatusText(count, 3);
    zoomControl = new CZoomControl(bar, WindowIdOf(ID_ZOOM_SLIDER), std::clamp(listWidth, 50, 250), 50, 250);
    PlaceZoomElements();
}

wxSlider* CMainFrame::ZoomSlider() const
{
    return zoomControl ? zoomControl->Slider() : nullptr;
}

void CMainFrame::RemoveZoomElements()
{
    wxStatusBar* bar = GetStatusBar();
    if (!bar || !zoomControl)
        return;
    Settings().listWidth = zoomControl->Slider()->GetValue();
    zoomControl->Destroy();
    zoomControl = nullptr;
    const wxString count = bar->GetStatusText(bar->GetFieldsCount() - 1);
    const int widths[] = {-1, kCountWidth};
    bar->SetFieldsCount(2, widths);
    bar->SetStatusText(count, 1);
}

void CMainFrame::PlaceZoomElements()
{
    wxStatusBar* bar = GetStatusBar();
    wxRect field;
    if (zoomControl && bar && bar->GetFieldRect(2, field))
    {
        // The slider wants more height than a status bar field has; it
        // stands centred on the field.
        const int height = zoomControl->GetBestSize().y;
        zoomControl->SetSize(field.x, field.y + (field.height - height) / 2, field.width, height);
        zoomControl->Layout();
    }
}

void CMainFrame::OnStatusBarSize(wxSizeEvent& event)
{
    event.Skip();
    PlaceZoomElements();
}

void CMainFrame::OnZoomSlider(wxCommandEvent& event)
{
    const int position = event.GetInt();
    if (GetStatusBar() && zoomControl)
        SetStatusText(wxString::Format("%d%%", position), 1);
    CChildFrame* child = ActiveDocumentWindow();
    if (child && child->ListView() && child->ListView()->ViewMode() == ID_VIEW_LIST)
        child->ListView()->SetListColumnWidth(position);
}
