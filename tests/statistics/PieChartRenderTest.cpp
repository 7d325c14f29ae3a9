// The pie chart drawn into bitmaps: the pixels show each slice in its own colours where it
// lies, the highlight over a selected slice, and only panel and title without slices.
// The chart window itself: legend scroll bar, clicks and scrolling.
#include "Resize.h"
#include "statistics/PieChart.h"
#include "statistics/PieChartPainter.h"
#include "statistics/PieChartWnd.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/scrolbar.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{
// Every render and every geometry query below uses this one size, so the points computed from
// Shapes, Faces and Square match the pixels of the bitmap that Render fills.
const wxSize kSize(860, 430);
// The panel colour outside the rounded corners, which the empty-chart test expects exactly, with
// tolerance 0, at pixel (0, 0).
const wxColour kBackground(90, 90, 90);
// The rendered image is searched for this colour to tell whether the legend was drawn at all.
const wxColour kLegendBackground(220, 220, 200);

// One slice as the tests hand it to AddSlice, where the name also serves as the legend text.
struct SliceSpec
{
    const char* name;
    wxColour colour;
    double value;
};

// Six slices with values summing to 50 (20 + 8 + 10 + 4 + 5 + 3), so the smallest, at 3, still
// gets 3/50 of the circle, wide enough for a probe well inside it.
const SliceSpec kSixSlices[] = {
    {"TV SD fta", wxColour(100, 149, 237), 20},
    {"TV HD fta", wxColour(154, 205, 50), 8},
    {"TV SD \xE2\x82\xAC", wxColour(0, 100, 0), 10},
    {"TV HD \xE2\x82\xAC", wxColour(176, 196, 222), 4},
    {"Radio", wxColour(205, 92, 92), 5},
    {"Radio \xE2\x82\xAC", wxColour(220, 20, 60), 3},
};

// A chart set up as the statistics dialog sets up its own.
CPieChart MakeChart(const std::vector<SliceSpec>& slices)
{
    CPieChart chart;
    chart.settings.title = "Channel mix";
    chart.settings.backgroundColour = kBackground;
    chart.settings.panelLightColour = wxColour(238, 238, 238);
    chart.settings.panelDarkColour = wxColour(172, 172, 172);
    chart.settings.legendBackgroundColour = kLegendBackground;
    chart.settings.tilt = 50;
    chart.settings.pieOffset = 35;
    chart.Resize(wxRect(kSize));
    for (const SliceSpec& slice : slices)
        chart.AddSlice(wxString::FromUTF8(slice.name), wxString::FromUTF8(slice.name), slice.colour,
                       slice.value);
    chart.SetStartAngle(70);
    // The gap is given as 10 together with the pie's top-face width, so it scales with the pie: a
    // top face 400 wide gives each slice a gap of 10 * 400 / 100 = 40, as the dialog test checks
    // for the dialog's chart.
    chart.SetSliceGap(10, static_cast<int>(chart.Faces(wxRect(kSize)).top.m_width));
    return chart;
}

wxImage Render(const CPieChart& chart)
{
    // With depth 24 the pixels are read back as plain red, green and blue.
    wxBitmap bitmap(kSize, 24);
    RenderPieChart(bitmap, chart);
    return bitmap.ConvertToImage();
}

