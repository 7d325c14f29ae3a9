// What the pie chart shows: its slices and settings, and the state of its legend. The
// window CPieChartWnd draws it; tests use it without a window.
#pragma once

#include "statistics/PieChartGeometry.h"

#include <wx/colour.h>
#include <wx/string.h>

#include <map>
#include <vector>

struct CPieSlice
{
    int id = 0;
    double value = 0;
    float share = 0;
    float sweep = 0;
    wxString name;
    wxString legendText;
    wxColour colour;
    wxColour lightColour;
    wxColour darkColour;
    unsigned char alpha = 255;
    int gap = 0;
    bool selected = false;
};

struct CPieChartSettings
{
    wxString title;
    int startAngle = 0;
    int tilt = 0;
    double thicknessFactor = 0.5;
    wxColour backgroundColour = *wxBLACK;
    int pieOffset = 0;
    wxColour panelBaseColour = *wxWHITE;
    wxColour panelLightColour = *wxWHITE;
    wxColour panelDarkColour = *wxWHITE;
    int lightAmount = 200;
    int darkAmount = 10;
    wxColour legendTextColour = *wxBLACK;
    wxColour legendBackgroundColour = *wxWHITE;
    wxColour highlightColour = wxColour(107, 230, 255, 255);
};

class CPieChart
{
  public:
    // The new slice, or null (and nothing changed) when the name is empty or taken or the
    // value is not above 0.
    const CPieSlice* AddSlice(const wxString& name, const wxString& legendText,
                              const wxColour& colour, double value);
    // Stored below 360 (and not below 0).
    void SetStartAngle(int degrees);
    // Every slice's gap: `percent` of the top face's width, in whole pixels. Slices added
    // later keep gap 0.
    void SetSliceGap(int percent, int topFaceWidth);

    const std::map<int, CPieSlice>& Slices() const { return m_slices; }
    const CPieSlice* Slice(int id) const;
    double Total() const { return m_total; }
    const wxString& LongestLegendText() const { return m_longestLegendText; }

    // Geometry for a window of `client` size, with the slices in id order.
    wxRect Square(const wxRect& client) const;
    CTiltedFaces Faces(const wxRect& client) const;
    std::vector<CSliceSpan> Spans() const;
    std::vector<CSliceShapes> Shapes(const wxRect& client) const;

    // Id of the slice under `point` (the nearest one where slices overlap), or -1.
    int SliceAt(const wxRect& client, const wxPoint2DDouble& point) const;
    // What a left click does: only the slice under the point stays selected. Its id or -1.
    int Select(const wxRect& client, const wxPoint2DDouble& point);

    // New legend metrics and scroll range for a window of `client` size.
    void Resize(const wxRect& client);
    // How the legend's texts are measured; without it the legend keeps the pie's size.
    void SetLegendMeasure(CLegendMeasure measure);
    const CLegendMeasure& LegendMeasure() const { return m_measure; }
    // The narrowest window of `height` at which every legend text fits.
    int NarrowestFittingWidth(int narrowest, int height) const;
    const CLegendMetrics& Metrics() const { return m_metrics; }
    CLegendScroll& Scroll() { return m_scroll; }
    const CLegendScroll& Scroll() const { return m_scroll; }

    CPieChartSettings settings;

  private:
    void UpdateShares();
    // Ids in id order, parallel to Spans() and Shapes().
    std::vector<int> Ids() const;

    std::map<int, CPieSlice> m_slices;
    double m_total = 0;
    int m_nextId = 0;
    wxString m_longestLegendText;
    CLegendMetrics m_metrics;
    CLegendScroll m_scroll;
    CLegendMeasure m_measure;
    wxRect m_client;
};
