// Draws a pie chart with a graphics context.
#include "statistics/PieChartPainter.h"

#include "statistics/PieChart.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// Rims are drawn as polylines of this many degrees a step: at the 1600-pixel size the
// chord strays less than a tenth of a pixel from the ellipse.
constexpr double kArcStep = 1.5;
// Width of the outline pen drawn round every wall and top face of a slice.
constexpr double kOutlineWidth = 0.8;
constexpr double kHighlightOutlineWidth = 1.0;
// Fill alpha of the highlight laid over a selected slice, out of 255, so the slice's own colours
// still show through it.
constexpr unsigned char kHighlightAlpha = 100;
constexpr double kPanelRadius = 30;
constexpr int kTitleTop = 30;

// Keeps red, green and blue and replaces the alpha. Slices get their own alpha this way, and the
// highlight outline is made opaque with 255.
wxColour WithAlpha(const wxColour& colour, unsigned char alpha)
{
    return wxColour(colour.Red(), colour.Green(), colour.Blue(), alpha);
}

// The size is held to at least one point, because callers derive it from the window. For example,
// `client.height / 10` is zero below ten pixels.
wxFont SansSerif(double points)
{
    return wxFont(wxFontInfo(std::max(points, 1.0)).Family(wxFONTFAMILY_SWISS));
}

// Adds the rim of `face` from angle `from` to `to` (either way round) as lines.
void AddRim(wxGraphicsPath& path, const wxRect2DDouble& face, double from, double to)
{
    // The number of straight segments, at least one. The signed difference lets the rim run either
    // way. For example, from 30 to 120 gives 90 / 1.5 = 60 steps and 61 points. Equal angles still
    // give one step with two identical points.
    const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(to - from) / kArcStep)));
    // `i` runs up to `steps` inclusive so the last point lands exactly on `to`. The first line
    // joins the path's current point to the rim start, which is how callers connect the rim to a
    // centre or a wall edge.
    for (int i = 0; i <= steps; ++i)
    {
        const wxPoint2DDouble point = RimPoint(face, from + (to - from) * i / steps);
        path.AddLineToPoint(point.m_x, point.m_y);
    }
}

// A whole slice is a plain ellipse, so no radius line is drawn from the centre. Any other slice is
// a wedge: centre, the rim across its span, then closed back to the centre.
wxGraphicsPath TopFacePath(wxGraphicsContext& gc, const CSliceShapes& shapes)
{
    wxGraphicsPath path = gc.CreatePath();
    if (shapes.IsWhole())
    {
        path.AddEllipse(shapes.top.m_x, shapes.top.m_y, shapes.top.m_width, shapes.top.m_height);
        return path;
    }
    const wxPoint2DDouble centre = shapes.TopCentre();
    path.MoveToPoint(centre.m_x, centre.m_y);
    AddRim(path, shapes.top, shapes.span.start, shapes.span.start + shapes.span.sweep);
    path.CloseSubpath();
    return path;
}

// The cut face of the slice at `angle` is a quadrilateral: top centre, top rim, bottom rim, bottom
// centre. It is closed back to the start.
wxGraphicsPath FlatWallPath(wxGraphicsContext& gc, const CSliceShapes& shapes, double angle)
{
    wxGraphicsPath path = gc.CreatePath();
    const wxPoint2DDouble points[4] = {shapes.TopCentre(), RimPoint(shapes.top, angle),
                                       RimPoint(shapes.bottom, angle), shapes.BottomCentre()};
    path.MoveToPoint(points[0].m_x, points[0].m_y);
    for (int i = 1; i < 4; ++i)
        path.AddLineToPoint(points[i].m_x, points[i].m_y);
    path.CloseSubpath();
    return path;
}

// Along the bottom rim and back along the top rim.
wxGraphicsPath CurvedWallPath(wxGraphicsContext& gc, const CSliceShapes& shapes,
                              const CWallPiece& piece)
{
    // Starting on the top rim makes the first bottom-rim line the vertical edge at `from`. The
    // first point of the return along the top rim draws the edge at `to`.
    wxGraphicsPath path = gc.CreatePath();
    const wxPoint2DDouble start = RimPoint(shapes.top, piece.from);
    path.MoveToPoint(start.m_x, start.m_y);
    AddRim(path, shapes.bottom, piece.from, piece.to);
    AddRim(path, shapes.top, piece.to, piece.from);
    path.CloseSubpath();
    return path;
}

