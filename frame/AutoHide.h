// Auto-hide for the docking panes, the smallest layer on the toolkit's
// docking, which has none: pinning a docked pane collapses it to a tab on
// its edge of the main window; pointing at or clicking the tab slides the
// pane out over the document area; it slides back once the pointer and the
// focus have left it; pinning it again docks it where it was.
#pragma once

#include <wx/aui/framemanager.h>
#include <wx/timer.h>
#include <wx/window.h>

#include <memory>
#include <vector>

class CAutoHideBar;
class CSlidePanel;
class CAppSettings;

// The main window's docking: the toolkit's manager with pane icons on
// floating panes, and auto-hide on all four edges.
class CDockingManager : public wxAuiManager
{
  public:
    CDockingManager();
    ~CDockingManager() override;

    // Sets up the four edge bars; call once the managed frame is set.
    void InitAutoHide();

    // Collapses a docked pane to a tab on its edge.
    void Collapse(wxWindow* pane);
    // Docks a collapsed pane again where it was.
    void Restore(wxWindow* pane);
    bool IsCollapsed(const wxWindow* pane) const;
    // Slides a collapsed pane out over the document area (and gives it the
    // focus), or back.
    void SlideOut(wxWindow* pane, bool focus);
    void SlideIn(wxWindow* pane);
    bool IsSlidOut(const wxWindow* pane) const;
    // Ends a running slide at once.
    void FinishSliding();
    // Whether a slid-out pane goes back now: neither the pointer nor the
    // focus is on it or on its tab.
    bool PointerAndFocusLeft(const wxWindow* pane, const wxPoint& pointer,
                             const wxWindow* focus) const;
    // Keeps slid-out panes out whatever the pointer does (for tests, whose
    // display the pointer and the focus of other programs share).
    void HoldSlidOut(bool hold) { holdSlidOut = hold; }
    // The edge a collapsed pane's tab sits on (wxAUI_DOCK_LEFT ...), 0 when
    // it is not collapsed.
    int EdgeOf(const wxWindow* pane) const;
    // The bar of tabs on an edge.
    CAutoHideBar* Bar(int edge) const;

    // The positions of all panes, the collapsed ones included, in the
    // settings store and back. Captions and icons are not kept: they
    // belong to the language and the program.
    void SaveLayout(const CAppSettings& settings);
    bool LoadLayout(const CAppSettings& settings);

  protected:
    wxAuiFloatingFrame* CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& p) override;

  private:
    friend class CAutoHideBar;
    friend class CSlidePanel;
    struct CCollapsed
    {
        wxWindow* window;
        wxAuiPaneInfo info; // as it was docked
        int edge;
        CSlidePanel* panel;
    };

    void OnPaneButton(wxAuiManagerEvent& event);
    void OnWatch(wxTimerEvent& event);
    void OnAnimate(wxTimerEvent& event);
    // One step of the running slide.
    void Step();
    CCollapsed* Find(const wxWindow* pane);
    const CCollapsed* Find(const wxWindow* pane) const;
    // Shows the bars that have tabs.
    void UpdateBars();
    // Where a slid-out pane stands, fully out.
    wxRect SlideRect(const CCollapsed& collapsed) const;
    void PlacePanel(CCollapsed& collapsed, double fraction);

    std::vector<CCollapsed> collapsed;
    CAutoHideBar* bars[4] = {};
    // Watches whether pointer and focus have left the slid-out pane.
    wxTimer watch;
    wxTimer animation;
    wxWindow* sliding = nullptr;
    int slideStep = 0;
    bool slidingOut = false;
    bool holdSlidOut = false;
};

// A bar of tabs on one edge of the main window, one tab per collapsed pane.
class CAutoHideBar : public wxWindow
{
  public:
    CAutoHideBar(wxWindow* parent, CDockingManager& manager, int edge);

    int Edge() const { return edge; }
    bool Vertical() const;
    // The panes whose tabs the bar shows, in order.
    std::vector<wxWindow*> Panes() const;
    void AddTab(wxWindow* pane);
    void RemoveTab(wxWindow* pane);
    // A tab's place in the bar.
    wxRect TabRect(const wxWindow* pane) const;
    wxWindow* PaneAt(const wxPoint& point) const;
    static constexpr int kThickness = 24;

  private:
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnClick(wxMouseEvent& event);
    int TabLength(const wxWindow* pane) const;

    CDockingManager& manager;
    int edge;
    std::vector<wxWindow*> panes;
    wxTimer hover;
    wxWindow* hovered = nullptr;
};

// What a collapsed pane slides out in: its caption with a pin that docks it
// again, and the pane below it.
class CSlidePanel : public wxWindow
{
  public:
    CSlidePanel(wxWindow* parent, CDockingManager& manager, wxWindow* pane,
                const wxAuiPaneInfo& info);
    // Gives the pane back to the main window.
    void Release();
    wxRect PinRect() const;
    static constexpr int kCaptionHeight = 22;

  private:
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnClick(wxMouseEvent& event);

    CDockingManager& manager;
    wxWindow* pane;
    wxString caption;
    wxBitmap icon;
};
