// The pie chart's geometry as plain functions: colours, the pie square, the tilted faces,
// the slices' spans, the order they are painted and hit in, the shapes a slice is drawn
// with, and the legend's metrics, scrolling and layout. None of it needs a window.
#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/geometry.h>
#include <wx/string.h>

#include <functional>
#include <vector>

// Each of red, green and blue moved towards 255 (lighten) or 0 (darken) by `amount`
// parts of 255; the result is opaque.
wxColour Lighten(const wxColour& colour, double amount);
wxColour Darken(const wxColour& colour, double amount);

// A share (0 to 1) as the legend and the slice labels show it: "05.25%", "100.00%".
wxString ShareText(double share);

// The square the pie is drawn in. `pieAreaWidth` is the right limit the square keeps to
// when the window is taller than wide; an odd side is made even.
wxRect PieSquare(const wxRect& client, int pieAreaWidth, int pieOffset);

// The pie tipped by `tilt` degrees: the ellipse the square becomes, and its top and bottom
// faces, which lie apart by the height of the side wall.
struct CTiltedFaces
{
    wxRect2DDouble ellipse;
    wxRect2DDouble top;
    wxRect2DDouble bottom;
};
CTiltedFaces TiltedFaces(const wxRect& square, int tilt, double thicknessFactor);

// Angles are degrees clockwise on the screen from the right: 90 is the front of the
// tilted pie, 270 its back.
struct CSliceSpan
{
    double start; // 0 to below 360
    double sweep; // up to 360
};

// Spans of slices laid one after the other from `startAngle`; the last one ends where the
// first starts, whatever rounding the sweeps carry.
std::vector<CSliceSpan> SliceSpans(double startAngle, const std::vector<double>& sweeps);
// True when `angle` lies in [start, start + sweep), seen round the circle.
bool SpanContains(const CSliceSpan& span, double angle);

// Indices of the slices in the order they are painted: the back slice (the one over 270)
// first, the front slice (over 90) last. A slice over both is painted first and last.
std::vector<int> PaintOrder(const std::vector<CSliceSpan>& spans);

// What one step of the painter's order draws of a slice. A slice painted twice draws its
// flat walls first, as they face the slices in its gap, which stand nearer the viewer;
// its top face and outer wall, the nearest of all, come last.
enum class CSliceParts
{
    All,
    FlatWalls,
    TopAndOuterWall,
};

struct CPaintStep
{
    int index;
    CSliceParts parts;
};

std::vector<CPaintStep> PaintSteps(const std::vector<CSliceSpan>& spans);

// Point of a rim at a parametric angle: the ellipse is a tipped circle, so a slice keeps
// its share of the rim.
wxPoint2DDouble RimPoint(const wxRect2DDouble& face, double angle);

// A piece of the curved outer wall between two angles, both within 0 to 180 (the front).
struct CWallPiece
{
    double from;
    double to;
};

// Everything one slice is drawn with, already pushed out by its gap.
struct CSliceShapes
{
    CSliceSpan span;
    wxRect2DDouble top;
    wxRect2DDouble bottom;
    std::vector<double> flatWalls;      // angles of the flat walls that face the viewer
    std::vector<CWallPiece> curvedWall; // the front pieces of the outer wall

    bool IsWhole() const { return span.sweep >= 360.0; }
    wxPoint2DDouble TopCentre() const { return top.GetCentre(); }
    wxPoint2DDouble BottomCentre() const { return bottom.GetCentre(); }
    bool TopFaceContains(const wxPoint2DDouble& point) const;
    bool FlatWallContains(double angle, const wxPoint2DDouble& point) const;
    bool CurvedWallContains(const CWallPiece& piece, const wxPoint2DDouble& point) const;
    bool Contains(const wxPoint2DDouble& point, CSliceParts parts = CSliceParts::All) const;
};

CSliceShapes SliceShapes(const CTiltedFaces& faces, const CSliceSpan& span, int gap);

// The slice drawn last at `point`, or -1: the paint steps tested from the last.
int HitTest(const std::vector<CSliceShapes>& shapes, const std::vector<CPaintStep>& steps,
            const wxPoint2DDouble& point);

// Sizes of the legend, recomputed when the window changes size.
struct CLegendMetrics
{
    int pieAreaWidth = 200;
    int rightMargin = 20;
    int rowHeight = 20;
    int boxWidth = 50;
    int rowGap = 10;
    // Every legend text fits its column beside the pie.
    bool textFits = true;

    int RowStep() const { return rowHeight + rowGap; }
};

// The point size of the legend font for a pie square.
int LegendPointSize(const wxRect& square);

// The widths, in the legend font at a point size, of the widest legend text and of
// "100.00%".
struct CLegendTextWidths
{
    int text = 0;
    int percent = 0;
};
using CLegendMeasure = std::function<CLegendTextWidths(int points)>;

// With `measure`, the pie gives up width until the legend's text column is as wide as its
// widest text (the pie keeps its smallest side, and the texts are cut only past that).
CLegendMetrics LegendMetrics(const wxRect& client, int pieOffset,
                             const CLegendMeasure& measure = {});
// The narrowest window of `height` whose legend texts all fit, at least `narrowest` wide.
int NarrowestFittingWidth(int narrowest, int height, int pieOffset, const CLegendMeasure& measure);

// How many legend rows fit from the top of `square` with their bottom inside it.
int RowsThatFit(const wxRect& square, const CLegendMetrics& metrics);

// The legend's vertical scrolling, in pixels; the legend itself moves by whole rows.
class CLegendScroll
{
  public:
    void Configure(int rows, const CLegendMetrics& metrics, const wxRect& square);

    // The legend is taller than the pie square.
    bool Needed() const { return m_legendHeight > m_visibleHeight; }
    int Range() const { return m_legendHeight; }
    int PageSize() const { return m_visibleHeight; }
    int Position() const { return m_position; }
    int FirstRow() const;

    void LineUp() { ScrollTo(m_position - m_rowStep); }
    void LineDown() { ScrollTo(m_position + m_rowStep); }
    void PageUp() { ScrollTo(m_position - m_visibleHeight); }
    void PageDown() { ScrollTo(m_position + m_visibleHeight); }
    void ScrollTo(int position);

  private:
    int MaxPosition() const;

    int m_rows = 0;
    int m_rowStep = 30;
    int m_rowsThatFit = 0;
    int m_legendHeight = 0;
    int m_visibleHeight = 0;
    int m_position = 0;
};

// Where the legend's parts go for one paint.
struct CLegendLayout
{
    int top = 0;      // y of the first visible row
    int rowCount = 0; // rows drawn
    int boxX = 0;     // colour boxes
    int textX = 0;    // legend texts
    int textWidth = 0;
    int percentX = 0; // percentage column
    int percentWidth = 0;

    int RowTop(int row, const CLegendMetrics& metrics) const
    {
        return top + row * metrics.RowStep();
    }
    int Right() const { return percentX + percentWidth; }
};

// `textWidth` is the widest legend text and `percentWidth` the width of "100.00%", both
// measured in the legend font.
CLegendLayout LegendLayout(const wxRect& client, const wxRect& square,
                           const CLegendMetrics& metrics, int sliceCount, int firstRow,
                           int textWidth, int percentWidth);
