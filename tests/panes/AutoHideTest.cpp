// Auto-hide of the docking panes: pinning collapses a docked pane to a tab
// on its edge, the tab slides it out, pinning again docks it, and the
// layout with its collapsed panes is there again after a restart.
#include "AppFixture.h"

#include "frame/AutoHide.h"
#include "frame/ChildFrame.h"
#include "frame/ColouredTabArt.h"
#include "frame/MainFrame.h"
#include "languages/ResourceIds.h"
#include "languages/Resources.h"
#include "panes/ChannelSucheDlg.h"
#include "panes/PropertiesWnd.h"
#include "panes/SatelliteWnd.h"
#include "panes/TransponderWnd.h"

#include <wx/aui/tabart.h>
#include <wx/propgrid/propgrid.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <set>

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

// The test walks one pane through its whole cycle: docked, collapsed to a tab on the right edge,
// slid out by its menu command, slid back once pointer and focus have left, and docked again by
// Restore.
TEST_F(AutoHide, PinCollapsesToATabThatSlidesThePaneOutAndPinningAgainDocksIt)
{
    ASSERT_TRUE(Start());
    NewDocument();
    CDockingManager& docking = MainFrame()->DockManager();
    wxWindow* pane = &MainFrame()->PropertiesPane();
    // Recorded while still docked, so that the slid-out window can later be checked to be at least
    // this wide, with two pixels of slack.
    const wxRect docked = pane->GetScreenRect();

    ClickPin(*this, pane);
    ASSERT_TRUE(docking.IsCollapsed(pane));
    EXPECT_EQ(docking.EdgeOf(pane), wxAUI_DOCK_RIGHT);
    // Collapsing takes the pane out of the dock layout altogether: its pane info stops being
    // valid, which is more than merely hidden.
    EXPECT_FALSE(docking.GetPane(pane).IsOk()) << "no longer docked";
    EXPECT_FALSE(pane->IsShownOnScreen());
    // Bars exist for every edge, but a bar is shown only while it holds a tab; the left bar, with
    // none, stays hidden.
    CAutoHideBar* bar = docking.Bar(wxAUI_DOCK_RIGHT);
    ASSERT_TRUE(bar->IsShownOnScreen());
    EXPECT_EQ(bar->Panes(), std::vector<wxWindow*>{pane});
    EXPECT_FALSE(docking.Bar(wxAUI_DOCK_LEFT)->IsShownOnScreen());
    // With the other two collapsed as well, the documents reach the bar.
    ClickPin(*this, &MainFrame()->TransponderPane());
    ClickPin(*this, &MainFrame()->SatellitePane());
    EXPECT_EQ(bar->Panes().size(), 3u);
    // The first and third tabs on the same bar are compared, so adding tabs must place each after
    // the ones already there.
    EXPECT_FALSE(bar->TabRect(pane).Intersects(bar->TabRect(&MainFrame()->SatellitePane())));

    // The pane command slides it out over the documents, beside its tab.
    docking.HoldSlidOut(true);
    Command(ID_VIEW_SERVICE_PANE);
    docking.FinishSliding();
    Flush();
    EXPECT_TRUE(docking.IsSlidOut(pane));
    EXPECT_TRUE(pane->IsShownOnScreen());
    // The pane is measured through its parent, the window that carries it while slid out; after
    // Restore the parent is the main frame again.
    const wxRect out = pane->GetParent()->GetScreenRect();
    // The window's right edge plus one must meet the bar's left edge within two pixels: for a bar
    // starting at x=1000, the right edge may lie between 997 and 1001.
    EXPECT_NEAR(out.GetRight() + 1, bar->GetScreenRect().GetLeft(), 2) << "beside its tab";
    const wxRect documents = MainFrame()->GetClientWindow()->GetScreenRect();
    EXPECT_TRUE(out.Intersects(documents)) << "over the document area";
    EXPECT_GE(out.width, docked.width - 2);

    // It goes back once neither the pointer nor the focus is on it or its tab.
    const wxPoint inside = out.GetPosition() + wxPoint(30, 30);
    const wxPoint onTab = bar->ClientToScreen(bar->TabRect(pane).GetPosition() + wxPoint(3, 3));
    const wxPoint elsewhere =
        MainFrame()->GetClientWindow()->GetScreenRect().GetPosition() + wxPoint(20, 20);
    wxWindow* list = MainFrame()->ActiveDocumentWindow();
    // PointerAndFocusLeft takes a pointer position and the focused window, and it stays false
    // while either of them is still on the pane or on its tab.
    EXPECT_FALSE(docking.PointerAndFocusLeft(pane, inside, list));
    EXPECT_FALSE(docking.PointerAndFocusLeft(pane, onTab, list));
    // The pointer is away, but the focus sits in the pane's property grid, so the pane must stay
    // out.
    EXPECT_FALSE(
        docking.PointerAndFocusLeft(pane, elsewhere, MainFrame()->PropertiesPane().PropertyGrid()));
    // Only with the pointer elsewhere and the focus on the document list, or on no window at all,
    // may the pane go back.
    EXPECT_TRUE(docking.PointerAndFocusLeft(pane, elsewhere, list));
    EXPECT_TRUE(docking.PointerAndFocusLeft(pane, elsewhere, nullptr));
    // The hold is released first; otherwise SlideIn would find the pane held out.
    docking.HoldSlidOut(false);
    docking.SlideIn(pane);
    docking.FinishSliding();
    EXPECT_FALSE(docking.IsSlidOut(pane));
    EXPECT_FALSE(pane->IsShownOnScreen());

    // Restore docks the pane on the edge it collapsed from, and only its own tab leaves the bar;
    // the other two remain.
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
    // The bar hides only when its last tab has gone.
    EXPECT_FALSE(bar->IsShownOnScreen()) << "no tabs, no bar";
}

