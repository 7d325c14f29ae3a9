// The pie chart's geometry and legend, without a window: colours, share texts, the pie
// square and faces, slices, painter's order and hit test, legend metrics, scrolling and
// layout.
#include "statistics/PieChartGeometry.h"
#include "statistics/PieChart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The paint steps as text: the index, then "w" for flat walls only, "t" for top face and
// outer wall only.
std::string Steps(double start, const std::vector<double>& sweeps)
{
    // Each step is written as its slice index plus a letter for which parts it paints; a plain
    // index paints the whole slice. For example "0w,1,2,0t" paints slice 0's flat walls first and
    // its top and outer wall last.
    std::string text;
    for (const CPaintStep& step : PaintSteps(SliceSpans(start, sweeps)))
    {
        text += (text.empty() ? "" : ",") + std::to_string(step.index);
        text += step.parts == CSliceParts::FlatWalls         ? "w"
                : step.parts == CSliceParts::TopAndOuterWall ? "t"
                                                             : "";
    }
    return text;
}

// The expected values fit moving each channel the amount / 255 of the way to white or black,
// rounded down: 180 + 75 * 200 / 255 = 238.8 gives 238, and 180 - 180 * 10 / 255 = 172.9 gives
// 172. Alpha is 255 whatever the input alpha.
TEST(PieChartColours, LightenAndDarkenTowardsWhiteAndBlackAndAreOpaque)
{
    const wxColour panel(180, 180, 180);
    EXPECT_EQ(Darken(panel, 10), wxColour(172, 172, 172));
    EXPECT_EQ(Lighten(panel, 200), wxColour(238, 238, 238));
    EXPECT_EQ(Lighten(wxColour(100, 149, 237), 120), wxColour(172, 198, 245));
    EXPECT_EQ(Darken(wxColour(100, 149, 237), 10), wxColour(96, 143, 227));
    EXPECT_EQ(Lighten(wxColour(255, 0, 10), 255), wxColour(255, 255, 255));
    EXPECT_EQ(Darken(wxColour(255, 0, 10), 255), wxColour(0, 0, 0));
    EXPECT_EQ(Lighten(wxColour(10, 20, 30, 40), 0).Alpha(), 255);
    EXPECT_EQ(Darken(wxColour(10, 20, 30, 40), 0).Alpha(), 255);
}

