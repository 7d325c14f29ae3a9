// Auto-hide for the docking panes.
#include "frame/AutoHide.h"

#include "document/AppSettings.h"

#include <wx/aui/dockart.h>
#include <wx/aui/floatpane.h>
#include <wx/dcbuffer.h>
#include <wx/icon.h>
#include <wx/settings.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <map>

namespace
{
// The order follows the toolkit's values 1 to 4, so edge - 1 indexes both bars and kBarNames.
constexpr int kEdges[] = {wxAUI_DOCK_TOP, wxAUI_DOCK_RIGHT, wxAUI_DOCK_BOTTOM, wxAUI_DOCK_LEFT};
const char* const kBarNames[] = {"autohide-top", "autohide-right", "autohide-bottom",
                                 "autohide-left"};
// The bars stand outside the docked panes, inside the ribbon.
constexpr int kBarLayer = 5;
// A whole slide takes kSlideSteps ticks of kSlideInterval, about 6 × 15 = 90 ms.
constexpr int kSlideSteps = 6;
constexpr int kSlideInterval = 15;  // ms per step
constexpr int kWatchInterval = 200; // ms
constexpr int kHoverDelay = 250;    // ms before a pointed-at tab slides its pane out

// Rejects the values without a bar, such as no direction and the centre; every edge - 1 index
// below rests on this test.
bool ValidEdge(int edge)
{
    return edge >= wxAUI_DOCK_TOP && edge <= wxAUI_DOCK_LEFT;
}
} // namespace

// ---------------------------------------------------------------------------
// CDockingManager

CDockingManager::CDockingManager()
{
    // Both timers send their events to the manager itself, and the binds on their ids tell the two
    // apart.
    watch.SetOwner(this);
    animation.SetOwner(this);
    Bind(wxEVT_TIMER, &CDockingManager::OnWatch, this, watch.GetId());
    Bind(wxEVT_TIMER, &CDockingManager::OnAnimate, this, animation.GetId());
}

CDockingManager::~CDockingManager()
{
    // Stops both timers so that no tick reaches a manager that is being destroyed.
    watch.Stop();
    animation.Stop();
}

void CDockingManager::InitAutoHide()
{
    // Must already be set, because the bars are its children.
    wxWindow* frame = GetManagedWindow();
    for (int edge : kEdges)
    {
        auto* bar = new CAutoHideBar(frame, *this, edge);
        bars[edge - 1] = bar;
        const wxSize size = bar->Vertical() ? wxSize(CAutoHideBar::kThickness, 10)
                                            : wxSize(10, CAutoHideBar::kThickness);
        // Each bar starts as a hidden fixed pane; UpdateBars shows it once it holds a tab.
        AddPane(bar, wxAuiPaneInfo()
                         .Name(kBarNames[edge - 1])
                         .Direction(edge)
                         .Layer(kBarLayer)
                         .CaptionVisible(false)
                         .PaneBorder(false)
                         .Floatable(false)
                         .Movable(false)
                         .Dockable(false)
                         .Resizable(false)
                         .CloseButton(false)
                         .DockFixed()
                         .MinSize(size)
                         .BestSize(size)
                         .Hide());
    }
    // Ahead of the toolkit's own handling, which floats a pinned pane: a
    // docked pane's pin collapses it.
    Bind(wxEVT_AUI_PANE_BUTTON, &CDockingManager::OnPaneButton, this);
    // The frame's size events reach the manager first: a slid-out pane
    // follows its bar once the docking has laid the frame out anew.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // Skip lets the manager lay out the frame; CallAfter then places the panels after that
        // layout, against the bars' new rects.
        event.Skip();
        CallAfter([this] {
            for (CCollapsed& c : collapsed)
            {
                // A pane in mid-slide is left alone, because Step places it on every tick.
                if (c.panel->IsShown() && sliding != c.window)
                    PlacePanel(c, 1.0);
            }
        });
    });
}

CAutoHideBar* CDockingManager::Bar(int edge) const
{
    // Any edge outside 1 to 4 gives null instead of reading past the array.
    return ValidEdge(edge) ? bars[edge - 1] : nullptr;
}

