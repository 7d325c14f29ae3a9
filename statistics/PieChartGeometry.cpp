// The pie chart's geometry as plain functions.
#include "statistics/PieChartGeometry.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kPi = 3.14159265358979323846;

double Radians(double degrees)
{
    return degrees * kPi / 180.0;
}

double Degrees(double radians)
{
    return radians * 180.0 / kPi;
}

// An angle brought into [0, 360).
double Normalised(double angle)
{
    double result = std::fmod(angle, 360.0);
    if (result < 0)
        result += 360.0;
    // A tiny negative angle such as -1e-20 plus 360 rounds to exactly 360.0, so that case is
    // mapped to 0.
    return result >= 360.0 ? 0.0 : result;
}

unsigned char Part(double value)
{
    // Clamping before the cast makes out-of-range channel values saturate at 0 or 255 instead of
    // wrapping.
    return static_cast<unsigned char>(std::clamp(value, 0.0, 255.0));
}

// The slice over `angle`. Spans cover the circle, so one always is; should rounding leave
// an angle on no span, the slice that starts nearest before it takes it.
int SliceOver(const std::vector<CSliceSpan>& spans, double angle)
{
    // Distance is measured forwards from each span's start. With no spans the result is 0, so
    // callers must pass at least one span.
    int nearest = 0;
    double nearestDistance = 360.0;
    for (size_t i = 0; i < spans.size(); ++i)
    {
        if (SpanContains(spans[i], angle))
            return static_cast<int>(i);
        const double distance = Normalised(angle - spans[i].start);
        if (distance < nearestDistance)
        {
            nearestDistance = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

// Crossing test; the wall shapes are parallelograms, possibly flat.
bool PolygonContains(const wxPoint2DDouble (&corners)[4], const wxPoint2DDouble& point)
{
    bool inside = false;
    // j trails i, so each of the four edges is tested once, including the edge from corner 3 back
    // to corner 0.
    for (size_t i = 0, j = 3; i < 4; j = i++)
    {
        const wxPoint2DDouble& a = corners[i];
        const wxPoint2DDouble& b = corners[j];
        // Counts edge crossings to the right of the point. A horizontal edge fails the first test,
        // so its zero height is never divided by.
        if ((a.m_y > point.m_y) != (b.m_y > point.m_y) &&
            point.m_x < (b.m_x - a.m_x) * (point.m_y - a.m_y) / (b.m_y - a.m_y) + a.m_x)
            inside = !inside;
    }
    return inside;
}
} // namespace

wxColour Lighten(const wxColour& colour, double amount)
{
    // Moves each channel towards 255 by amount/255 of what is left: channel 100 with amount 120
    // gives 100 + 155 * 120 / 255 = 172.9, stored as 172.
    auto lighten = [amount](unsigned char p) { return Part(p + (255.0 - p) / 255.0 * amount); };
    return wxColour(lighten(colour.Red()), lighten(colour.Green()), lighten(colour.Blue()));
}

wxColour Darken(const wxColour& colour, double amount)
{
    // Channel 200 with amount 10 gives 200 - 200 * 10 / 255 = 192.2, stored as 192.
    auto darken = [amount](unsigned char p) { return Part(p - p / 255.0 * amount); };
    return wxColour(darken(colour.Red()), darken(colour.Green()), darken(colour.Blue()));
}

wxString ShareText(double share)
{
    const double percent = share * 100.0;
    // Decided on the rounded figure, so 9.999 % shows "10.00%" and not "010.00%".
    const wxString figure = wxString::FromCDouble(percent, 2);
    // Pads the figure to two digits before the point: 0.05 gives "05.00%", 0.5 gives "50.00%" and
    // 1.0 gives "100.00%".
    return (std::round(percent * 100.0) < 1000.0 ? "0" : "") + figure + "%";
}

wxRect PieSquare(const wxRect& client, int pieAreaWidth, int pieOffset)
{
    // The margins are fixed at 30 pixels left, 100 top and 30 bottom. pieAreaWidth is the right
    // edge the square must stay left of.
    const int left = client.x + 30;
    const int top = client.y + 100;
    int bottom = client.y + client.height - 30;
    int side = 0;
    // Whichever of width or height is tighter sets the side, which is at least 150 either way. For
    // a client of 0,0,600,400 with pieAreaWidth 400, the height wins: bottom is 370 and the side
    // is 270.
    if (pieAreaWidth - left < bottom - top)
    {
        side = std::max(pieAreaWidth, left + 150) - left;
        bottom = top + side;
    }
    else
    {
        bottom = std::max(bottom, client.y + 250);
        side = bottom - top;
    }
    // An odd side is made even so the square splits into equal halves.
    if (side % 2 != 0)
        ++side;
    return wxRect(left + pieOffset, top, side, side);
}

CTiltedFaces TiltedFaces(const wxRect& square, int tilt, double thicknessFactor)
{
    const int side = square.height;
    // Tilt is clamped to 0 to 90, so the cut is at most a quarter of the side: side 270 at tilt 30
    // gives a cut of 45 and an ellipse 180 high.
    const int cut = side * std::clamp(tilt, 0, 90) / 180;
    CTiltedFaces faces;
    faces.ellipse = wxRect2DDouble(square.x, square.y + cut, square.width, side - 2 * cut);
    // The top and bottom faces move apart by lift each, cut * thicknessFactor in all: a cut of 45
    // at 0.5 gives a lift of 11.25 and faces 22.5 pixels apart.
    const double lift = cut * thicknessFactor / 2.0;
    faces.top = faces.ellipse;
    faces.top.m_y -= lift;
    faces.bottom = faces.ellipse;
    faces.bottom.m_y += lift;
    return faces;
}

std::vector<CSliceSpan> SliceSpans(double startAngle, const std::vector<double>& sweeps)
{
    std::vector<CSliceSpan> spans;
    double done = 0;
    for (size_t i = 0; i < sweeps.size(); ++i)
    {
        // The last slice takes whatever 360 leaves, so sweeps of 120, 120 and 119.9 still close
        // the circle with a last sweep of 120. `done` still adds the given sweep.
        const double sweep = i + 1 == sweeps.size() ? 360.0 - done : sweeps[i];
        spans.push_back({Normalised(startAngle + done), std::clamp(sweep, 0.0, 360.0)});
        done += sweeps[i];
    }
    return spans;
}

bool SpanContains(const CSliceSpan& span, double angle)
{
    // The start is inside a span and its end is not, so neighbouring spans never both claim an
    // angle.
    return Normalised(angle - span.start) < span.sweep;
}

std::vector<int> PaintOrder(const std::vector<CSliceSpan>& spans)
{
    const int count = static_cast<int>(spans.size());
    if (count == 0)
        return {};
    if (count == 1)
        return {0};
    auto next = [count](int i) { return (i + 1) % count; };
    auto previous = [count](int i) { return (i + count - 1) % count; };

    // RimPoint puts angle 90 lowest on the screen, so 90 is the front and 270 the back. The back
    // slice is painted first and the front slice last.
    const int back = SliceOver(spans, 270.0);
    const int front = SliceOver(spans, 90.0);
    std::vector<int> order{back};
    if (back != front)
    {
        // From the back slice, the walk goes round both ways towards the front slice, first by
        // falling index and then by rising index. Neither loop adds the front slice itself.
        for (int i = previous(back); i != front; i = previous(i))
            order.push_back(i);
        for (int i = next(back); i != front; i = next(i))
            order.push_back(i);
    }
    else
    {
        // When one slice covers both 270 and 90, the others are walked one way round only. A start
        // below 90 or above 270 walks by rising index, any other start by falling index, and the
        // slice ends up both first and last.
        const double start = spans[static_cast<size_t>(back)].start;
        const bool forwards = start < 90.0 || start > 270.0;
        for (int i = forwards ? next(back) : previous(back); i != back;
             i = forwards ? next(i) : previous(i))
            order.push_back(i);
    }
    order.push_back(front);
    return order;
}

std::vector<CPaintStep> PaintSteps(const std::vector<CSliceSpan>& spans)
{
    const std::vector<int> order = PaintOrder(spans);
    std::vector<CPaintStep> steps;
    // A slice that comes first and last in the order is painted in two steps: its flat walls go
    // under everything, and its top and outer wall go over everything.
    const bool twice = order.size() > 1 && order.front() == order.back();
    for (size_t i = 0; i < order.size(); ++i)
    {
        CSliceParts parts = CSliceParts::All;
        if (twice && i == 0)
            parts = CSliceParts::FlatWalls;
        else if (twice && i + 1 == order.size())
            parts = CSliceParts::TopAndOuterWall;
        steps.push_back({order[i], parts});
    }
    return steps;
}

wxPoint2DDouble RimPoint(const wxRect2DDouble& face, double angle)
{
    const wxPoint2DDouble centre = face.GetCentre();
    // On screen the y term grows downwards, so angle 90 gives the ellipse's lowest point.
    return {centre.m_x + face.m_width / 2.0 * std::cos(Radians(angle)),
            centre.m_y + face.m_height / 2.0 * std::sin(Radians(angle))};
}

bool CSliceShapes::TopFaceContains(const wxPoint2DDouble& point) const
{
    const double rx = top.m_width / 2.0;
    const double ry = top.m_height / 2.0;
    // An ellipse with no width or height contains no point.
    if (rx <= 0 || ry <= 0)
        return false;
    const wxPoint2DDouble centre = top.GetCentre();
    const double u = (point.m_x - centre.m_x) / rx;
    const double v = (point.m_y - centre.m_y) / ry;
    if (u * u + v * v > 1.0)
        return false;
    // Scaling by the radii before atan2 gives an angle measured the same way as in RimPoint, so
    // the span test matches what is drawn.
    return IsWhole() || SpanContains(span, Normalised(Degrees(std::atan2(v, u))));
}

bool CSliceShapes::FlatWallContains(double angle, const wxPoint2DDouble& point) const
{
    // The quadrilateral runs from the top face's centre out to its rim, down to the bottom face's
    // rim and back to the bottom centre.
    const wxPoint2DDouble corners[4] = {TopCentre(), RimPoint(top, angle), RimPoint(bottom, angle),
                                        BottomCentre()};
    return PolygonContains(corners, point);
}

bool CSliceShapes::CurvedWallContains(const CWallPiece& piece, const wxPoint2DDouble& point) const
{
    const double rx = top.m_width / 2.0;
    const double ry = top.m_height / 2.0;
    if (rx <= 0)
        return false;
    // From x alone, acos gives an angle from 0 to 180, which is only the front half of the rim.
    const double cosine = (point.m_x - top.GetCentre().m_x) / rx;
    if (cosine < -1.0 || cosine > 1.0)
        return false;
    // On the front half every x has one angle.
    const double angle = Degrees(std::acos(cosine));
    if (angle < piece.from || angle > piece.to)
        return false;
    const double drop = ry * std::sin(Radians(angle));
    // The point must lie between the top rim and the bottom rim at that angle.
    return point.m_y >= TopCentre().m_y + drop && point.m_y <= BottomCentre().m_y + drop;
}

bool CSliceShapes::Contains(const wxPoint2DDouble& point, CSliceParts parts) const
{
    // TopAndOuterWall skips the flat walls, and FlatWalls stops after testing them.
    if (parts != CSliceParts::TopAndOuterWall)
    {
        for (const double angle : flatWalls)
        {
            if (FlatWallContains(angle, point))
                return true;
        }
    }
    if (parts == CSliceParts::FlatWalls)
        return false;
    if (TopFaceContains(point))
        return true;
    for (const CWallPiece& piece : curvedWall)
    {
        if (CurvedWallContains(piece, point))
            return true;
    }
    return false;
}

CSliceShapes SliceShapes(const CTiltedFaces& faces, const CSliceSpan& span, int gap)
{
    CSliceShapes shapes;
    shapes.span = span;
    shapes.top = faces.top;
    shapes.bottom = faces.bottom;
    if (shapes.IsWhole())
    {
        // A slice that is the whole pie has nothing to stand apart from.
        shapes.curvedWall.push_back({0.0, 180.0});
        return shapes;
    }

    // The slice moves out by gap pixels along its middle angle: a gap of 10 at middle 90 moves it
    // 10 pixels down.
    const double middle = span.start + span.sweep / 2.0;
    const double dx = gap * std::cos(Radians(middle));
    const double dy = gap * std::sin(Radians(middle));
    shapes.top.m_x += dx;
    shapes.top.m_y += dy;
    shapes.bottom.m_x += dx;
    shapes.bottom.m_y += dy;

    // A flat wall faces the viewer when its outer side points down the screen: the start
    // wall looks towards start - 90, the end wall towards end + 90.
    const double end = Normalised(span.start + span.sweep);
    // The 1e-9 margin leaves out a wall whose start is at 90 or 270, where it would be seen
    // edge-on.
    if (std::cos(Radians(span.start)) < -1e-9)
        shapes.flatWalls.push_back(span.start);
    if (std::cos(Radians(end)) > 1e-9)
        shapes.flatWalls.push_back(end);

    // The outer wall is seen where the rim runs along the front, 0 to 180 (and once round,
    // 360 to 540).
    const double from = span.start;
    // `to` can pass 360 because the sweep is not normalised. The second window catches that part,
    // so a span from 300 to 420 gives a piece from 0 to 60.
    const double to = span.start + span.sweep;
    for (const double frontStart : {0.0, 360.0})
    {
        const double pieceFrom = std::max(from, frontStart);
        const double pieceTo = std::min(to, frontStart + 180.0);
        if (pieceTo > pieceFrom)
            shapes.curvedWall.push_back({pieceFrom - frontStart, pieceTo - frontStart});
    }
    return shapes;
}

int HitTest(const std::vector<CSliceShapes>& shapes, const std::vector<CPaintStep>& steps,
            const wxPoint2DDouble& point)
{
    // Steps are walked from last painted to first, so the part drawn on top wins where slices
    // overlap.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step)
    {
        if (step->index >= 0 && static_cast<size_t>(step->index) < shapes.size() &&
            shapes[static_cast<size_t>(step->index)].Contains(point, step->parts))
            return step->index;
    }
    return -1;
}

int LegendPointSize(const wxRect& square)
{
    // The legend font is at most 11 points: a square of 250 gives 10.
    return std::min(square.height / 25, 11);
}

CLegendMetrics LegendMetrics(const wxRect& client, int pieOffset, const CLegendMeasure& measure)
{
    CLegendMetrics metrics;
    // The pie area is two thirds of the client's width, but never less than 180.
    metrics.pieAreaWidth = std::max(2 * client.width / 3, 180);
    metrics.rightMargin = client.width / 20;
    const int spacing = client.width / 20;
    // The legend ends 10 pixels before the margin; were it to end later, it would move
    // left, towards the pie's slices pushed out of their square.
    const int limit = client.x + client.width - metrics.rightMargin - 10;
    // Each round takes from the pie what the legend lacks; a smaller pie has a smaller
    // legend font and boxes, so the rounds end quickly.
    for (int round = 0; round < 8; ++round)
    {
        const wxRect square = PieSquare(client, metrics.pieAreaWidth, pieOffset);
        // A square of 270 gives rows 18 high, boxes 33 wide and gaps of 13.
        metrics.rowHeight = std::min(square.height / 15, 25);
        metrics.boxWidth = std::min(square.width, 375) / 8;
        metrics.rowGap = std::min(square.height / 20, 18);
        if (!measure)
            break;
        const CLegendTextWidths widths = measure(LegendPointSize(square));
        const int squareRight = square.x + square.width;
        // The legend's right end is the box, three spacings, the text and the percent column after
        // the square. Any amount past the limit is the overflow.
        const int overflow =
            squareRight + metrics.boxWidth + 3 * spacing + widths.text + widths.percent - limit;
        metrics.textFits = overflow <= 0;
        // The pie's smallest side is reached: the texts are cut from here on.
        const int smallest = client.x + 30 + 150;
        if (metrics.textFits || metrics.pieAreaWidth <= smallest)
            break;
        // The pie area shrinks by the overflow but not below the smallest pie. The next round
        // measures again at the smaller font this gives.
        metrics.pieAreaWidth =
            std::max(std::min(metrics.pieAreaWidth, squareRight - pieOffset) - overflow, smallest);
    }
    return metrics;
}

int NarrowestFittingWidth(int narrowest, int height, int pieOffset, const CLegendMeasure& measure)
{
    auto fits = [&](int width)
    { return LegendMetrics(wxRect(0, 0, width, height), pieOffset, measure).textFits; };
    int low = narrowest;
    // The binary search below relies on a wider window never fitting less. The search runs up to
    // at least 4000.
    int high = std::max(narrowest, 4000);
    // Returns at once when `narrowest` already fits, or when even `high` does not.
    if (fits(low) || !fits(high))
        return fits(low) ? low : high;
    // The legend fits at `high` and not at `low`.
    while (high - low > 1)
    {
        const int middle = (low + high) / 2;
        (fits(middle) ? high : low) = middle;
    }
    return high;
}

int RowsThatFit(const wxRect& square, const CLegendMetrics& metrics)
{
    if (square.height < metrics.rowHeight || metrics.RowStep() <= 0)
        return 0;
    // The first row needs rowHeight and each further row one RowStep: a height of 270, rows 18
    // high and a step of 31 give (270 - 18) / 31 + 1 = 9 rows.
    return (square.height - metrics.rowHeight) / metrics.RowStep() + 1;
}

void CLegendScroll::Configure(int rows, const CLegendMetrics& metrics, const wxRect& square)
{
    m_rows = rows;
    // The step is kept at 1 or more because FirstRow divides by it.
    m_rowStep = std::max(metrics.RowStep(), 1);
    m_rowsThatFit = RowsThatFit(square, metrics);
    // The last row has no gap after it.
    m_legendHeight = rows > 0 ? rows * metrics.RowStep() - metrics.rowGap : 0;
    m_visibleHeight = square.height;
    // Clamps the old position into the new range, since a smaller legend or a taller window lowers
    // MaxPosition.
    ScrollTo(m_position);
}

int CLegendScroll::MaxPosition() const
{
    return std::max(0, m_legendHeight - m_visibleHeight);
}

void CLegendScroll::ScrollTo(int position)
{
    m_position = std::clamp(position, 0, MaxPosition());
}

int CLegendScroll::FirstRow() const
{
    if (!Needed())
        return 0;
    const int last = std::max(0, m_rows - m_rowsThatFit);
    // At the end the last rows show in full, whatever the pixel position says.
    if (m_position >= MaxPosition())
        return last;
    // Turns the pixel position into the row it has scrolled past, but never past the last full
    // page.
    return std::min(m_position / m_rowStep, last);
}

CLegendLayout LegendLayout(const wxRect& client, const wxRect& square,
                           const CLegendMetrics& metrics, int sliceCount, int firstRow,
                           int textWidth, int percentWidth)
{
    CLegendLayout layout;
    const int step = metrics.RowStep();
    const int squareBottom = square.y + square.height;
    // Centres the legend block on the square but never starts it above the square's top.
    layout.top = std::max(square.y, (square.y + squareBottom) / 2 - step * sliceCount / 2);
    for (int row = std::max(firstRow, 0); row < sliceCount; ++row)
    {
        // Stops at the first row whose bottom would pass the square's bottom.
        if (layout.RowTop(layout.rowCount, metrics) + metrics.rowHeight > squareBottom)
            break;
        ++layout.rowCount;
    }

    const int spacing = client.width / 20;
    const int squareRight = square.x + square.width;
    layout.boxX = squareRight + spacing;
    layout.textX = squareRight + metrics.boxWidth + 2 * spacing;
    layout.textWidth = textWidth;
    layout.percentX = layout.textX + textWidth + spacing;
    layout.percentWidth = percentWidth;

    const int limit = client.x + client.width - metrics.rightMargin;
    if (layout.Right() < limit)
    {
        // With room to spare, the legend moves to end 10 pixels before the limit. When it already
        // ends inside those 10 pixels the shift is negative, but at most one spacing, so the box
        // never moves left of the square's right edge.
        const int shift = std::max(limit - 10 - layout.Right(), squareRight - layout.boxX);
        layout.boxX += shift;
        layout.textX += shift;
        layout.percentX += shift;
    }
    else
    {
        // Without room, the percent column is pinned to the limit and the text width shrinks to
        // what is left, never below 0.
        layout.percentX = limit - percentWidth;
        layout.textWidth = std::max(0, layout.percentX - spacing - layout.textX);
    }
    return layout;
}
