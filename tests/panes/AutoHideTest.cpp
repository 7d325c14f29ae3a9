// Auto-hide of the docking panes: pinning collapses a docked pane to a tab
// on its edge, the tab slides it out, pinning again docks it, and the
// layout with its collapsed panes is there again after a restart.
#include "AppFixture.h"

#include "frame/AutoHide.h"
#include "frame/ChildFrame.h"
#include "frame/MainFrame.h"
#include "languages/ResourceIds.h"
#include "languages/Resources.h"
#include "panes/ChannelSucheDlg.h"
#include "panes/PropertiesWnd.h"
#include "panes/SatelliteWnd.h"
#include "panes/TransponderWnd.h"

#include <wx/uiaction.h>

namespace
{
using AutoHide = AppFixture;

// The pin button of a docked pane, as the docking sends it.
void ClickPin(AppFixture& f, wxWindow* pane)
{
    wxAuiManagerEvent event(wxEVT_AUI_PANE_BUTTON);
    event.SetManager(&MainFrame()->DockManager());
    event.SetPane(&MainFrame()->DockManager().GetPane(pane));
    event.SetButton(wxAUI_BUTTON_PIN);
    MainFrame()->GetEventHandler()->ProcessEvent(event);
    f.Flush();
}

TEST_F(AutoHide, PinCollapsesToATabThatSlidesThePaneOutAndPinningAgainDocksIt)
{
    ASSERT_TRUE(Start());
    NewDocument();
    CDockingManager& docking = MainFrame()->DockManager();
    wxWindow* pane = &MainFrame()->PropertiesPane();
    const wxRect docked = pane->GetScreenRect();

    ClickPin(*this, pane);
    ASSERT_TRUE(docking.IsCollapsed(pane));
    EXPECT_EQ(docking.EdgeOf(pane), wxAUI_DOCK_RIGHT);
    EXPECT_FALSE(docking.GetPane(pane).IsOk()) << "no longer docked";
    EXPECT_FALSE(pane->IsShownOnScreen());
    CAutoHideBar* bar = docking.Bar(wxAUI_DOCK_RIGHT);
    ASSERT_TRUE(bar->IsShownOnScreen());
    EXPECT_EQ(bar->Panes(), std::vector<wxWindow*>{pane});
    EXPECT_FALSE(docking.Bar(wxAUI_DOCK_LEFT)->IsShownOnScreen());
    // With the other two collapsed as well, the documents reach the bar.
    ClickPin(*this, &MainFrame()->TransponderPane());
    ClickPin(*this, &MainFrame()->SatellitePane());
    EXPECT_EQ(bar->Panes().size(), 3u);
    EXPECT_FALSE(bar->TabRect(pane).Intersects(bar->TabRect(&MainFrame()->SatellitePane())));

    // The pane command slides it out over the documents, beside its tab.
    Command(ID_VIEW_SERVICE_PANE);
    docking.FinishSliding();
    Flush();
    EXPECT_TRUE(docking.IsSlidOut(pane));
    EXPECT_TRUE(pane->IsShownOnScreen());
    const wxRect out = pane->GetParent()->GetScreenRect();
    EXPECT_NEAR(out.GetRight() + 1, bar->GetScreenRect().GetLeft(), 2) << "beside its tab";
    const wxRect documents = MainFrame()->GetClientWindow()->GetScreenRect();
    EXPECT_TRUE(out.Intersects(documents)) << "over the document area";
    EXPECT_GE(out.width, docked.width - 2);

    // Pointer and focus elsewhere: it slides back.
    MainFrame()->ActiveDocumentWindow()->SetFocus();
    wxUIActionSimulator().MouseMove(MainFrame()->ActiveDocumentWindow()->GetScreenRect().GetTopLeft() + wxPoint(20, 20));
    for (int i = 0; i < 100 && docking.IsSlidOut(pane); ++i)
    {
        Flush();
        wxMilliSleep(10);
    }
    docking.FinishSliding();
    EXPECT_FALSE(docking.IsSlidOut(pane));
    EXPECT_FALSE(pane->IsShownOnScreen());

    docking.Restore(pane);
    Flush();
    EXPECT_FALSE(docking.IsCollapsed(pane));
    ASSERT_TRUE(docking.GetPane(pane).IsOk());
    EXPECT_EQ(docking.GetPane(pane).dock_direction, wxAUI_DOCK_RIGHT);
    EXPECT_TRUE(pane->IsShownOnScreen());
    EXPECT_EQ(pane->GetParent(), MainFrame());
    EXPECT_EQ(bar->Panes().size(), 2u);
    docking.Restore(&MainFrame()->TransponderPane());
    docking.Restore(&MainFrame()->SatellitePane());
    Flush();
    EXPECT_FALSE(bar->IsShownOnScreen()) << "no tabs, no bar";
}

TEST_F(AutoHide, CollapsedPanesStayCollapsedAfterARestart)
{
    ASSERT_TRUE(Start());
    CDockingManager& docking = MainFrame()->DockManager();
    docking.GetPane(&MainFrame()->SearchPane()).Hide();
    docking.Update();
    docking.Collapse(&MainFrame()->SatellitePane());
    ASSERT_TRUE(docking.IsCollapsed(&MainFrame()->SatellitePane()));
    Stop();

    ASSERT_TRUE(Start());
    CDockingManager& again = MainFrame()->DockManager();
    EXPECT_TRUE(again.IsCollapsed(&MainFrame()->SatellitePane()));
    EXPECT_EQ(again.EdgeOf(&MainFrame()->SatellitePane()), wxAUI_DOCK_RIGHT);
    EXPECT_FALSE(again.GetPane(&MainFrame()->SearchPane()).IsShown()) << "the other positions are kept too";
    EXPECT_TRUE(again.GetPane(&MainFrame()->PropertiesPane()).IsShown());
    // Captions come from the running language, not from the stored layout.
    EXPECT_EQ(again.GetPane(&MainFrame()->PropertiesPane()).caption, ResourceString(IDS_SERVICE_PANE_TITLE));

    // Pinned again, it docks where it was before it collapsed.
    again.Restore(&MainFrame()->SatellitePane());
    Flush();
    EXPECT_EQ(again.GetPane(&MainFrame()->SatellitePane()).dock_direction, wxAUI_DOCK_RIGHT);
    EXPECT_TRUE(MainFrame()->SatellitePane().IsShownOnScreen());
}
} // namespace

