// Draws a pie chart with a graphics context: panel, title, slices in painter's order,
// legend and slice labels. The window paints into its off-screen bitmap with it; tests and
// the benchmark paint into bitmaps of their own.
#pragma once

#include <wx/gdicmn.h>

class CPieChart;
class wxBitmap;
class wxGraphicsContext;

void PaintPieChart(wxGraphicsContext& gc, const CPieChart& chart, const wxRect& client);

// Paints the whole chart into `bitmap`, at the bitmap's size.
void RenderPieChart(wxBitmap& bitmap, const CPieChart& chart);