wxColour Pixel(const wxImage& image, const wxPoint2DDouble& at)
{
    // Rounding rather than truncating reads the pixel nearest the geometric point: 12.6 reads
    // pixel 13, not 12.
    const int x = static_cast<int>(std::lround(at.m_x));
    const int y = static_cast<int>(std::lround(at.m_y));
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

wxColour Mix(const wxColour& from, const wxColour& to, double t)
{
    auto mix = [t](int a, int b)
    { return static_cast<unsigned char>(std::lround(a + (b - a) * t)); };
    return wxColour(mix(from.Red(), to.Red()), mix(from.Green(), to.Green()),
                    mix(from.Blue(), to.Blue()));
}

bool Close(const wxColour& actual, const wxColour& expected, int tolerance)
{
    // The largest single channel difference must be within the tolerance, so (100,100,100) against
    // (104,98,100) is close at 4 but not at 3.
    return std::max({std::abs(actual.Red() - expected.Red()),
                     std::abs(actual.Green() - expected.Green()),
                     std::abs(actual.Blue() - expected.Blue())}) <= tolerance;
}

::testing::AssertionResult Near(const wxColour& actual, const wxColour& expected, int tolerance)
{
    // Returning an AssertionResult makes a failing EXPECT print both colours in CSS syntax instead
    // of a bare false.
    if (Close(actual, expected, tolerance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.GetAsString(wxC2S_CSS_SYNTAX) << " is not near "
                                         << expected.GetAsString(wxC2S_CSS_SYNTAX);
}

bool IsGrey(const wxColour& c, int tolerance = 3)
{
    // Grey means a small spread between the highest and lowest channel: (120,122,121) spreads 2
    // and passes the default 3, while a slice colour such as (205,92,92) spreads 113.
    return std::max({c.Red(), c.Green(), c.Blue()}) - std::min({c.Red(), c.Green(), c.Blue()}) <=
           tolerance;
}

// A point well inside a slice's top face, halfway out along its middle angle, and the
// colour its top-to-bottom gradient has there.
struct Probe
{
    wxPoint2DDouble at;
    wxColour expected;
};

// Shapes and Slices are paired by the running index i, so shapes[i] is taken to belong to the i-th
// slice in the order the chart iterates them.
std::vector<Probe> TopFaceProbes(const CPieChart& chart)
{
    std::vector<Probe> probes;
    const std::vector<CSliceShapes> shapes = chart.Shapes(wxRect(kSize));
    size_t i = 0;
    for (const auto& entry : chart.Slices())
    {
        const CSliceShapes& shape = shapes[i++];
        wxRect2DDouble half = shape.top;
        // Insetting by a quarter on each side leaves the middle half of the top ellipse, so its
        // rim at the slice's middle angle lies halfway out from the centre, away from the slice's
        // edges; a top of 400 by 200 gives an inset rect of 200 by 100.
        half.Inset(shape.top.m_width / 4, shape.top.m_height / 4);
        const wxPoint2DDouble at = RimPoint(half, shape.span.start + shape.span.sweep / 2);
        // The gradient spans the whole top face vertically, so its fraction is the probe's depth
        // within that face: a probe 50 below the top of a face 200 high gets t = 0.25, a quarter
        // of the way from dark to light.
        const double t = (at.m_y - shape.top.m_y) / shape.top.m_height;
        probes.push_back({at, Mix(entry.second.darkColour, entry.second.lightColour, t)});
    }
    return probes;
}

TEST(PieChartRender, EachSliceShowsItsOwnColoursWhereItLies)
{
    // Each start angle puts every slice in a different place around the pie, so each slice's
    // colour is checked at front, back and sides.
    for (const int start : {0, 70, 200, 300})
    {
        CPieChart chart = MakeChart({std::begin(kSixSlices), std::end(kSixSlices)});
        chart.SetStartAngle(start);
        const wxImage image = Render(chart);
        const std::vector<Probe> probes = TopFaceProbes(chart);
        // All six slices must have produced a probe, or the loop below would check fewer slices
        // and still pass.
        ASSERT_EQ(probes.size(), 6u);
        for (size_t i = 0; i < probes.size(); ++i)
            EXPECT_TRUE(Near(Pixel(image, probes[i].at), probes[i].expected, 6))
                << "slice " << i << " starting at " << start;
    }
}

TEST(PieChartRender, WallsOfTheFrontSliceShowBelowItsTopFace)
{
    // One slice over the front: its outer wall runs from the slice colour to its dark one.
    CPieChart chart =
        MakeChart({{"Front", wxColour(200, 40, 40), 1}, {"Back", wxColour(40, 40, 200), 3}});
    chart.SetStartAngle(45);
    const wxImage image = Render(chart);
    const CSliceShapes front = chart.Shapes(wxRect(kSize))[0];
    const double x = front.top.GetCentre().m_x;
    // The lowest point of the top ellipse under the slice's centre; bottomRim is the same point of
    // the bottom ellipse, and the wall's pixels lie between the two.
    const double topRim = front.top.GetCentre().m_y + front.top.m_height / 2;
    const double bottomRim = front.bottom.GetCentre().m_y + front.bottom.m_height / 2;
    // Halfway between the two rims lies on the front slice's wall, so the pixel must be mostly red
    // with little blue.
    const wxColour wall = Pixel(image, {x, (topRim + bottomRim) / 2});
    EXPECT_GT(wall.Red(), 150);
    EXPECT_LT(wall.Blue(), 60);
    // Four pixels below the bottom rim lies past the pie on the panel, near its dark colour; the
    // wide tolerance of 60 allows for where on the panel gradient the point falls, and IsGrey then
    // shows that no slice colour reached it.
    EXPECT_TRUE(Near(Pixel(image, {x, bottomRim + 4}), wxColour(172, 172, 172), 60))
        << "panel below the wall";
    EXPECT_TRUE(IsGrey(Pixel(image, {x, bottomRim + 4}), 4));
}

TEST(PieChartRender, SelectedSliceIsOverlaidWithTheHighlight)
{
    CPieChart chart = MakeChart({std::begin(kSixSlices), std::end(kSixSlices)});
    const std::vector<Probe> probes = TopFaceProbes(chart);
    // Taken from the chart's settings, which MakeChart leaves as they are, so the test follows the
    // chart's own highlight colour.
    const wxColour highlight = chart.settings.highlightColour;
    for (size_t selected = 0; selected < probes.size(); ++selected)
    {
        // Select returns the index of the slice hit at a point, so each slice's own probe must
        // pick that slice; the next pass moves the selection on without clearing it first.
        ASSERT_EQ(chart.Select(wxRect(kSize), probes[selected].at), static_cast<int>(selected));
        const wxImage image = Render(chart);
        for (size_t i = 0; i < probes.size(); ++i)
        {
            // Only the selected slice changes: its colour moves 100/255 of the way to the
            // highlight, so a red channel of 100 with a highlight red of 255 becomes about 100 +
            // 155 * 100 / 255 = 161.
            const wxColour expected = i == selected
                                          ? Mix(probes[i].expected, highlight, 100.0 / 255.0)
                                          : probes[i].expected;
            EXPECT_TRUE(Near(Pixel(image, probes[i].at), expected, 6))
                << "slice " << i << " with slice " << selected << " selected";
        }
    }
}

TEST(PieChartRender, LegendRowsShowEachSliceColourBesideThePie)
{
    const CPieChart chart = MakeChart({std::begin(kSixSlices), std::end(kSixSlices)});
    const wxImage image = Render(chart);
    const wxRect square = chart.Square(wxRect(kSize));
    const CLegendMetrics& metrics = chart.Metrics();
    // Six rows starting from row 0 with no text widths, since only the rows' vertical positions
    // are read here.
    const CLegendLayout layout = LegendLayout(wxRect(kSize), square, metrics, 6, 0, 0, 0);
    int row = 0;
    for (const auto& entry : chart.Slices())
    {
        // The colour box: a run of the slice's own colour on its row, right of the pie.
        const int y = layout.RowTop(row++, metrics) + metrics.rowHeight / 2;
        int run = 0;
        int longest = 0;
        // Scans from the pie square's right edge to the bitmap's edge for the longest run of
        // pixels within 2 of the slice colour; it must be at least the box width less 4.
        for (int x = square.GetRight(); x < kSize.x; ++x)
        {
            // A pixel off the colour resets the run to 0, so scattered matches along the row never
            // add up to a box.
            run = Close(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)),
                        entry.second.colour, 2)
                      ? run + 1
                      : 0;
            longest = std::max(longest, run);
        }
        EXPECT_GE(longest, metrics.boxWidth - 4) << entry.second.name;
    }
}

TEST(PieChartRender, WithoutSlicesOnlyPanelAndTitle)
{
    const CPieChart chart = MakeChart({});
    const wxImage image = Render(chart);

    EXPECT_TRUE(Near(Pixel(image, {0, 0}), kBackground, 0)) << "outside the rounded panel";
    // The panel's gradient runs from the light colour at the top left to the dark one at the
    // bottom right, so points 40 in from those corners come within 12 of each.
    EXPECT_TRUE(Near(Pixel(image, {40, 40}), wxColour(238, 238, 238), 12)) << "panel, top left";
    EXPECT_TRUE(Near(Pixel(image, {kSize.x - 40.0, kSize.y - 40.0}), wxColour(172, 172, 172), 12))
        << "panel, bottom right";

    // Grey panel and black title: no slice colour, no legend background anywhere.
    int coloured = 0;
    int titleInk = 0;
    for (int y = 0; y < kSize.y; ++y)
    {
        for (int x = 0; x < kSize.x; ++x)
        {
            const wxColour c(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
            // Every pixel that is not grey counts; the legend background (220,220,200), spreading
            // 20, would count as well, so none may appear without slices.
            coloured += !IsGrey(c);
            // The title is looked for as dark pixels, red below 100, in the band from y 30 to 59;
            // more than 20 of them show that a title was drawn.
            titleInk += y >= 30 && y < 60 && c.Red() < 100;
        }
    }
    EXPECT_EQ(coloured, 0);
    EXPECT_GT(titleInk, 20);
}

TEST(PieChartRender, TheLegendBackgroundShowsWithSlicesOnly)
{
    // A single slice is enough to bring up the legend background that the empty-chart test shows
    // to be absent without slices.
    const wxImage image = Render(MakeChart({{"Radio", wxColour(205, 92, 92), 6}}));
    bool found = false;
    for (int y = 0; y < kSize.y && !found; ++y)
    {
        // Only the right half is searched, where the legend lies beside the pie, and the search
        // stops at the first match.
        for (int x = kSize.x / 2; x < kSize.x && !found; ++x)
            found = Close(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)),
                          kLegendBackground, 1);
    }
    EXPECT_TRUE(found);
}