namespace
{
TEST_F(AutoHide, EveryEdgeHasItsBarAndItsPanesSlideOutBesideIt)
{
    ASSERT_TRUE(Start());
    NewDocument();
    CDockingManager& docking = MainFrame()->DockManager();
    wxWindow* pane = &MainFrame()->SatellitePane();
    for (int edge : {wxAUI_DOCK_TOP, wxAUI_DOCK_RIGHT, wxAUI_DOCK_BOTTOM, wxAUI_DOCK_LEFT})
    {
        SCOPED_TRACE(edge);
        docking.GetPane(pane).Direction(edge).Layer(0).Row(1).Position(0).BestSize(220, 180);
        docking.Update();
        docking.Collapse(pane);
        Flush();
        ASSERT_EQ(docking.EdgeOf(pane), edge);
        CAutoHideBar* bar = docking.Bar(edge);
        ASSERT_TRUE(bar->IsShownOnScreen());
        docking.SlideOut(pane, false);
        docking.FinishSliding();
        Flush();
        const wxRect out = pane->GetParent()->GetScreenRect();
        const wxRect beside = bar->GetScreenRect();
        switch (edge)
        {
        case wxAUI_DOCK_TOP:
            EXPECT_NEAR(out.GetTop(), beside.GetBottom() + 1, 2);
            break;
        case wxAUI_DOCK_BOTTOM:
            EXPECT_NEAR(out.GetBottom() + 1, beside.GetTop(), 2);
            break;
        case wxAUI_DOCK_LEFT:
            EXPECT_NEAR(out.GetLeft(), beside.GetRight() + 1, 2);
            break;
        default:
            EXPECT_NEAR(out.GetRight() + 1, beside.GetLeft(), 2);
            break;
        }
        docking.Restore(pane);
        Flush();
        EXPECT_EQ(docking.GetPane(pane).dock_direction, edge);
        EXPECT_FALSE(bar->IsShownOnScreen());
    }
}
} // namespace
