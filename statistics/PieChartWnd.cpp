// The tilted pie chart window.
#include "statistics/PieChartWnd.h"

#include <wx/dcclient.h>
#include <wx/scrolbar.h>

namespace
{
// Width in pixels of the legend's scroll bar, both when it is created and when it is placed.
constexpr int kScrollBarWidth = 20;
} // namespace

// The measure callback is set before the first `Resize`, so the first legend metrics can use it.
// The scroll bar's first position is only provisional: `UpdateScrollBar` then moves it beside the
// pie square.
bool CPieChartWnd::Create(const wxString& title, const wxRect& rect, wxWindow* parent,
                          wxWindowID id)
{
    if (!wxWindow::Create(parent, id, rect.GetPosition(), rect.GetSize(),
                          wxCLIP_CHILDREN | wxFULL_REPAINT_ON_RESIZE | wxBORDER_NONE))
        return false;
    // Every pixel comes from the off-screen bitmap.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    m_chart.settings.title = title;
    m_chart.SetLegendMeasure([this](int points) { return MeasureLegendTexts(m_chart, points); });

    const wxSize size = GetClientSize();
    m_scrollBar = new wxScrollBar(this, kScrollBarId, wxPoint(size.x - 40, 10),
                                  wxSize(kScrollBarWidth, std::max(size.y - 20, 1)), wxSB_VERTICAL);
    m_chart.Resize(ClientRect());
    UpdateScrollBar();

    Bind(wxEVT_PAINT, &CPieChartWnd::OnPaint, this);
    Bind(wxEVT_SIZE, &CPieChartWnd::OnSize, this);
    Bind(wxEVT_LEFT_DOWN, &CPieChartWnd::OnLeftDown, this);
    m_scrollBar->Bind(wxEVT_SCROLL_TOP, &CPieChartWnd::OnScroll, this);
    m_scrollBar->Bind(wxEVT_SCROLL_BOTTOM, &CPieChartWnd::OnScroll, this);
    m_scrollBar->Bind(wxEVT_SCROLL_LINEUP, &CPieChartWnd::OnScroll, this);
    m_scrollBar->Bind(wxEVT_SCROLL_LINEDOWN, &CPieChartWnd::OnScroll, this);
    m_scrollBar->Bind(wxEVT_SCROLL_PAGEUP, &CPieChartWnd::OnScroll, this);
    m_scrollBar->Bind(wxEVT_SCROLL_PAGEDOWN, &CPieChartWnd::OnScroll, this);
    m_scrollBar->Bind(wxEVT_SCROLL_THUMBTRACK, &CPieChartWnd::OnScroll, this);
    m_scrollBar->Bind(wxEVT_SCROLL_THUMBRELEASE, &CPieChartWnd::OnScroll, this);
    return true;
}

wxSize CPieChartWnd::DoGetBestClientSize() const
{
    // The window's preferred client size when it is laid out.
    return wxSize(620, 400);
}

const CPieSlice* CPieChartWnd::AddSlice(const wxString& name, const wxString& legendText,
                                        const wxColour& colour, double value)
{
    const CPieSlice* slice = m_chart.AddSlice(name, legendText, colour, value);
    // The scroll bar and picture are updated only when the chart returns a slice, since only then
    // does the row count change.
    if (slice)
    {
        UpdateScrollBar();
        Redraw();
    }
    return slice;
}

void CPieChartWnd::SetStartAngle(int degrees)
{
    m_chart.SetStartAngle(degrees);
    Redraw();
}

void CPieChartWnd::SetSliceGap(int percent)
{
    // The chart is given the current top face width along with the percentage.
    m_chart.SetSliceGap(percent, static_cast<int>(m_chart.Faces(ClientRect()).top.m_width));
    Redraw();
}

void CPieChartWnd::SetTilt(int degrees)
{
    m_chart.settings.tilt = degrees;
    Redraw();
}

void CPieChartWnd::SetChartBackgroundColour(const wxColour& colour)
{
    m_chart.settings.backgroundColour = colour;
    Redraw();
}