void CDockingManager::OnPaneButton(wxAuiManagerEvent& event)
{
    wxAuiPaneInfo* pane = event.GetPane();
    // Anything other than a pin on a docked pane with a real edge goes on to the toolkit's own
    // handling.
    if (event.GetButton() != wxAUI_BUTTON_PIN || !pane || pane->IsFloating() ||
        !ValidEdge(pane->dock_direction))
    {
        event.Skip();
        return;
    }
    // Not while the manager is still handling the click.
    wxWindow* window = pane->window;
    // The window is captured, not the pane info, since the info may not outlive the click's
    // handling.
    GetManagedWindow()->CallAfter([this, window] { Collapse(window); });
}

wxAuiFloatingFrame* CDockingManager::CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& p)
{
    // The icon is set at 16 by 16 only when the pane has one.
    wxAuiFloatingFrame* frame = wxAuiManager::CreateFloatingFrame(parent, p);
    if (p.icon.IsOk())
        frame->SetIcon(p.icon.GetIcon(wxSize(16, 16)));
    return frame;
}

CDockingManager::CCollapsed* CDockingManager::Find(const wxWindow* pane)
{
    for (CCollapsed& c : collapsed)
    {
        if (c.window == pane)
            return &c;
    }
    return nullptr;
}

const CDockingManager::CCollapsed* CDockingManager::Find(const wxWindow* pane) const
{
    return const_cast<CDockingManager*>(this)->Find(pane);
}

bool CDockingManager::IsCollapsed(const wxWindow* pane) const
{
    return Find(pane) != nullptr;
}

int CDockingManager::EdgeOf(const wxWindow* pane) const
{
    const CCollapsed* c = Find(pane);
    return c ? c->edge : 0;
}

void CDockingManager::Collapse(wxWindow* pane)
{
    wxAuiPaneInfo& info = GetPane(pane);
    // A null bars[0] means InitAutoHide has not run; an unknown window gives an info that is not
    // IsOk.
    if (!pane || !bars[0] || !info.IsOk() || info.IsFloating() || !ValidEdge(info.dock_direction) ||
        IsCollapsed(pane))
        return;
    // The panel is created below, once the pane has been detached.
    CCollapsed c{pane, info, info.dock_direction, nullptr};
    // It slides out at the size it had docked.
    if (info.IsShown() && pane->GetSize().x > 20 && pane->GetSize().y > 20)
        c.info.BestSize(pane->GetSize());
    // The stored info is marked shown, so Restore docks the pane visible.
    c.info.Show();
    // Detached first, so that the manager forgets the window before the slide panel reparents it.
    DetachPane(pane);
    pane->Hide();
    c.panel = new CSlidePanel(GetManagedWindow(), *this, pane, c.info);
    collapsed.push_back(c);
    bars[c.edge - 1]->AddTab(pane);
    // The bar of this edge appears now if this is its first tab.
    UpdateBars();
    Update();
}

void CDockingManager::Restore(wxWindow* pane)
{
    auto found = std::find_if(collapsed.begin(), collapsed.end(),
                              [pane](const CCollapsed& c) { return c.window == pane; });
    if (found == collapsed.end())
        return;
    // A slide still running for this pane is ended, because its panel is about to go.
    if (sliding == pane)
    {
        animation.Stop();
        sliding = nullptr;
    }
    // Copied before erase, which invalidates the iterator.
    CCollapsed c = *found;
    collapsed.erase(found);
    // Release comes before Destroy; otherwise the pane, still a child of the panel, would be
    // destroyed with it.
    c.panel->Release();
    c.panel->Destroy();
    bars[c.edge - 1]->RemoveTab(pane);
    // The stored info brings back the direction, layer, position and size the pane had when
    // docked.
    AddPane(pane, c.info);
    pane->Show();
    UpdateBars();
    Update();
}

void CDockingManager::UpdateBars()
{
    for (CAutoHideBar* bar : bars)
    {
        wxAuiPaneInfo& info = GetPane(bar);
        if (info.IsOk())
            info.Show(!bar->Panes().empty());
        bar->Refresh();
    }
}

wxRect CDockingManager::SlideRect(const CCollapsed& c) const
{
    const wxRect bar = bars[c.edge - 1]->GetRect();
    const wxSize client = GetManagedWindow()->GetClientSize();
    const wxSize best = c.info.best_size;
    // The best width, or 250, is clamped to between 120 and half the client width; the max keeps
    // the range valid on a client narrower than 240. Example: a client 1000 wide and a best width
    // of 700 give 500.
    const int width = std::clamp(best.x > 0 ? best.x : 250, 120, std::max(120, client.x / 2));
    const int height = std::clamp(best.y > 0 ? best.y : 200, 100, std::max(100, client.y / 2));
    switch (c.edge)
    {
    case wxAUI_DOCK_LEFT:
        // Left and right panels span the bar's height; top and bottom panels span its width.
        return wxRect(bar.GetRight() + 1, bar.y, width, bar.height);
    case wxAUI_DOCK_RIGHT:
        return wxRect(bar.x - width, bar.y, width, bar.height);
    case wxAUI_DOCK_TOP:
        return wxRect(bar.x, bar.GetBottom() + 1, bar.width, height);
    default:
        return wxRect(bar.x, bar.y - height, bar.width, height);
    }
}

