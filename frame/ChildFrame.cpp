// A document window: the satellite tree on the left, the channel list on
// the right, and the switches both of them read.
#include "frame/ChildFrame.h"

#include "channellist/ChannelClipboard.h"
#include "channellist/Quellorin9750View.h"
#include "channellist/SortListCtrl.h"
#include "document/DocumentHints.h"
#include "document/Quellorin9750Doc.h"
#include "document/Settings.h"
#include "frame/MainFrame.h"
#include "languages/Resources.h"
#include "languages/WindowIds.h"
#include "panes/ChannelSucheDlg.h"
#include "statistics/StatistikDlg.h"
#include "tree/LeftView.h"

#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/wupdlock.h>

wxDEFINE_EVENT(UM_ZOOM_CONTROLS, wxCommandEvent);

CChildFrame::CChildFrame(CQuellorin9750Doc* doc, CLeftView* tree, wxAuiMDIParentFrame* parent)
    : CChildFrameBase(doc, tree, parent, wxID_ANY, doc->GetUserReadableName()), treeView(tree), document(doc)
{
    // The switch starts from the stored setting and is written back by OnSatellitesInUse.
    satellitesInUseOnly = Settings().satelliteOnlyActive != 0;

    splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxSP_LIVE_UPDATE | wxSP_3DSASH);
    // Neither view can be dragged smaller than 40 pixels.
    splitter->SetMinimumPaneSize(40);
    wxWindow* treeWindow = tree->CreateTree(splitter);
    listView = new CQuellorin9750View;
    wxWindow* listWindow = listView->CreateList(doc, this, splitter);
    // The tree gets 270 pixels and the list the rest.
    splitter->SplitVertically(treeWindow, listWindow, 270);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(splitter, 1, wxEXPAND);
    SetSizer(sizer);

    clipboard = std::make_unique<CChannelClipboard>(*this);

    // The list's commands reach its view whichever of the two views has the
    // focus (bound first, so asked after the window's own commands).
    auto toList = [this](wxCommandEvent& event) {
        // Skip is set only when the list did not handle the event, so the event then goes on to
        // the frame's other handlers.
        event.Skip(!listView || !listView->ProcessEventLocally(event));
    };
    Bind(wxEVT_MENU, toList);
    Bind(wxEVT_UPDATE_UI, toList);
    Bind(wxEVT_ACTIVATE, &CChildFrame::OnActivate, this);
    // Every update handler here also enables its command: a ribbon button
    // keeps the disabled state the main frame gave it while no document
    // window was open until an update enables it again.
    for (int command : {ID_VIEW_SMALL_ICONS, ID_VIEW_LARGE_ICONS, ID_VIEW_LIST, ID_VIEW_DETAILS, ID_VIEW_LINE_UP,
                        ID_VIEW_BY_NAME})
    {
        // Bound on window ids; the handlers turn them back into command ids with CommandIdOf.
        Bind(wxEVT_MENU, &CChildFrame::OnViewMode, this, WindowIdOf(command));
        Bind(wxEVT_UPDATE_UI, &CChildFrame::OnUpdateViewMode, this, WindowIdOf(command));
    }
    Bind(wxEVT_MENU, &CChildFrame::OnListOrDetails, this, WindowIdOf(ID_VIEW_LIST_OR_DETAILS));
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        CStatistikDlg dialog;
        // No dialog is shown when there is no document or when Create fails.
        if (document && dialog.Create(this, document->Db().StatisticsFigures()))
            dialog.ShowModal();
    }, WindowIdOf(ID_STATISTICS));
    for (int command : {ID_VIEW_TELEVISION, ID_VIEW_RADIO})
    {
        Bind(wxEVT_MENU, &CChildFrame::OnListKind, this, WindowIdOf(command));
        Bind(wxEVT_UPDATE_UI, &CChildFrame::OnUpdateListKind, this, WindowIdOf(command));
    }
    Bind(wxEVT_MENU, &CChildFrame::OnSatellitesInUse, this, WindowIdOf(ID_VIEW_SATELLITES_IN_USE));
    Bind(wxEVT_UPDATE_UI, &CChildFrame::OnUpdateSatellitesInUse, this, WindowIdOf(ID_VIEW_SATELLITES_IN_USE));
    Bind(wxEVT_MENU, &CChildFrame::OnAutomaticRenumbering, this, WindowIdOf(ID_VIEW_AUTO_RENUMBER));
    Bind(wxEVT_UPDATE_UI, &CChildFrame::OnUpdateAutomaticRenumbering, this, WindowIdOf(ID_VIEW_AUTO_RENUMBER));
    Bind(wxEVT_MENU, &CChildFrame::OnRenumber, this, WindowIdOf(ID_RENUMBER));
    Bind(wxEVT_MENU, &CChildFrame::OnSelectAll, this, WindowIdOf(ID_EDIT_SELECT_ALL));
    Bind(wxEVT_MENU, &CChildFrame::OnChannelSearch, this, WindowIdOf(ID_CHANNEL_SEARCH));
    Bind(wxEVT_MENU, &CChildFrame::OnChannelSearch, this, WindowIdOf(ID_CHANNEL_SEARCH_FIND));
    for (int command : {ID_VIEW_LIST_OR_DETAILS, ID_RENUMBER, ID_EDIT_SELECT_ALL, ID_CHANNEL_SEARCH, ID_CHANNEL_SEARCH_FIND})
        Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(listView != nullptr); }, WindowIdOf(command));
}

