// A document window: the satellite tree on the left, the channel list on
// the right, and the switches both of them read.
#pragma once

#include "document/DocumentWindow.h"

#include <wx/aui/aui.h>
#include <wx/docmdi.h>
#include <wx/docview.h>

#include <memory>

class CChannelClipboard;
class CLeftView;
class CMainFrame;
class CQuellorin9750Doc;
class CQuellorin9750View;
class wxSplitterWindow;

// Sent to the main frame when the zoom controls may have to follow the
// active window's list mode: after a view mode change, when a window gains
// the focus while several documents are open, and when a window goes.
wxDECLARE_EVENT(UM_ZOOM_CONTROLS, wxCommandEvent);

using CChildFrameBase = wxDocChildFrameAny<wxAuiMDIChildFrame, wxAuiMDIParentFrame>;

class CChildFrame : public CChildFrameBase, public IDocumentWindow
{
public:
    // Creates the window with its splitter; the tree view is the window's
    // own view, the list view is made here.
    CChildFrame(CQuellorin9750Doc* doc, CLeftView* treeView, wxAuiMDIParentFrame* parent);
    ~CChildFrame() override;

    CQuellorin9750Doc* Document() const override;
    CLeftView* TreeView() const { return treeView; }
    CQuellorin9750View* ListView() const { return listView; }
    wxSplitterWindow* Splitter() const { return splitter; }
    ISatelliteTree* SatelliteTree() const override;
    IChannelList* ChannelList() const override;
    void ChannelListGone(const IChannelList* list) override;
    wxWindow& Window() override { return *this; }

    // 1 while the list shows television, 0 for radio.
    int ListKind() const override { return televisionShown ? 1 : 0; }
    bool AutomaticRenumbering() const override { return automaticRenumbering; }
    bool SatellitesInUseOnly() const override { return satellitesInUseOnly; }
    // The last choice between list mode (false) and details mode (true).
    bool DetailsMode() const override { return detailsMode; }
    bool FirstActivationDone() const { return firstActivationDone; }

    // The window gained the focus (or became the active tab).
    void OnFocusGained();
    // Points the main frame's channel search pane at this document and
    // this window's list kind.
    void AttachSearchPane();
    // The tab shows the document's name; the main frame's title follows it.
    void SetTitle(const wxString& title) override;
    // The document's views name their frame with SetLabel. GTK's frames pass
    // it on to SetTitle, Windows' would only rename the hidden window: the
    // tab and the main window's title kept "unnamed" after a Save As.
    void SetLabel(const wxString& label) override { SetTitle(label); }
    // The window leaves its tab before it is deleted; the panes let go of
    // its document first, before the next window takes the focus.
    bool Destroy() override;

private:
    void OnViewMode(wxCommandEvent& event);
    void OnUpdateViewMode(wxUpdateUIEvent& event);
    void OnListOrDetails(wxCommandEvent& event);
    void OnListKind(wxCommandEvent& event);
    void OnUpdateListKind(wxUpdateUIEvent& event);
    void OnSatellitesInUse(wxCommandEvent& event);
    void OnUpdateSatellitesInUse(wxUpdateUIEvent& event);
    void OnAutomaticRenumbering(wxCommandEvent& event);
    void OnUpdateAutomaticRenumbering(wxUpdateUIEvent& event);
    void OnRenumber(wxCommandEvent& event);
    void OnSelectAll(wxCommandEvent& event);
    void OnChannelSearch(wxCommandEvent& event);
    void OnActivate(wxActivateEvent& event);
    void ChangeViewMode(int commandId);
    void KindChanged();
    void SendZoomControls();
    CMainFrame* Main() const;

    wxSplitterWindow* splitter = nullptr;
    // Copy, cut and paste of the list's channels.
    std::unique_ptr<CChannelClipboard> clipboard;
    CLeftView* treeView = nullptr;
    CQuellorin9750View* listView = nullptr;
    // The window's document, for as long as the window lives.
    CQuellorin9750Doc* document = nullptr;

    // Radio is shown whenever television is not.
    bool televisionShown = true;
    bool automaticRenumbering = true;
    bool firstActivationDone = false;
    bool detailsMode = true;
    bool satellitesInUseOnly = true;
};