void CDockingManager::PlacePanel(CCollapsed& c, double fraction)
{
    wxRect full = SlideRect(c);
    wxRect now = full;
    if (c.edge == wxAUI_DOCK_LEFT || c.edge == wxAUI_DOCK_RIGHT)
    {
        // The panel grows out from its bar; for example, a full width of 300 at 1/6 gives 50. The
        // max keeps it at least 1 pixel.
        now.width = std::max(1, static_cast<int>(full.width * fraction));
        if (c.edge == wxAUI_DOCK_RIGHT)
            now.x = full.GetRight() + 1 - now.width;
    }
    else
    {
        now.height = std::max(1, static_cast<int>(full.height * fraction));
        if (c.edge == wxAUI_DOCK_BOTTOM)
            now.y = full.GetBottom() + 1 - now.height;
    }
    c.panel->SetSize(now);
}

void CDockingManager::SlideOut(wxWindow* pane, bool focus)
{
    CCollapsed* c = Find(pane);
    if (!c)
        return;
    for (CCollapsed& other : collapsed)
    {
        // Only one panel is out at a time: any other one is hidden at once, without sliding.
        if (other.window != pane && other.panel->IsShown())
            other.panel->Hide();
    }
    // A slide starts when the panel is hidden, or when it is sliding in, which turns it around
    // from its current step; a panel already out, or sliding out, is left as it is.
    if (!c->panel->IsShown() || (sliding == pane && !slidingOut))
    {
        if (!c->panel->IsShown())
        {
            // Placed at the first step before it is shown, so it never flashes at its full size.
            PlacePanel(*c, 1.0 / kSlideSteps);
            c->panel->Show();
        }
        c->panel->Raise();
        sliding = pane;
        slidingOut = true;
        slideStep = 1;
        animation.Start(kSlideInterval);
    }
    // The watch restarts on every call and stops itself once no panel is out.
    watch.Start(kWatchInterval);
    if (focus)
        pane->SetFocus();
}

void CDockingManager::SlideIn(wxWindow* pane)
{
    CCollapsed* c = Find(pane);
    // Nothing happens for a hidden panel or one already sliding in.
    if (!c || !c->panel->IsShown() || (sliding == pane && !slidingOut))
        return;
    sliding = pane;
    slidingOut = false;
    // Counts down from 5; Step hides the panel at 0.
    slideStep = kSlideSteps - 1;
    animation.Start(kSlideInterval);
}

bool CDockingManager::IsSlidOut(const wxWindow* pane) const
{
    const CCollapsed* c = Find(pane);
    // A pane that is sliding in counts as no longer out.
    return c && c->panel->IsShown() && !(sliding == pane && !slidingOut);
}

void CDockingManager::OnAnimate(wxTimerEvent&)
{
    Step();
}

void CDockingManager::Step()
{
    // Find(nullptr) finds nothing, so a stray tick, or a pane restored in the meantime, stops the
    // animation.
    CCollapsed* c = Find(sliding);
    if (!c)
    {
        animation.Stop();
        sliding = nullptr;
        return;
    }
    slideStep += slidingOut ? 1 : -1;
    // Sliding out takes steps 2 to 5 at their fraction, then step 6 places the panel at full size
    // and ends the slide.
    if (slidingOut && slideStep >= kSlideSteps)
    {
        PlacePanel(*c, 1.0);
        animation.Stop();
        sliding = nullptr;
    }
    else if (!slidingOut && slideStep <= 0)
    {
        // Sliding in ends at step 0 by hiding the panel.
        c->panel->Hide();
        animation.Stop();
        sliding = nullptr;
    }
    else
    {
        PlacePanel(*c, static_cast<double>(slideStep) / kSlideSteps);
    }
}

void CDockingManager::FinishSliding()
{
    // Each Step moves slideStep by one toward its end, so the loop ends within kSlideSteps passes.
    while (sliding)
        Step();
}