CChildFrame::~CChildFrame()
{
    // Nothing may keep showing records of a document that goes. The zoom
    // controls follow the next active window; the slider's position is
    // kept in the settings first.
    if (CMainFrame* frame = Main())
    {
        frame->WindowClosing(document);
        frame->RemoveZoomElements();
        // Deferred so that the zoom controls are built for the window that is active once this one
        // has gone.
        frame->CallAfter([frame] { frame->ZoomControls(); });
    }
    // The list view goes with the window; when the tree view has gone
    // already, so does the document.
    delete listView;
}

bool CChildFrame::Destroy()
{
    // The main frame is told as soon as destruction is asked for, since the toolkit destroys the
    // window later; the destructor tells it again.
    if (CMainFrame* frame = Main())
        frame->WindowClosing(document);
    return CChildFrameBase::Destroy();
}

CMainFrame* CChildFrame::Main() const
{
    // Null when the parent is not the main frame; every caller checks for that.
    return dynamic_cast<CMainFrame*>(GetMDIParentFrame());
}

CQuellorin9750Doc* CChildFrame::Document() const
{
    return document;
}

void CChildFrame::ChannelListGone(const IChannelList* list)
{
    // Cleared when the list goes first, so the handlers here, which test listView, skip it.
    if (list == listView)
        listView = nullptr;
}

ISatelliteTree* CChildFrame::SatelliteTree() const
{
    return treeView;
}

IChannelList* CChildFrame::ChannelList() const
{
    return listView;
}

void CChildFrame::AttachSearchPane()
{
    CQuellorin9750Doc* doc = Document();
    // The search pane is tied to this document's database and to the list kind now shown.
    if (CMainFrame* frame = Main(); frame && doc)
        frame->SearchPane().Attach(&doc->Db(), ListKind());
}

void CChildFrame::SendZoomControls()
{
    if (CMainFrame* frame = Main())
    {
        wxCommandEvent event(UM_ZOOM_CONTROLS);
        // ProcessEvent handles the event at once, within this call.
        frame->GetEventHandler()->ProcessEvent(event);
    }
}

void CChildFrame::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    if (event.GetActive())
        OnFocusGained();
}

void CChildFrame::OnFocusGained()
{
    CQuellorin9750Doc* doc = Document();
    if (!doc)
        return;
    AttachSearchPane();
    CMainFrame* frame = Main();
    if (frame)
    {
        frame->UpdateTitle();
        // Opened, created or chosen: the panes show this document's records
        // at once, so that no pane edits a document no longer shown.
        if (frame->ActiveDocumentWindow() == this)
            frame->FollowActiveDocumentWindow();
    }
    // The first activation stops here, after the title and panes have followed.
    if (!firstActivationDone)
    {
        firstActivationDone = true;
        return;
    }
    if (listView)
        listView->ShowRowCount();
    // Panes and zoom controls are switched only when more than one document is open; with a single
    // one they already belong to it.
    if (frame && doc->GetDocumentManager()->GetDocumentsVector().size() > 1)
    {
        frame->ShowPanesForActiveDocument();
        frame->RemoveZoomElements();
        SendZoomControls();
    }
}

void CChildFrame::SetTitle(const wxString& title)
{
    CChildFrameBase::SetTitle(title);
    CMainFrame* frame = MainFrame();
    if (frame && frame->ActiveDocumentWindow() == this)
        frame->UpdateTitle();
}

void CChildFrame::OnViewMode(wxCommandEvent& event)
{
    const int command = CommandIdOf(event.GetId());
    if (!listView)
        return;
    // Line-up and by-name change no view mode; they only refresh the search results.
    if (command == ID_VIEW_LINE_UP)
    {
        listView->LineUp();
        if (CMainFrame* frame = Main())
            frame->SearchPane().RefreshSearch();
        return;
    }
    if (command == ID_VIEW_BY_NAME)
    {
        if (CMainFrame* frame = Main())
            frame->SearchPane().RefreshSearch();
        return;
    }
    ChangeViewMode(command);
}