// The window: a frame of the dialog's chart size holding the chart.
class PieChartWindow : public ::testing::Test
{
  protected:
    // The frame's client area is sized before the chart is created with the same rect, so the
    // chart fills it; the first window test checks that the chart's client size equals kSize.
    void SetUp() override
    {
        frame = new wxFrame(nullptr, wxID_ANY, "chart");
        frame->SetClientSize(kSize);
        chart = new CPieChartWnd;
        ASSERT_TRUE(chart->Create("Channel mix", wxRect(kSize), frame, 1));
        frame->Show();
        // The frame is shown and laid out before a test reads sizes or positions.
        Flush();
    }
    void TearDown() override
    {
        // A top-level window's Destroy only schedules its deletion, so the Flush after it lets the
        // deletion run before the next test makes its frame.
        frame->Destroy();
        Flush();
    }
    static void Flush()
    {
        // Several rounds, since handling one event can post further ones.
        for (int i = 0; i < 5; ++i)
        {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->Yield(true);
        }
    }
    void AddSlices(int count)
    {
        // Names repeat across calls, so a second call adds "Slice 0" again; the red channel is 20
        // * i and the value 1 + i, so no two slices in one call are equal.
        for (int i = 0; i < count; ++i)
            chart->AddSlice(wxString::Format("Slice %d", i), wxString::Format("Slice %d", i),
                            wxColour(20 * i, 100, 200), 1 + i);
    }