// The outer wall pieces are drawn before the top face, so the face covers the wall's upper edge.
// Each path is appended to `paths` so the caller can lay the highlight over exactly these shapes.
void DrawTopAndOuterWall(wxGraphicsContext& gc, const CPieSlice& slice, const CSliceShapes& shapes,
                         const wxGraphicsPen& outline, std::vector<wxGraphicsPath>& paths)
{
    // The wall gradient runs from the top face's vertical middle down to the bottom of the bottom
    // face. It goes from the slice colour to its dark colour.
    const double wallTop = shapes.top.m_y + shapes.top.m_height / 2.0;
    const double wallBottom = shapes.bottom.m_y + shapes.bottom.m_height;
    for (const CWallPiece& piece : shapes.curvedWall)
    {
        paths.push_back(CurvedWallPath(gc, shapes, piece));
        gc.SetBrush(gc.CreateLinearGradientBrush(0, wallTop, 0, wallBottom,
                                                 WithAlpha(slice.colour, slice.alpha),
                                                 WithAlpha(slice.darkColour, slice.alpha)));
        gc.SetPen(outline);
        gc.DrawPath(paths.back());
    }

    paths.push_back(TopFacePath(gc, shapes));
    // The top face shades from dark at its top edge (the back) to light at its bottom edge (the
    // front).
    gc.SetBrush(gc.CreateLinearGradientBrush(
        0, shapes.top.m_y, 0, shapes.top.m_y + shapes.top.m_height,
        WithAlpha(slice.darkColour, slice.alpha), WithAlpha(slice.lightColour, slice.alpha)));
    gc.SetPen(outline);
    gc.DrawPath(paths.back());
}

// The parts of a slice one paint step asks for, then the highlight over just those.
void DrawSlice(wxGraphicsContext& gc, const CPieSlice& slice, const CSliceShapes& shapes,
               CSliceParts parts, const wxColour& highlightColour)
{
    // Collects every shape drawn in this step, so the highlight covers only what this step drew.
    std::vector<wxGraphicsPath> paths;
    const wxGraphicsPen outline = gc.CreatePen(wxGraphicsPenInfo(slice.colour, kOutlineWidth));

    // `All` and `FlatWalls` draw the flat walls. `TopAndOuterWall` skips them, since an earlier
    // step of the same slice drew them.
    if (parts != CSliceParts::TopAndOuterWall)
    {
        for (const double angle : shapes.flatWalls)
        {
            paths.push_back(FlatWallPath(gc, shapes, angle));
            gc.SetBrush(wxBrush(WithAlpha(slice.lightColour, slice.alpha)));
            gc.SetPen(outline);
            gc.DrawPath(paths.back());
        }
    }
    // `All` and `TopAndOuterWall` draw the outer wall and top face.
    if (parts != CSliceParts::FlatWalls)
        DrawTopAndOuterWall(gc, slice, shapes, outline, paths);

    // Only a selected slice is highlighted. A slice painted in two steps gets the highlight in
    // both, each time over just that step's parts.
    if (!slice.selected)
        return;
    gc.SetBrush(wxBrush(WithAlpha(highlightColour, kHighlightAlpha)));
    gc.SetPen(
        gc.CreatePen(wxGraphicsPenInfo(WithAlpha(highlightColour, 255), kHighlightOutlineWidth)));
    for (const wxGraphicsPath& path : paths)
        gc.DrawPath(path);
}

// The background is filled opaque over the whole client first. The rounded panel is then at least
// 300 by 150, and a smaller bitmap just cuts it off. The title is centred across the client width.
void PaintPanel(wxGraphicsContext& gc, const CPieChartSettings& settings, const wxRect& client)
{
    gc.SetPen(wxNullGraphicsPen);
    gc.SetBrush(wxBrush(WithAlpha(settings.backgroundColour, 255)));
    gc.DrawRectangle(client.x, client.y, client.width, client.height);

    const double width = std::max(client.width, 300);
    const double height = std::max(client.height, 150);
    // The gradient runs diagonally, from the panel's top-left corner to its bottom-right one.
    gc.SetBrush(gc.CreateLinearGradientBrush(client.x, client.y, client.x + width,
                                             client.y + height, settings.panelLightColour,
                                             settings.panelDarkColour));
    gc.DrawRoundedRectangle(client.x, client.y, width, height, kPanelRadius);

    // The title size is a tenth of the client height, capped at 20. For example, a height of 400
    // gives 40, capped to 20; a height of 120 gives 12.
    gc.SetFont(SansSerif(std::min(client.height / 10, 20)), settings.legendTextColour);
    double textWidth = 0;
    double textHeight = 0;
    gc.GetTextExtent(settings.title, &textWidth, &textHeight);
    gc.DrawText(settings.title, client.x + (client.width - textWidth) / 2.0, client.y + kTitleTop);
}