bool CDockingManager::PointerAndFocusLeft(const wxWindow* pane, const wxPoint& pointer,
                                          const wxWindow* focus) const
{
    const CCollapsed* c = Find(pane);
    if (!c)
        return true;
    const CAutoHideBar* bar = bars[c->edge - 1];
    wxRect tab = bar->TabRect(pane);
    // Both rects are compared in screen coordinates, as the pointer comes from wxGetMousePosition.
    tab.SetPosition(bar->ClientToScreen(tab.GetPosition()));
    const bool pointed = c->panel->GetScreenRect().Contains(pointer) || tab.Contains(pointer);
    // The grid's drop-down lists are windows of their own, below the pane.
    const bool focused =
        focus && (focus == c->panel || c->panel->IsDescendant(const_cast<wxWindow*>(focus)));
    return !pointed && !focused;
}

void CDockingManager::OnWatch(wxTimerEvent&)
{
    const wxPoint pointer = wxGetMousePosition();
    wxWindow* focus = wxWindow::FindFocus();
    bool anyOut = false;
    for (CCollapsed& c : collapsed)
    {
        // Hidden panels and panels sliding in have nothing to watch.
        if (!c.panel->IsShown() || (sliding == c.window && !slidingOut))
            continue;
        anyOut = true;
        if (!holdSlidOut && PointerAndFocusLeft(c.window, pointer, focus))
            SlideIn(c.window);
    }
    // The watch stops by itself once no panel is out; SlideOut starts it again.
    if (!anyOut)
        watch.Stop();
}

void CDockingManager::SaveLayout(const CAppSettings& settings)
{
    wxString list;
    for (CCollapsed& c : collapsed)
    {
        if (!list.empty())
            list += "\n";
        // One saved pane info per line, in collapse order; LoadLayout splits on the same newline.
        list += SavePaneInfo(c.info);
    }
    settings.SetDockingLayout(SavePerspective(), list);
}

bool CDockingManager::LoadLayout(const CAppSettings& settings)
{
    wxString layout;
    wxString list;
    if (!settings.DockingLayout(layout, list))
        return false;
    // The panes as the program built them, by name, to take captions, icons and fixed sizes from
    // after the perspective overwrites them.
    std::map<wxString, wxAuiPaneInfo> before;
    wxAuiPaneInfoArray& panes = GetAllPanes();
    for (size_t i = 0; i < panes.GetCount(); ++i)
        before[panes[i].name] = panes[i];
    // LoadPerspective is called without updating; Update runs once at the end.
    if (!LoadPerspective(layout, false))
        return false;
    for (size_t i = 0; i < panes.GetCount(); ++i)
    {
        wxAuiPaneInfo& info = panes[i];
        const wxAuiPaneInfo& built = before[info.name];
        // A pane the stored layout does not know keeps its place as built.
        if (!layout.Contains("name=" + info.name + ";"))
        {
            wxWindow* window = info.window;
            // The whole built info is put back, except for its window, which the copy in before
            // may not match.
            info = built;
            info.window = window;
            continue;
        }
        // Captions follow the language, icons the program, and the fixed
        // panes (ribbon, bars) the size they have now.
        info.caption = built.caption;
        info.icon = built.icon;
        if (!built.IsResizable())
        {
            info.min_size = built.min_size;
            info.best_size = built.best_size;
            info.max_size = built.max_size;
        }
    }
    wxStringTokenizer entries(list, "\n");
    while (entries.HasMoreTokens())
    {
        const wxString entry = entries.GetNextToken();
        wxAuiPaneInfo stored;
        // The first load goes into a blank info only to read the stored name and edge.
        LoadPaneInfo(entry, stored);
        wxAuiPaneInfo& info = GetPane(stored.name);
        // Only panes the user can move about collapse.
        if (!info.IsOk() || !info.IsFloatable() || !ValidEdge(stored.dock_direction))
            continue;
        const wxString caption = info.caption;
        const wxBitmapBundle icon = info.icon;
        // The second load writes the stored place over the live info; caption and icon are then
        // put back.
        LoadPaneInfo(entry, info);
        info.caption = caption;
        info.icon = icon;
        // Marked docked and shown, so that Collapse accepts the info and keeps it as the place to
        // restore to.
        info.Dock().Show();
        Collapse(info.window);
    }
    UpdateBars();
    Update();
    return true;
}