    wxFrame* frame = nullptr;
    CPieChartWnd* chart = nullptr;
};

TEST_F(PieChartWindow, LegendScrollBarShowsOnlyWhenTheRowsDoNotFit)
{
    ASSERT_EQ(chart->GetClientSize(), kSize);
    // Nine rows still fit in the legend at 860 by 430, so the bar stays hidden.
    AddSlices(9);
    EXPECT_FALSE(chart->LegendScrollBar()->IsShown());
    AddSlices(1); // "Slice 0" again: refused
    EXPECT_EQ(chart->Chart().Slices().size(), 9u);
    // A tenth distinct slice no longer fits, which brings the bar up.
    chart->AddSlice("Slice 9", "Slice 9", *wxRED, 2);
    ASSERT_TRUE(chart->LegendScrollBar()->IsShown());

    const wxRect square = chart->Chart().Square(chart->ClientRect());
    const wxRect bar = chart->LegendScrollBar()->GetRect();
    // The bar sits in the right margin of one twentieth of the width, at x = 860 - 43 = 817, level
    // with the pie square and as tall.
    EXPECT_EQ(bar.x, kSize.x - kSize.x / 20);
    EXPECT_EQ(bar.y, square.y);
    EXPECT_EQ(bar.height, square.height);
    // The range follows the legend's scroll range and a page is the square's height, so thumb
    // positions count in pixels.
    EXPECT_EQ(chart->LegendScrollBar()->GetRange(), chart->Chart().Scroll().Range());
    EXPECT_EQ(chart->LegendScrollBar()->GetPageSize(), square.height);

    // Larger, every row fits again.
    ASSERT_TRUE(ResizeAndSettle(*frame, wxSize(1400, 900), ResizeWhat::ClientArea));
    EXPECT_FALSE(chart->LegendScrollBar()->IsShown());
}