TEST(PieChartShareText, TwoDecimalsWithALeadingZeroBelowTenPercent)
{
    const struct
    {
        double share;
        const char* text;
    } cases[] = {
        {0.0525, "05.25%"},  {1.0, "100.00%"},    {0.1, "10.00%"}, {0.005, "00.50%"},
        {1.0 / 3, "33.33%"}, {0.09999, "10.00%"}, {0.0, "00.00%"}, {0.0525f, "05.25%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShareText(c.share), c.text) << c.share;
}

// These cases fit a square whose left edge is 30 plus the offset and top edge is 100 below the
// client origin. Its side is the smaller of the client height less 130 and the pie area width less
// 30, made even by adding one, and never less than 150. For example, 300x800 with a pie area width
// of 201 gives 171, which grows to 172.
TEST(PieChartSquare, FollowsTheWindowAndTheLimitOfThePieArea)
{
    const struct
    {
        wxRect client;
        int pieAreaWidth;
        int offset;
        wxRect square;
    } cases[] = {
        // wide enough: the height decides
        {wxRect(0, 0, 860, 430), 573, 0, wxRect(30, 100, 300, 300)},
        {wxRect(0, 0, 860, 430), 573, 35, wxRect(65, 100, 300, 300)},
        // an odd side grows by one
        {wxRect(0, 0, 860, 431), 573, 0, wxRect(30, 100, 302, 302)},
        // tall and narrow: the pie area's right limit decides
        {wxRect(0, 0, 300, 800), 200, 0, wxRect(30, 100, 170, 170)},
        {wxRect(0, 0, 300, 800), 201, 0, wxRect(30, 100, 172, 172)},
        // never below 150 pixels
        {wxRect(0, 0, 100, 100), 180, 0, wxRect(30, 100, 150, 150)},
        {wxRect(0, 0, 300, 800), 50, 0, wxRect(30, 100, 150, 150)},
        // the client rectangle's origin counts
        {wxRect(10, 20, 860, 430), 583, 0, wxRect(40, 120, 300, 300)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PieSquare(c.client, c.pieAreaWidth, c.offset), c.square)
            << c.client.width << "x" << c.client.height << " area " << c.pieAreaWidth;
}

// With tilt 50 the ellipse loses 83 pixels above and below, so it is 300 - 2 * 83 = 134 high at y
// 183. The wall is 83 * 0.5 = 41.5 high, half above and half below the ellipse. With tilt 0 there
// is no cut and no wall, so the top and bottom faces are the square itself.
TEST(PieChartFaces, TiltCutsTheSquareAndTheWallSeparatesTopFromBottom)
{
    const CTiltedFaces faces = TiltedFaces(wxRect(30, 100, 300, 300), 50, 0.5);
    EXPECT_EQ(faces.ellipse, wxRect2DDouble(30, 183, 300, 134)); // 300 * 50 / 180 = 83
    EXPECT_DOUBLE_EQ(faces.top.m_y, 183 - 20.75);
    EXPECT_DOUBLE_EQ(faces.bottom.m_y, 183 + 20.75);
    EXPECT_EQ(faces.top.m_height, 134);
    EXPECT_EQ(faces.top.m_width, 300);

    const CTiltedFaces flat = TiltedFaces(wxRect(0, 0, 200, 200), 0, 0.5);
    EXPECT_EQ(flat.top, wxRect2DDouble(0, 0, 200, 200));
    EXPECT_EQ(flat.bottom, flat.top);
}

// Refused slices leave both Slices() and Total() unchanged. The accepted "tv" turns the first
// slice's share into 30 / 40 = 0.75, a sweep of 0.75 * 360 = 270.
TEST(PieChartSlices, AddingRefusesEmptyAndRepeatedNamesAndValuesNotAboveZero)
{
    CPieChart chart;
    ASSERT_NE(chart.AddSlice("TV", "TV", *wxBLUE, 30), nullptr);
    EXPECT_EQ(chart.AddSlice("", "no name", *wxRED, 5), nullptr);
    EXPECT_EQ(chart.AddSlice("TV", "again", *wxRED, 5), nullptr);
    EXPECT_EQ(chart.AddSlice("Zero", "Zero", *wxRED, 0), nullptr);
    EXPECT_EQ(chart.AddSlice("Less", "Less", *wxRED, -3), nullptr);
    EXPECT_EQ(chart.Slices().size(), 1u);
    EXPECT_DOUBLE_EQ(chart.Total(), 30);

    // Names are told apart by case; ids keep running past refusals.
    const CPieSlice* tv = chart.AddSlice("tv", "small tv", *wxRED, 10);
    ASSERT_NE(tv, nullptr);
    EXPECT_EQ(tv->id, 1);
    EXPECT_EQ(tv->lightColour, Lighten(*wxRED, 120));
    EXPECT_EQ(tv->darkColour, Darken(*wxRED, 10));
    EXPECT_EQ(tv->alpha, 255);
    // Adding a slice recomputes the shares and sweeps of the slices already there.
    EXPECT_FLOAT_EQ(chart.Slice(0)->share, 0.75f);
    EXPECT_FLOAT_EQ(chart.Slice(0)->sweep, 270.0f);
    EXPECT_FLOAT_EQ(tv->share, 0.25f);
    EXPECT_EQ(chart.LongestLegendText(), "small tv");
}

TEST(PieChartSlices, OneSliceIsTheWholePie)
{
    CPieChart chart;
    const CPieSlice* only = chart.AddSlice("Radio", "Radio", *wxRED, 6);
    ASSERT_NE(only, nullptr);
    EXPECT_FLOAT_EQ(only->share, 1.0f);
    EXPECT_EQ(ShareText(only->share), "100.00%");
    // A start angle does not cut a whole pie: its one span is 360 wide and contains both 90 and
    // 270.
    chart.SetStartAngle(123);
    const std::vector<CSliceSpan> spans = chart.Spans();
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_DOUBLE_EQ(spans[0].sweep, 360);
    EXPECT_TRUE(SpanContains(spans[0], 90) && SpanContains(spans[0], 270));
}

// The stored angle is the given one modulo 360, made non-negative: 725 gives 5, -10 gives 350.
TEST(PieChartSlices, StartAngleIsKeptBelow360)
{
    const struct
    {
        int given;
        int stored;
    } cases[] = {{725, 5}, {360, 0}, {0, 0}, {359, 359}, {720, 0}, {-10, 350}};
    CPieChart chart;
    for (const auto& c : cases)
    {
        chart.SetStartAngle(c.given);
        EXPECT_EQ(chart.settings.startAngle, c.stored) << c.given;
    }
}

// 7 percent of 301 is 21.07, kept as 21 whole pixels. Only slices present at the call get the gap:
// "c", added later, has 0 until SetSliceGap is called again.
TEST(PieChartSlices, GapIsAPercentOfTheTopFaceInWholePixelsForTheSlicesThere)
{
    CPieChart chart;
    chart.AddSlice("a", "a", *wxRED, 1);
    chart.AddSlice("b", "b", *wxRED, 2);
    chart.SetSliceGap(7, 301);
    EXPECT_EQ(chart.Slice(0)->gap, 21);
    EXPECT_EQ(chart.Slice(1)->gap, 21);
    chart.AddSlice("c", "c", *wxRED, 3);
    EXPECT_EQ(chart.Slice(2)->gap, 0);
    chart.SetSliceGap(0, 301);
    EXPECT_EQ(chart.Slice(0)->gap, 0);
}

// Each span starts where the previous one ended, wrapped below 360: 300 + 180 = 480 gives 120,
// then 120 + 90 = 210. The first span wraps past 0 and contains its start but not its end at 120.
TEST(PieChartSlices, SpansFollowOneAnotherFromTheStartAngleAndCloseTheCircle)
{
    const std::vector<CSliceSpan> spans = SliceSpans(300, {180, 90, 89.9999});
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_DOUBLE_EQ(spans[0].start, 300);
    EXPECT_DOUBLE_EQ(spans[1].start, 120);
    EXPECT_DOUBLE_EQ(spans[2].start, 210);
    EXPECT_DOUBLE_EQ(spans[2].sweep, 90); // rounding does not leave a hole
    EXPECT_TRUE(SpanContains(spans[0], 0));
    EXPECT_TRUE(SpanContains(spans[0], 119.9));
    EXPECT_FALSE(SpanContains(spans[0], 120));
    EXPECT_TRUE(SpanContains(spans[2], 299.99));
}

// Slices reaching into the back half (180 to 360) are painted before those in the front half (0 to
// 180), so nearer slices cover farther ones. A slice covering both 90 and 270 is split: its flat
// walls are painted first, and its top face and outer wall last.
TEST(PieChartOrder, BackSliceFirstFrontSliceLastBothWaysRound)
{
    const struct
    {
        const char* what;
        double start;
        std::vector<double> sweeps;
        std::vector<int> order;
        const char* steps;
    } cases[] = {
        {"quarters", 0, {90, 90, 90, 90}, {3, 2, 0, 1}, "3,2,0,1"},
        {"quarters turned", 45, {90, 90, 90, 90}, {2, 1, 3, 0}, "2,1,3,0"},
        {"six slices", 70, {40, 60, 80, 50, 70, 60}, {3, 2, 1, 4, 5, 0}, "3,2,1,4,5,0"},
        // one slice over both 90 and 270: first and last; the others one way only
        {"both, starting right of the front", 60, {250, 50, 60}, {0, 1, 2, 0}, "0w,1,2,0t"},
        {"both, starting above the back", 300, {340, 10, 10}, {0, 1, 2, 0}, "0w,1,2,0t"},
        {"both, starting left", 100, {352, 4, 4}, {0, 2, 1, 0}, "0w,2,1,0t"},
        {"one slice", 10, {360}, {0}, "0"},
        {"none", 0, {}, {}, ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(PaintOrder(SliceSpans(c.start, c.sweeps)), c.order) << c.what;
        EXPECT_EQ(Steps(c.start, c.sweeps), c.steps) << c.what;
    }
}

// Only the parts of a span inside the front half 0 to 180 get a curved outer wall. A flat cut wall
// is drawn only where it faces the viewer: {150, 300} ends at 90, where its end wall is edge-on
// and gets none.
TEST(PieChartShapes, WallsFacingTheViewerAreTheOnesDrawn)
{
    const CTiltedFaces faces = TiltedFaces(wxRect(0, 0, 300, 300), 50, 0.5);
    const struct
    {
        CSliceSpan span;
        std::vector<double> flatWalls;
        std::vector<std::pair<double, double>> curved;
    } cases[] = {
        {{100, 250}, {100, 350}, {{100, 180}}},     // both cut faces look into the gap
        {{300, 120}, {60}, {{0, 60}}},              // across 0: only its end wall
        {{200, 60}, {200}, {}},                     // at the back: no outer wall
        {{20, 40}, {60}, {{20, 60}}},               // front right: its start wall is hidden
        {{150, 300}, {150}, {{150, 180}, {0, 90}}}, // two front pieces; end wall edge-on
    };
    for (const auto& c : cases)
    {
        const CSliceShapes shapes = SliceShapes(faces, c.span, 0);
        EXPECT_EQ(shapes.flatWalls, c.flatWalls) << c.span.start;
        std::vector<std::pair<double, double>> curved;
        for (const CWallPiece& piece : shapes.curvedWall)
            curved.emplace_back(piece.from, piece.to);
        EXPECT_EQ(curved, c.curved) << c.span.start;
    }
}

// The push follows the span's middle angle, start + sweep / 2. Middle 90 moves the slice 20 down
// with no sideways shift, and middle 180 moves it 20 left with no vertical shift.
TEST(PieChartShapes, GapPushesTheSliceOutAlongItsMiddleAngle)
{
    const CTiltedFaces faces = TiltedFaces(wxRect(0, 0, 300, 300), 0, 0.5);
    const CSliceShapes down = SliceShapes(faces, {45, 90}, 20); // middle 90: straight down
    EXPECT_NEAR(down.top.m_x, 0, 1e-9);
    EXPECT_NEAR(down.top.m_y, 20, 1e-9);
    const CSliceShapes left = SliceShapes(faces, {135, 90}, 20);
    EXPECT_NEAR(left.top.m_x, -20, 1e-9);
    EXPECT_NEAR(left.bottom.m_y, 0, 1e-9);
    // A slice that is the whole pie stays where it is.
    const CSliceShapes whole = SliceShapes(faces, {10, 360}, 20);
    EXPECT_EQ(whole.top, faces.top);
}

// Here the top face runs from y 62.25 to 196.25 and the bottom rim reaches 237.75. So (150, 210)
// lies on the front wall, (150, 240) lies below everything, and (2, 60) lies above the top face.
TEST(PieChartHitTest, PointsOnFacesAndWallsAndTheNearerOfTwoOverlappingSlices)
{
    // Two halves: the front one (0 to 180) hides the cut face of the back one along the
    // 180 degree edge.
    const CTiltedFaces faces = TiltedFaces(wxRect(0, 0, 300, 300), 50, 0.5);
    const std::vector<CSliceSpan> spans = SliceSpans(0, {180, 180});
    const std::vector<CSliceShapes> shapes = {SliceShapes(faces, spans[0], 0),
                                              SliceShapes(faces, spans[1], 0)};
    const std::vector<CPaintStep> order = PaintSteps(spans);

    const wxPoint2DDouble overlap(75, 140);
    ASSERT_TRUE(shapes[0].TopFaceContains(overlap));
    ASSERT_TRUE(shapes[1].Contains(overlap)) << "the back slice's cut face lies there too";
    // Where two slices contain the point, the one later in the paint order wins; the front half is
    // painted last.
    EXPECT_EQ(HitTest(shapes, order, overlap), 0);

    EXPECT_EQ(HitTest(shapes, order, {150, 100}), 1);  // back half of the top face
    EXPECT_EQ(HitTest(shapes, order, {150, 210}), 0);  // front wall below the top face
    EXPECT_EQ(HitTest(shapes, order, {150, 240}), -1); // below the bottom rim
    EXPECT_EQ(HitTest(shapes, order, {2, 60}), -1);    // the square's corner
    EXPECT_EQ(HitTest(shapes, order, {299, 250}), -1);

    // Pushed apart, the gap between the halves is empty.
    const std::vector<CSliceShapes> apart = {SliceShapes(faces, spans[0], 30),
                                             SliceShapes(faces, spans[1], 30)};
    EXPECT_EQ(HitTest(apart, order, {100, 120}), 1); // the back half's cut face
    EXPECT_EQ(HitTest(apart, order, {150, 150}), -1);
    EXPECT_EQ(HitTest(apart, order, {150, 170}), 0);
}

TEST(PieChartHitTest, ASliceOverFrontAndBackHidesItsCutFacesBehindTheOthers)
{
    // Three quarters from 70: its end wall at 340 faces the small slice, which is nearer.
    const CTiltedFaces faces = TiltedFaces(wxRect(0, 0, 300, 300), 50, 0.5);
    // Slice 0 spans 70 to 340, covering both 90 and 270, so it is painted in two steps. Its cut
    // face at 340 is painted before the small slice, and that slice wins the overlapping point.
    const std::vector<CSliceSpan> spans = SliceSpans(70, {270, 90});
    const std::vector<CSliceShapes> shapes = {SliceShapes(faces, spans[0], 0),
                                              SliceShapes(faces, spans[1], 0)};
    const std::vector<CPaintStep> steps = PaintSteps(spans);
    ASSERT_EQ(shapes[0].flatWalls, std::vector<double>{340});
    const wxPoint2DDouble onBoth(240, 135); // the small slice's top face over the cut face
    ASSERT_TRUE(shapes[0].FlatWallContains(340, onBoth));
    ASSERT_TRUE(shapes[1].TopFaceContains(onBoth));
    EXPECT_EQ(HitTest(shapes, steps, onBoth), 1);
    EXPECT_EQ(HitTest(shapes, steps, {150, 100}), 0);
}

// Select returns the hit slice's index and marks only that slice selected. A click on no slice
// returns -1 and clears every selection.
TEST(PieChartHitTest, AClickSelectsOnlyTheSliceUnderIt)
{
    CPieChart chart;
    chart.AddSlice("front", "front", *wxRED, 1);
    chart.AddSlice("back", "back", *wxBLUE, 1);
    const wxRect client(0, 0, 860, 430);
    chart.Resize(client);
    chart.settings.tilt = 50;
    const wxRect square = chart.Square(client); // 30, 100, 300, 300
    // Square y + 200 is below the ellipse centre at y + 150, on the front half; y + 100 is above
    // it, on the back half.
    const wxPoint2DDouble frontPoint(square.x + 150, square.y + 200);
    const wxPoint2DDouble backPoint(square.x + 150, square.y + 100);

    EXPECT_EQ(chart.Select(client, backPoint), 1);
    EXPECT_TRUE(chart.Slice(1)->selected);
    EXPECT_EQ(chart.Select(client, frontPoint), 0);
    EXPECT_TRUE(chart.Slice(0)->selected);
    EXPECT_FALSE(chart.Slice(1)->selected);
    EXPECT_EQ(chart.Select(client, {5, 5}), -1);
    EXPECT_FALSE(chart.Slice(0)->selected || chart.Slice(1)->selected);
}

// In these cases the right margin is a twentieth of the width (860 gives 43, 1600 gives 80, 200
// gives 10). The first two pie area widths are two-thirds of the width rounded down; the 200-wide
// window gets 180 instead of 133.
TEST(PieChartLegend, MetricsFollowTheWindowSize)
{
    const struct
    {
        wxRect client;
        int pieAreaWidth, rightMargin, rowHeight, boxWidth, rowGap;
    } cases[] = {
        {wxRect(0, 0, 860, 430), 573, 43, 20, 37, 15},
        {wxRect(0, 0, 1600, 1000), 1066, 80, 25, 46, 18},
        {wxRect(0, 0, 200, 150), 180, 10, 10, 18, 7},
    };
    for (const auto& c : cases)
    {
        const CLegendMetrics m = LegendMetrics(c.client, 35);
        EXPECT_EQ(m.pieAreaWidth, c.pieAreaWidth) << c.client.width;
        EXPECT_EQ(m.rightMargin, c.rightMargin) << c.client.width;
        EXPECT_EQ(m.rowHeight, c.rowHeight) << c.client.width;
        EXPECT_EQ(m.boxWidth, c.boxWidth) << c.client.width;
        EXPECT_EQ(m.rowGap, c.rowGap) << c.client.width;
    }
}

TEST(PieChartLegend, ColumnsMoveRightUpToTheMarginOrAreCutThere)
{
    const wxRect client(0, 0, 860, 430);
    const CLegendMetrics m = LegendMetrics(client, 35);
    const wxRect square = PieSquare(client, m.pieAreaWidth, 35); // 65, 100, 300, 300

    // The arguments after the metrics are the row count, the first row, the text width and the
    // percent width. From the right edge at 807, the columns step left: percent at 757, text at
    // 757 - 43 - 80 = 634, box at 634 - 37 - 43 = 554.
    const CLegendLayout moved = LegendLayout(client, square, m, 6, 0, 80, 50);
    EXPECT_EQ(moved.top, 145); // centred on the square: 250 - 6 * 35 / 2
    EXPECT_EQ(moved.rowCount, 6);
    EXPECT_EQ(moved.Right(), 860 - 43 - 10);
    EXPECT_EQ(moved.percentX, moved.Right() - 50);
    EXPECT_EQ(moved.textX, moved.percentX - 43 - 80);
    EXPECT_EQ(moved.boxX, moved.textX - 37 - 43);
    EXPECT_EQ(moved.textWidth, 80);

    // Text 400 wide cannot fit beside the square ending at 365. The columns then start at the
    // square's right edge plus the margin, and the text width is cut to 817 - 50 - 43 - 488 = 236.
    const CLegendLayout cut = LegendLayout(client, square, m, 6, 0, 400, 50);
    EXPECT_EQ(cut.boxX, 365 + 43);
    EXPECT_EQ(cut.textX, 365 + 37 + 86);
    EXPECT_EQ(cut.Right(), 860 - 43);
    EXPECT_EQ(cut.textWidth, 860 - 43 - 50 - 43 - cut.textX);

    const CLegendLayout empty = LegendLayout(client, square, m, 0, 0, 0, 50);
    EXPECT_EQ(empty.rowCount, 0);
}

TEST(PieChartLegend, MoreSlicesThanFitScrollByWholeRows)
{
    const wxRect client(0, 0, 860, 430);
    const CLegendMetrics m = LegendMetrics(client, 0); // rows 20 high, 15 apart
    const wxRect square = PieSquare(client, m.pieAreaWidth, 0);
    // Nine rows at a 35-pixel pitch, less the last gap, fill 9 * 35 - 15 = 300, the square's full
    // height.
    ASSERT_EQ(RowsThatFit(square, m), 9);

    CLegendScroll scroll;
    scroll.Configure(8, m, square);
    EXPECT_FALSE(scroll.Needed());
    EXPECT_EQ(scroll.FirstRow(), 0);

    scroll.Configure(12, m, square);
    ASSERT_TRUE(scroll.Needed());
    // A range of 405 with a page of 300 leaves 105 pixels to scroll, which is three whole rows of
    // 35.
    EXPECT_EQ(scroll.Range(), 12 * 35 - 15);
    EXPECT_EQ(scroll.PageSize(), 300);
    scroll.LineDown();
    EXPECT_EQ(scroll.FirstRow(), 1);
    scroll.LineDown();
    EXPECT_EQ(scroll.FirstRow(), 2);
    scroll.LineUp();
    EXPECT_EQ(scroll.FirstRow(), 1);
    scroll.ScrollTo(69); // a thumb between rows shows the row it is in from the top
    EXPECT_EQ(scroll.FirstRow(), 1);
    scroll.PageDown(); // at the end: the last rows, in full
    EXPECT_EQ(scroll.Position(), scroll.Range() - scroll.PageSize());
    // The last position is 105, and 105 / 35 gives row 3. Further LineDown calls stay there, just
    // as LineUp stays at 0.
    EXPECT_EQ(scroll.FirstRow(), 3);
    scroll.LineDown();
    EXPECT_EQ(scroll.FirstRow(), 3);
    scroll.PageUp();
    EXPECT_EQ(scroll.FirstRow(), 0);
    scroll.LineUp();
    EXPECT_EQ(scroll.Position(), 0);

    // Scrolled, the legend starts at the top of the square and shows the rows that fit.
    const CLegendLayout layout = LegendLayout(client, square, m, 12, 3, 80, 50);
    EXPECT_EQ(layout.top, square.y);
    EXPECT_EQ(layout.rowCount, 9);
}

TEST(PieChartLegend, AddingSlicesAndResizingUpdateTheScrollRange)
{
    CPieChart chart;
    chart.Resize(wxRect(0, 0, 860, 430));
    for (int i = 0; i < 9; ++i)
        chart.AddSlice(wxString::Format("s%d", i), "s", *wxRED, 1);
    // Nine slices fit in the 860x430 layout, and the tenth needs scrolling. The larger window's
    // bigger square fits all ten again, so Resize recomputes the scroll too.
    EXPECT_FALSE(chart.Scroll().Needed());
    chart.AddSlice("s9", "s", *wxRED, 1);
    EXPECT_TRUE(chart.Scroll().Needed());
    chart.Resize(wxRect(0, 0, 1600, 1000));
    EXPECT_EQ(chart.Metrics().pieAreaWidth, 1066);
    EXPECT_FALSE(chart.Scroll().Needed());
}
} // namespace
