// The tilted pie chart window: a titled pie of named values with a scrolling legend;
// a click selects a slice. Drawn into an off-screen bitmap that is then copied.
#pragma once

#include "statistics/PieChart.h"
#include "statistics/PieChartPainter.h"

#include <wx/bitmap.h>
#include <wx/window.h>

class wxDC;
class wxScrollBar;
class wxScrollEvent;

class CPieChartWnd : public wxWindow
{
  public:
    static constexpr int kScrollBarId = 1;

    CPieChartWnd() = default;

    // Creates the window and its legend scroll bar.
    bool Create(const wxString& title, const wxRect& rect, wxWindow* parent, wxWindowID id);

    // The new slice, or null when the name is empty or taken or the value is not above 0.
    const CPieSlice* AddSlice(const wxString& name, const wxString& legendText,
                              const wxColour& colour, double value);
    void SetStartAngle(int degrees);
    // Separation of the slices in percent of the pie's width.
    void SetSliceGap(int percent);
    void SetTilt(int degrees);
    void SetChartBackgroundColour(const wxColour& colour);
    void SetPieOffset(int pixels);
    void SetPanelColours(const wxColour& base, const wxColour& light, const wxColour& dark);
    void SetLegendBackgroundColour(const wxColour& colour);

    const CPieChart& Chart() const { return m_chart; }
    wxScrollBar* LegendScrollBar() const { return m_scrollBar; }
    wxRect ClientRect() const { return wxRect(GetClientSize()); }

    // The paint handler's work: draws the chart off-screen and copies it to `dc`.
    void Repaint(wxDC& dc);

  protected:
    wxSize DoGetBestClientSize() const override;

  private:
    void Redraw() { Refresh(false); }
    void UpdateScrollBar();

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnScroll(wxScrollEvent& event);

    CPieChart m_chart;
    CPieChartPainter m_painter;
    wxScrollBar* m_scrollBar = nullptr;
    wxBitmap m_offscreen;
};
