// Draws a pie chart with a graphics context: panel, title, slices in painter's order,
// legend and slice labels. The window paints into its off-screen bitmap with it; tests and
// the benchmark paint into bitmaps of their own.
#pragma once

#include "statistics/PieChartGeometry.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class CPieChart;
class wxGraphicsContext;

// Paints the whole chart.
void PaintPieChart(wxGraphicsContext& gc, const CPieChart& chart, const wxRect& client);

// Paints charts into bitmaps. The panel under the chart (background, gradient and title)
// changes only with the size and the panel's settings, yet filling it costs most of a
// paint at large sizes; so the painter keeps the last panel and draws the slices and the
// legend over a copy of it.
class CPieChartPainter
{
  public:
    // Paints the whole chart into `bitmap`, at the bitmap's size.
    void Render(wxBitmap& bitmap, const CPieChart& chart);

  private:
    struct PanelKey
    {
        wxSize size;
        wxColour background;
        wxColour light;
        wxColour dark;
        wxColour text;
        wxString title;

        bool operator==(const PanelKey& other) const;
    };

    wxBitmap m_panel;
    PanelKey m_panelKey;
};

// The legend's text widths at a point size, as the painter measures them.
CLegendTextWidths MeasureLegendTexts(const CPieChart& chart, int points);

// Paints the whole chart into `bitmap` once.
void RenderPieChart(wxBitmap& bitmap, const CPieChart& chart);
