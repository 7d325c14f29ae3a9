// A document window: the satellite tree on the left, the channel list on
// the right, and the switches both of them read.
#include "frame/ChildFrame.h"

#include "channellist/Quellorin9750View.h"
#include "document/Quellorin9750App.h"
#include "document/Quellorin9750Doc.h"
#include "frame/MainFrame.h"
#include "tree/LeftView.h"

#include <wx/sizer.h>
#include <wx/splitter.h>

CChildFrame::CChildFrame(CQuellorin9750Doc* doc, CLeftView* tree, wxAuiMDIParentFrame* parent)
    : CChildFrameBase(doc, tree, parent, wxID_ANY, doc->GetUserReadableName()), treeView(tree)
{
    satellitesInUseOnly = wxGetApp().settings.satelliteOnlyActive != 0;

    splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxSP_LIVE_UPDATE | wxSP_3DSASH);
    splitter->SetMinimumPaneSize(40);
    wxWindow* treeWindow = tree->CreateTree(splitter);
    listView = new CQuellorin9750View;
    wxWindow* listWindow = listView->CreateList(doc, this, splitter);
    splitter->SplitVertically(treeWindow, listWindow, 270);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(splitter, 1, wxEXPAND);
    SetSizer(sizer);

    Bind(wxEVT_ACTIVATE, &CChildFrame::OnActivate, this);
}

CChildFrame::~CChildFrame()
{
    DestroyListView();
}

CQuellorin9750Doc* CChildFrame::Document() const
{
    return static_cast<CQuellorin9750Doc*>(GetDocument());
}

void CChildFrame::DestroyListView()
{
    delete listView;
    listView = nullptr;
}

void CChildFrame::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    if (!event.GetActive())
        return;
    if (CQuellorin9750Doc* doc = Document())
        doc->AttachSearchPane();
    if (CMainFrame* frame = MainFrame())
        frame->UpdateTitle();
    firstActivationDone = true;
}