TEST_F(AutoHide, CollapsedPanesStayCollapsedAfterARestart)
{
    ASSERT_TRUE(Start());
    CDockingManager& docking = MainFrame()->DockManager();
    // A hidden pane is part of the layout as well, so the restart below shows whether more than
    // the collapsed state is stored.
    docking.GetPane(&MainFrame()->SearchPane()).Hide();
    docking.Update();
    docking.Collapse(&MainFrame()->SatellitePane());
    ASSERT_TRUE(docking.IsCollapsed(&MainFrame()->SatellitePane()));
    // Stop is expected to save the layout that the next Start reads back.
    Stop();

    ASSERT_TRUE(Start());
    // After the restart the frame and its docking manager are new objects, so the manager is
    // fetched again instead of using the old reference.
    CDockingManager& again = MainFrame()->DockManager();
    EXPECT_TRUE(again.IsCollapsed(&MainFrame()->SatellitePane()));
    EXPECT_EQ(again.EdgeOf(&MainFrame()->SatellitePane()), wxAUI_DOCK_RIGHT);
    EXPECT_FALSE(again.GetPane(&MainFrame()->SearchPane()).IsShown())
        << "the other positions are kept too";
    EXPECT_TRUE(again.GetPane(&MainFrame()->PropertiesPane()).IsShown());
    // Captions come from the running language, not from the stored layout.
    EXPECT_EQ(again.GetPane(&MainFrame()->PropertiesPane()).caption,
              ResourceString(IDS_SERVICE_PANE_TITLE));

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
        // The pane info is moved to this edge, and Update applies it before Collapse, so the
        // collapse records this edge as the pane's own.
        docking.GetPane(pane).Direction(edge).Layer(0).Row(1).Position(0).BestSize(220, 180);
        docking.Update();
        docking.Collapse(pane);
        Flush();
        ASSERT_EQ(docking.EdgeOf(pane), edge);
        CAutoHideBar* bar = docking.Bar(edge);
        ASSERT_TRUE(bar->IsShownOnScreen());
        docking.HoldSlidOut(true);
        // The pane is slid out by a direct call rather than through the menu command, so that any
        // edge can be tested.
        docking.SlideOut(pane, false);
        docking.FinishSliding();
        Flush();
        const wxRect out = pane->GetParent()->GetScreenRect();
        const wxRect beside = bar->GetScreenRect();
        // For each edge, the side of the slid-out window that faces the bar must touch the bar's
        // opposite side; the right edge is the default case.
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
        // After each Restore this edge's bar hides again, so each pass of the loop starts with no
        // collapsed pane.
        EXPECT_FALSE(bar->IsShownOnScreen());
    }
}
} // namespace

namespace
{
using PaneLooks = AppFixture;

TEST_F(PaneLooks, PanesShowTheirIconsDockedAndFloatingAndDocumentTabsTheirOwnColours)
{
    ASSERT_TRUE(Start());
    CDockingManager& docking = MainFrame()->DockManager();
    // Each of the four panes must carry an icon in its docking pane info.
    for (wxWindow* pane : {static_cast<wxWindow*>(&MainFrame()->PropertiesPane()),
                           static_cast<wxWindow*>(&MainFrame()->TransponderPane()),
                           static_cast<wxWindow*>(&MainFrame()->SatellitePane()),
                           static_cast<wxWindow*>(&MainFrame()->SearchPane())})
        EXPECT_TRUE(docking.GetPane(pane).icon.IsOk());
    // Floating moves the satellite pane into a top-level window of its own, separate from the main
    // frame, and that window must have icons too.
    docking.GetPane(&MainFrame()->SatellitePane()).Float();
    docking.Update();
    Flush();
    auto* floating =
        dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(&MainFrame()->SatellitePane()));
    ASSERT_NE(floating, nullptr);
    ASSERT_NE(floating, MainFrame());
    EXPECT_FALSE(floating->GetIcons().IsEmpty());

    // Three documents, three colours, in every look.
    std::vector<wxWindow*> windows;
    for (int i = 0; i < 3; ++i)
    {
        NewDocument();
        windows.push_back(MainFrame()->ActiveDocumentWindow());
    }
    // For each of the two looks, the notebook's art provider has to be one of the two coloured
    // tab-art variants.
    for (int look : {209, 205})
    {
        MainFrame()->ApplyLook(look);
        wxAuiTabArt* art = MainFrame()->GetNotebook()->GetArtProvider();
        std::set<unsigned long> colours;
        for (wxWindow* window : windows)
        {
            wxColour colour;
            // An art provider of any other type leaves the colour invalid, and the assertion then
            // fails and reports the look.
            if (auto* generic = dynamic_cast<CColouredTabArt<wxAuiGenericTabArt>*>(art))
                colour = generic->TabColour(window);
            else if (auto* simple = dynamic_cast<CColouredTabArt<wxAuiSimpleTabArt>*>(art))
                colour = simple->TabColour(window);
            ASSERT_TRUE(colour.IsOk()) << look;
            // Colours go into a set by RGB value, so two documents with the same colour would
            // leave fewer than three entries.
            colours.insert(colour.GetRGB());
        }
        EXPECT_EQ(colours.size(), 3u) << look;
    }
}
} // namespace