TEST_F(PieChartWindow, ScrollBarMovesTheLegendByWholeRows)
{
    // Twelve rows, more than fit at this size, so the legend can scroll.
    AddSlices(12);
    wxScrollBar* bar = chart->LegendScrollBar();
    const int step = chart->Chart().Metrics().RowStep();
    // Each event goes through the bar's own handler with a position in pixels, as a user's
    // scrolling would.
    auto scroll = [bar](wxEventType type, int position)
    {
        wxScrollEvent event(type, bar->GetId(), position, wxVERTICAL);
        event.SetEventObject(bar);
        bar->GetEventHandler()->ProcessEvent(event);
    };

    // One line down moves the legend by one row, and the thumb is set to that row's offset of one
    // row step.
    scroll(wxEVT_SCROLL_LINEDOWN, 1);
    EXPECT_EQ(chart->Chart().Scroll().FirstRow(), 1);
    EXPECT_EQ(bar->GetThumbPosition(), step);
    // A position one and a half steps down still shows row 1 first, so the legend always starts on
    // a whole row.
    scroll(wxEVT_SCROLL_THUMBTRACK, step + step / 2);
    EXPECT_EQ(chart->Chart().Scroll().FirstRow(), 1);
    // Dragging to the end of the range makes the first row 12 less the rows that fit, so the last
    // row ends at the bottom of the legend.
    scroll(wxEVT_SCROLL_THUMBTRACK, bar->GetRange());
    EXPECT_EQ(
        chart->Chart().Scroll().FirstRow(),
        12 - RowsThatFit(chart->Chart().Square(chart->ClientRect()), chart->Chart().Metrics()));
    scroll(wxEVT_SCROLL_TOP, 0);
    EXPECT_EQ(chart->Chart().Scroll().FirstRow(), 0);
    // Repaints posted by the scrolling run before TearDown destroys the frame.
    Flush();
}

TEST_F(PieChartWindow, ClickSelectsTheSliceUnderThePointer)
{
    AddSlices(2);
    chart->SetTilt(50);
    const std::vector<CSliceShapes> shapes = chart->Chart().Shapes(chart->ClientRect());
    const wxPoint2DDouble centre = shapes[1].top.GetCentre();
    // A point on a small 40 by 20 ellipse around the centre, at slice 1's middle angle, lies
    // inside slice 1 near the centre whatever the pie's size.
    const wxPoint2DDouble inSlice =
        RimPoint(wxRect2DDouble(centre.m_x - 20, centre.m_y - 10, 40, 20),
                 shapes[1].span.start + shapes[1].span.sweep / 2);
    auto click = [this](const wxPoint2DDouble& at)
    {
        wxMouseEvent event(wxEVT_LEFT_DOWN);
        // The position is truncated to whole pixels, as a mouse event carries them.
        event.SetPosition(wxPoint(static_cast<int>(at.m_x), static_cast<int>(at.m_y)));
        event.SetEventObject(chart);
        chart->GetEventHandler()->ProcessEvent(event);
    };

    click(inSlice);
    EXPECT_TRUE(chart->Chart().Slice(1)->selected);
    EXPECT_FALSE(chart->Chart().Slice(0)->selected);
    // A click at (3, 3), in the corner away from the pie, hits no slice and clears the selection.
    click({3, 3});
    EXPECT_FALSE(chart->Chart().Slice(1)->selected);
    Flush();
}
} // namespace