void CPieChartWnd::SetPieOffset(int pixels)
{
    // An unchanged offset returns early and skips the relayout. Any other offset moves the square,
    // so metrics, scrolling and the scroll bar are redone.
    if (m_chart.settings.pieOffset == pixels)
        return;
    m_chart.settings.pieOffset = pixels;
    m_chart.Resize(ClientRect());
    UpdateScrollBar();
    Redraw();
}

void CPieChartWnd::SetPanelColours(const wxColour& base, const wxColour& light,
                                   const wxColour& dark)
{
    m_chart.settings.panelBaseColour = base;
    m_chart.settings.panelLightColour = light;
    m_chart.settings.panelDarkColour = dark;
    Redraw();
}

void CPieChartWnd::SetLegendBackgroundColour(const wxColour& colour)
{
    m_chart.settings.legendBackgroundColour = colour;
    Redraw();
}

void CPieChartWnd::UpdateScrollBar()
{
    // Does nothing while the scroll bar does not exist.
    if (!m_scrollBar)
        return;
    const CLegendScroll& scroll = m_chart.Scroll();
    const wxRect client = ClientRect();
    const wxRect square = m_chart.Square(client);
    // The bar sits at the right margin and runs the height of the pie square.
    m_scrollBar->SetSize(client.GetRight() + 1 - m_chart.Metrics().rightMargin, square.y,
                         kScrollBarWidth, square.height);
    // Position, thumb, range and page are all in pixels. The thumb and the page both equal the
    // visible height.
    m_scrollBar->SetScrollbar(scroll.Position(), scroll.PageSize(), scroll.Range(),
                              scroll.PageSize());
    // The bar is hidden whenever the whole legend fits beside the pie.
    m_scrollBar->Show(scroll.Needed());
}

void CPieChartWnd::Repaint(wxDC& dc)
{
    const wxSize size = GetClientSize();
    // An empty client is skipped, as no bitmap of zero size is made.
    if (size.x <= 0 || size.y <= 0)
        return;
    // The off-screen bitmap is recreated only when the size changes. The painter keeps its cached
    // panel across paints.
    if (!m_offscreen.IsOk() || m_offscreen.GetSize() != size)
        m_offscreen.Create(size, 24);
    m_painter.Render(m_offscreen, m_chart);
    dc.DrawBitmap(m_offscreen, 0, 0);
}

void CPieChartWnd::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    Repaint(dc);
}

void CPieChartWnd::OnSize(wxSizeEvent& event)
{
    m_chart.Resize(ClientRect());
    UpdateScrollBar();
    Redraw();
    // Skipping lets the default size handling still run.
    event.Skip();
}

void CPieChartWnd::OnLeftDown(wxMouseEvent& event)
{
    // The click point is passed in client coordinates, with the client rectangle the chart lays
    // out in.
    m_chart.Select(ClientRect(), wxPoint2DDouble(event.GetX(), event.GetY()));
    Redraw();
    event.Skip();
}

void CPieChartWnd::OnScroll(wxScrollEvent& event)
{
    CLegendScroll& scroll = m_chart.Scroll();
    const wxEventType type = event.GetEventType();
    // Lines and pages move from where the legend is, not from where the toolkit moved the
    // thumb, so the legend always moves by whole rows.
    if (type == wxEVT_SCROLL_LINEUP)
        scroll.LineUp();
    else if (type == wxEVT_SCROLL_LINEDOWN)
        scroll.LineDown();
    else if (type == wxEVT_SCROLL_PAGEUP)
        scroll.PageUp();
    else if (type == wxEVT_SCROLL_PAGEDOWN)
        scroll.PageDown();
    else if (type == wxEVT_SCROLL_TOP)
        scroll.ScrollTo(0);
    else if (type == wxEVT_SCROLL_BOTTOM)
        scroll.ScrollTo(scroll.Range());
    else
        scroll.ScrollTo(event.GetPosition());
    // The thumb is set from the legend's position, which can differ from where the toolkit left
    // it.
    m_scrollBar->SetThumbPosition(scroll.Position());
    Redraw();
}