// ---------------------------------------------------------------------------
// CAutoHideBar

CAutoHideBar::CAutoHideBar(wxWindow* parent, CDockingManager& manager, int edge)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE),
      manager(manager), edge(edge), hover(this)
{
    // Paint-style background, which wxAutoBufferedPaintDC needs.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CAutoHideBar::OnPaint, this);
    Bind(wxEVT_MOTION, &CAutoHideBar::OnMotion, this);
    Bind(wxEVT_LEFT_DOWN, &CAutoHideBar::OnClick, this);
    // Clearing hovered makes a pending hover tick do nothing once the pointer has left the bar.
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) { hovered = nullptr; });
    Bind(wxEVT_TIMER,
         [this](wxTimerEvent&)
         {
             // The hover timer fires once, 250 ms after the pointer enters a tab; the pane slides
             // out only if the pointer still rests on that same tab.
             if (hovered && hovered == PaneAt(ScreenToClient(wxGetMousePosition())))
                 this->manager.SlideOut(hovered, false);
         });
}

bool CAutoHideBar::Vertical() const
{
    return edge == wxAUI_DOCK_LEFT || edge == wxAUI_DOCK_RIGHT;
}

std::vector<wxWindow*> CAutoHideBar::Panes() const
{
    // Returns a copy, so callers may change the bar while iterating over the result.
    return panes;
}

void CAutoHideBar::AddTab(wxWindow* pane)
{
    panes.push_back(pane);
    Refresh();
}

void CAutoHideBar::RemoveTab(wxWindow* pane)
{
    panes.erase(std::remove(panes.begin(), panes.end(), pane), panes.end());
    // A pending hover tick must not slide out a pane that no longer has a tab.
    if (hovered == pane)
        hovered = nullptr;
    Refresh();
}

int CAutoHideBar::TabLength(const wxWindow* pane) const
{
    const CDockingManager::CCollapsed* c = manager.Find(pane);
    const wxString caption = c ? c->info.caption : wxString();
    // Icon 16 + gap 6 + caption + 12 of margin; for example, a caption 80 wide gives a tab of 114.
    return 16 + 6 + GetTextExtent(caption).x + 12;
}

wxRect CAutoHideBar::TabRect(const wxWindow* pane) const
{
    // Tabs begin 4 pixels in and stand 4 apart; tabs of 100 and 80 start at 4 and at 108.
    int at = 4;
    for (const wxWindow* p : panes)
    {
        const int length = TabLength(p);
        if (p == pane)
            return Vertical() ? wxRect(2, at, kThickness - 4, length)
                              : wxRect(at, 2, length, kThickness - 4);
        at += length + 4;
    }
    // A pane not on this bar gets an empty rect, which contains no point.
    return wxRect();
}

wxWindow* CAutoHideBar::PaneAt(const wxPoint& point) const
{
    for (wxWindow* pane : panes)
    {
        if (TabRect(pane).Contains(point))
            return pane;
    }
    return nullptr;
}

void CAutoHideBar::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    wxAuiDockArt* art = manager.GetArtProvider();
    dc.SetBackground(wxBrush(art->GetColour(wxAUI_DOCKART_BACKGROUND_COLOUR)));
    dc.Clear();
    dc.SetFont(GetFont());
    for (const wxWindow* pane : panes)
    {
        const CDockingManager::CCollapsed* c = manager.Find(pane);
        if (!c)
            continue;
        const wxRect tab = TabRect(pane);
        // A slid-out pane's tab takes the active caption colour; the others take the inactive one.
        const bool out = manager.IsSlidOut(pane);
        dc.SetPen(wxPen(art->GetColour(wxAUI_DOCKART_BORDER_COLOUR)));
        dc.SetBrush(wxBrush(art->GetColour(out ? wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR
                                               : wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR)));
        dc.DrawRectangle(tab);
        // The looks give light text to active captions, too light on a tab.
        dc.SetTextForeground(art->GetColour(wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR));
        const wxSize text = dc.GetTextExtent(c->info.caption);
        if (Vertical())
        {
            if (c->info.icon.IsOk())
                dc.DrawBitmap(c->info.icon.GetBitmap(wxSize(16, 16)), tab.x + (tab.width - 16) / 2,
                              tab.y + 3, true);
            // Read from top to bottom, as the pane stands beside it.
            dc.DrawRotatedText(c->info.caption, tab.x + (tab.width + text.y) / 2, tab.y + 16 + 9,
                               270);
        }
        else
        {
            if (c->info.icon.IsOk())
                dc.DrawBitmap(c->info.icon.GetBitmap(wxSize(16, 16)), tab.x + 3,
                              tab.y + (tab.height - 16) / 2, true);
            dc.DrawText(c->info.caption, tab.x + 16 + 9, tab.y + (tab.height - text.y) / 2);
        }
    }
}