void PaintLegend(wxGraphicsContext& gc, const CPieChart& chart,
                 const std::vector<const CPieSlice*>& slices, const wxRect& client,
                 const wxRect& square)
{
    const CPieChartSettings& settings = chart.settings;
    const CLegendMetrics& metrics = chart.Metrics();
    // Texts are measured in the same font they are drawn in, so the layout matches the drawing.
    gc.SetFont(SansSerif(LegendPointSize(square)), settings.legendTextColour);

    double widest = 0;
    double width = 0;
    double height = 0;
    for (const CPieSlice* slice : slices)
    {
        gc.GetTextExtent(slice->legendText, &width, &height);
        widest = std::max(widest, width);
    }
    double percentWidth = 0;
    gc.GetTextExtent("100.00%", &percentWidth, &height);

    const int count = static_cast<int>(slices.size());
    const int firstRow = chart.Scroll().FirstRow();
    // Widths are rounded up, so the columns are never narrower than the measured text.
    const CLegendLayout layout =
        LegendLayout(client, square, metrics, count, firstRow, static_cast<int>(std::ceil(widest)),
                     static_cast<int>(std::ceil(percentWidth)));
    // When no row fits, nothing of the legend is drawn, not even its background.
    if (layout.rowCount == 0)
        return;

    gc.SetPen(wxNullGraphicsPen);
    gc.SetBrush(wxBrush(settings.legendBackgroundColour));
    // One strip backs the percentage column of every visible row, leaving out the gap after the
    // last row. For example, 3 rows of height 20 with gap 10 give 3 × 30 − 10 = 80 pixels.
    gc.DrawRectangle(layout.percentX, layout.top, layout.percentWidth,
                     layout.rowCount * metrics.RowStep() - metrics.rowGap);

    // The text is cut only when the layout gave its column less than the widest text. The clip is
    // reset after each text so it does not hide the percentage.
    const bool textCut = layout.textWidth < widest;
    const wxGraphicsPen separator =
        gc.CreatePen(wxGraphicsPenInfo(Lighten(settings.legendBackgroundColour, 200), 1.0));
    for (int row = 0; row < layout.rowCount; ++row)
    {
        // Visible row `row` shows the slice `firstRow + row` rows down the slice list.
        const CPieSlice& slice = *slices[static_cast<size_t>(firstRow + row)];
        const int top = layout.RowTop(row, metrics);

        gc.SetBrush(wxBrush(slice.colour));
        gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(Lighten(slice.colour, 200), 2.0)));
        gc.DrawRectangle(layout.boxX, top, metrics.boxWidth, metrics.rowHeight);

        gc.GetTextExtent(slice.legendText, &width, &height);
        if (textCut)
            gc.Clip(layout.textX, top, layout.textWidth, metrics.rowHeight);
        gc.DrawText(slice.legendText, layout.textX, top + (metrics.rowHeight - height) / 2.0);
        if (textCut)
            gc.ResetClip();

        const wxString share = ShareText(slice.share);
        gc.GetTextExtent(share, &width, &height);
        // The percentage is right-aligned to the layout's right edge, so shares of different
        // lengths line up.
        gc.DrawText(share, layout.Right() - width, top + (metrics.rowHeight - height) / 2.0);

        // Separators go only between rows, in the middle of the gap. None is drawn after the last
        // row.
        if (row + 1 < layout.rowCount)
        {
            const double y = top + metrics.rowHeight + metrics.rowGap / 2.0;
            gc.SetPen(separator);
            gc.StrokeLine(layout.boxX, y, layout.Right(), y);
        }
    }
}