void CChildFrame::ChangeViewMode(int command)
{
    CQuellorin9750Doc* doc = Document();
    {
        // The list control itself may be replaced: hold its parent still.
        wxWindowUpdateLocker noDrawing(listView->List()->GetParent());
        const std::vector<const CServiceData*> selected = listView->SelectedServices();
        listView->SetViewMode(command);
        // Only list and details set detailsMode; the icon modes leave it as it was.
        if (command == ID_VIEW_LIST)
            detailsMode = false;
        else if (command == ID_VIEW_DETAILS)
            detailsMode = true;
        // The renumbering is an edit step of its own; the list is then refilled, and the selection
        // is restored from the services kept above.
        doc->Edit(ResourceString(IDS_STEP_RENUMBER), [](CChannelDatabase& db) { db.services.RenumberServices(); });
        doc->SendHint(kHintRefillList);
        listView->SelectServices(selected);
    }
    // Centred once the update lock has been released.
    listView->CenterSelection();
    CMainFrame* frame = Main();
    if (frame)
    {
        frame->RemoveZoomElements();
        SendZoomControls();
        frame->SearchPane().RefreshSearch();
    }
}

void CChildFrame::OnUpdateViewMode(wxUpdateUIEvent& event)
{
    if (!listView)
    {
        event.Enable(false);
        return;
    }
    const int command = CommandIdOf(event.GetId());
    const int mode = listView->ViewMode();
    switch (command)
    {
    case ID_VIEW_LINE_UP:
        event.Enable(mode == ID_VIEW_SMALL_ICONS || mode == ID_VIEW_LARGE_ICONS);
        break;
    case ID_VIEW_BY_NAME:
        event.Enable(true);
        break;
    default:
        event.Enable(true);
        event.Check(mode == command);
        break;
    }
}

void CChildFrame::OnListOrDetails(wxCommandEvent&)
{
    // Any mode other than list switches to details.
    if (listView)
        ChangeViewMode(listView->ViewMode() == ID_VIEW_LIST ? ID_VIEW_DETAILS : ID_VIEW_LIST);
}

void CChildFrame::OnListKind(wxCommandEvent& event)
{
    televisionShown = CommandIdOf(event.GetId()) == ID_VIEW_TELEVISION;
    KindChanged();
}

void CChildFrame::KindChanged()
{
    CQuellorin9750Doc* doc = Document();
    // The refill shows the newly chosen kind, and the search pane is attached to that kind.
    doc->SendHint(kHintRefillList);
    AttachSearchPane();
    // Enables the tree again.
    if (treeView && treeView->Tree())
        treeView->Tree()->Enable();
}

void CChildFrame::OnUpdateListKind(wxUpdateUIEvent& event)
{
    event.Enable(true);
    event.Check((CommandIdOf(event.GetId()) == ID_VIEW_TELEVISION) == televisionShown);
}

void CChildFrame::OnSatellitesInUse(wxCommandEvent&)
{
    satellitesInUseOnly = !satellitesInUseOnly;
    // Written back so that new document windows start with the same switch.
    Settings().satelliteOnlyActive = satellitesInUseOnly ? 1 : 0;
    // The satellites' activity is kept current by every edit.
    if (treeView && treeView->Tree())
    {
        // The tree is rebuilt with the new filter, and the satellites root is opened and selected,
        // which refills the list.
        treeView->Rebuild();
        treeView->Tree()->Expand(treeView->SatellitesRoot());
        treeView->Tree()->SelectItem(treeView->SatellitesRoot());
        treeView->RefillList();
    }
}

void CChildFrame::OnUpdateSatellitesInUse(wxUpdateUIEvent& event)
{
    event.Enable(true);
    event.Check(satellitesInUseOnly);
}

void CChildFrame::OnAutomaticRenumbering(wxCommandEvent&)
{
    // This only toggles the flag; this file reads it nowhere else.
    automaticRenumbering = !automaticRenumbering;
}

void CChildFrame::OnUpdateAutomaticRenumbering(wxUpdateUIEvent& event)
{
    event.Enable(true);
    event.Check(automaticRenumbering);
}

void CChildFrame::OnRenumber(wxCommandEvent&)
{
    if (listView)
        listView->Renumber(true);
}

void CChildFrame::OnSelectAll(wxCommandEvent&)
{
    if (listView)
        listView->SelectAll();
}

void CChildFrame::OnChannelSearch(wxCommandEvent&)
{
    CMainFrame* frame = Main();
    if (!frame)
        return;
    // The pane is shown before it is attached, so it opens on this document.
    frame->ShowAndActivatePane(&frame->SearchPane());
    AttachSearchPane();
}