void CAutoHideBar::OnMotion(wxMouseEvent& event)
{
    wxWindow* pane = PaneAt(event.GetPosition());
    if (pane != hovered)
    {
        // The timer starts only when the pointer enters a different tab, so moving within one tab
        // does not delay it.
        hovered = pane;
        if (pane)
            hover.StartOnce(kHoverDelay);
    }
}

void CAutoHideBar::OnClick(wxMouseEvent& event)
{
    // A click slides the pane out at once and gives it the focus, without waiting for the hover
    // delay.
    if (wxWindow* pane = PaneAt(event.GetPosition()))
        manager.SlideOut(pane, true);
}

// ---------------------------------------------------------------------------
// CSlidePanel

CSlidePanel::CSlidePanel(wxWindow* parent, CDockingManager& manager, wxWindow* pane,
                         const wxAuiPaneInfo& info)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(10, 10),
               wxBORDER_SIMPLE | wxFULL_REPAINT_ON_RESIZE),
      manager(manager), pane(pane), caption(info.caption),
      icon(info.icon.IsOk() ? info.icon.GetBitmap(wxSize(16, 16)) : wxBitmap())
{
    // Hidden until SlideOut places and shows it.
    Hide();
    // As a child of the panel, the pane moves, hides and shows with it.
    pane->Reparent(this);
    pane->Show();
    Bind(wxEVT_PAINT, &CSlidePanel::OnPaint, this);
    Bind(wxEVT_SIZE, &CSlidePanel::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &CSlidePanel::OnClick, this);
}

void CSlidePanel::Release()
{
    pane->Hide();
    // Back under the main window, hidden, ready for AddPane in Restore.
    pane->Reparent(GetParent());
}

wxRect CSlidePanel::PinRect() const
{
    const wxSize client = GetClientSize();
    // The pin is 16 by 16, 4 pixels in from the right, and (22 - 16) / 2 = 3 pixels down.
    return wxRect(client.x - 20, (kCaptionHeight - 16) / 2, 16, 16);
}

void CSlidePanel::OnSize(wxSizeEvent&)
{
    const wxSize client = GetClientSize();
    // The pane fills everything below the caption; the max keeps the height at 0 while the panel
    // is still shorter than the caption early in a slide.
    pane->SetSize(0, kCaptionHeight, client.x, std::max(0, client.y - kCaptionHeight));
    Refresh();
}

void CSlidePanel::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    wxAuiDockArt* art = manager.GetArtProvider();
    const wxSize client = GetClientSize();
    // A pane that draws no background of its own must not show what lies
    // below the panel.
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
    dc.Clear();
    const wxRect bar(0, 0, client.x, kCaptionHeight);
    dc.GradientFillLinear(bar, art->GetColour(wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR),
                          art->GetColour(wxAUI_DOCKART_INACTIVE_CAPTION_GRADIENT_COLOUR), wxSOUTH);
    int x = 4;
    if (icon.IsOk())
    {
        dc.DrawBitmap(icon, x, (kCaptionHeight - icon.GetHeight()) / 2, true);
        x += icon.GetWidth() + 4;
    }
    dc.SetFont(GetFont());
    dc.SetTextForeground(art->GetColour(wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR));
    dc.DrawText(caption, x, (kCaptionHeight - dc.GetCharHeight()) / 2);
    // The pin, as the docked caption draws it: pinning docks the pane again.
    wxAuiPaneInfo shown;
    art->DrawPaneButton(dc, this, wxAUI_BUTTON_PIN, wxAUI_BUTTON_STATE_NORMAL, PinRect(), shown);
}

void CSlidePanel::OnClick(wxMouseEvent& event)
{
    if (PinRect().Contains(event.GetPosition()))
    {
        // Copied into locals so that the lambda does not capture this, because Restore destroys
        // the panel.
        wxWindow* docked = pane;
        CDockingManager* owner = &manager;
        // The panel goes with the docking: not while it handles the click.
        GetParent()->CallAfter([owner, docked] { owner->Restore(docked); });
    }
}