void PaintSliceLabels(wxGraphicsContext& gc, const CPieChart& chart,
                      const std::vector<const CPieSlice*>& slices,
                      const std::vector<CSliceShapes>& shapes, const wxRect& square)
{
    // The label size is the square height over 25, kept within 7 to 11. For example, 400 gives 16,
    // so 11; 150 gives 6, so 7.
    gc.SetFont(SansSerif(std::clamp(square.height / 25, 7, 11)), chart.settings.legendTextColour);
    for (size_t i = 0; i < slices.size(); ++i)
    {
        // `shapes[i]` is taken to belong to `slices[i]`, both in the order `chart.Slices()`
        // iterates in.
        const CSliceShapes& slice = shapes[i];
        wxRect2DDouble inner = slice.top;
        // Insetting by a tenth on each side shrinks the face to 80% of its size. Each label is
        // centred on that inner rim at its slice's middle angle.
        inner.Inset(slice.top.m_width / 10.0, slice.top.m_height / 10.0);
        const wxPoint2DDouble at = RimPoint(inner, slice.span.start + slice.span.sweep / 2.0);
        const wxString text = ShareText(slices[i]->share);
        double width = 0;
        double height = 0;
        gc.GetTextExtent(text, &width, &height);
        gc.DrawText(text, at.m_x - width / 2.0, at.m_y - height / 2.0);
    }
}
// Everything over the panel: slices, legend, slice labels.
void PaintContent(wxGraphicsContext& gc, const CPieChart& chart, const wxRect& client)
{
    gc.SetAntialiasMode(wxANTIALIAS_DEFAULT);
    std::vector<const CPieSlice*> slices;
    // The slices are gathered in the chart's iteration order. The indices in the spans, shapes and
    // paint steps all refer to this order.
    for (const auto& entry : chart.Slices())
        slices.push_back(&entry.second);
    const wxRect square = chart.Square(client);
    const std::vector<CSliceShapes> shapes = chart.Shapes(client);
    // The steps follow the painter's order, so nearer slices are painted over farther ones.
    for (const CPaintStep& step : PaintSteps(chart.Spans()))
    {
        const size_t index = static_cast<size_t>(step.index);
        DrawSlice(gc, *slices[index], shapes[index], step.parts, chart.settings.highlightColour);
    }

    // The legend and labels come after every slice, so no slice covers them.
    PaintLegend(gc, chart, slices, client, square);
    PaintSliceLabels(gc, chart, slices, shapes, square);
}

} // namespace

// Paints the panel and the content on one context, with no cache. `Render` does the same two
// stages with the panel cached.
void PaintPieChart(wxGraphicsContext& gc, const CPieChart& chart, const wxRect& client)
{
    gc.SetAntialiasMode(wxANTIALIAS_DEFAULT);
    PaintPanel(gc, chart.settings, client);
    PaintContent(gc, chart, client);
}

// Compares every input the panel is painted from; a difference in any one repaints it.
bool CPieChartPainter::PanelKey::operator==(const PanelKey& other) const
{
    return size == other.size && background == other.background && light == other.light &&
           dark == other.dark && text == other.text && title == other.title;
}

void CPieChartPainter::Render(wxBitmap& bitmap, const CPieChart& chart)
{
    const CPieChartSettings& s = chart.settings;
    const wxRect client(bitmap.GetSize());
    const PanelKey key{client.GetSize(),  s.backgroundColour, s.panelLightColour,
                       s.panelDarkColour, s.legendTextColour, s.title};
    // The panel is rebuilt when it does not exist yet or when its size or panel settings changed.
    if (!m_panel.IsOk() || !(key == m_panelKey))
    {
        m_panel.Create(client.GetSize(), 24);
        wxMemoryDC dc(m_panel);
        const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        if (gc)
        {
            gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
            PaintPanel(*gc, s, client);
        }
        // The key is stored even when no graphics context could be created.
        m_panelKey = key;
    }

    wxMemoryDC dc(bitmap);
    // The cached panel is copied in before the context is made, so the content is drawn over it.
    dc.DrawBitmap(m_panel, 0, 0);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    if (gc)
        PaintContent(*gc, chart, client);
}

// A 1-by-1 bitmap serves only as a surface to measure on. When no context can be created, both
// widths stay zero.
CLegendTextWidths MeasureLegendTexts(const CPieChart& chart, int points)
{
    // Measured as the painter draws: with a graphics context on a bitmap.
    wxBitmap bitmap(1, 1, 24);
    wxMemoryDC dc(bitmap);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    CLegendTextWidths widths;
    if (!gc)
        return widths;
    gc->SetFont(SansSerif(points), chart.settings.legendTextColour);
    double width = 0;
    double height = 0;
    for (const auto& entry : chart.Slices())
    {
        gc->GetTextExtent(entry.second.legendText, &width, &height);
        widths.text = std::max(widths.text, static_cast<int>(std::ceil(width)));
    }
    gc->GetTextExtent("100.00%", &width, &height);
    widths.percent = static_cast<int>(std::ceil(width));
    return widths;
}

void RenderPieChart(wxBitmap& bitmap, const CPieChart& chart)
{
    // Uses a fresh painter, so the panel cache does not carry over between calls.
    CPieChartPainter().Render(bitmap, chart);
}
