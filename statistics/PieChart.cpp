// What the pie chart shows: its slices and settings, and the state of its legend.
#include "statistics/PieChart.h"

#include <algorithm>

namespace
{
// A slice's own colours: a light one for its flat walls and the bottom of its top face,
// a dark one for the top.
constexpr double kSliceLightAmount = 120;
// Both amounts are on the 0 to 255 scale that Lighten and Darken use. 120 moves each channel
// 120/255 of the way to white, and 10 moves it 10/255 of the way to black.
constexpr double kSliceDarkAmount = 10;
} // namespace

const CPieSlice* CPieChart::AddSlice(const wxString& name, const wxString& legendText,
                                     const wxColour& colour, double value)
{
    // Writing !(value > 0) also rejects NaN, which a test of value <= 0 would let through.
    if (name.empty() || !(value > 0))
        return nullptr;
    for (const auto& entry : m_slices)
    {
        if (entry.second.name == name)
            return nullptr;
    }

    CPieSlice slice;
    // Ids only grow as slices are added, so the map's id order is the order of adding. Spans,
    // Shapes and Ids all walk the map in that order and depend on matching it.
    slice.id = m_nextId++;
    slice.value = value;
    slice.name = name;
    slice.legendText = legendText;
    slice.colour = colour;
    slice.lightColour = Lighten(colour, kSliceLightAmount);
    slice.darkColour = Darken(colour, kSliceDarkAmount);
    const int id = slice.id;
    m_slices.emplace(id, std::move(slice));
    m_total += value;
    if (legendText.length() > m_longestLegendText.length())
        m_longestLegendText = legendText;
    // The total has changed, so every slice's share is computed again: adding 1 and then 3 gives
    // shares 0.25 and 0.75. Resize then uses the last client rectangle, which is empty until the
    // first Resize.
    UpdateShares();
    // A new text may need a wider legend.
    Resize(m_client);
    return &m_slices.at(id);
}

void CPieChart::UpdateShares()
{
    for (auto& entry : m_slices)
    {
        CPieSlice& slice = entry.second;
        slice.share = static_cast<float>(slice.value / m_total);
        slice.sweep = slice.share * 360.0f;
    }
}

void CPieChart::SetStartAngle(int degrees)
{
    // In C++ the remainder keeps the sign of the dividend, so -90 gives -90, which becomes 270;
    // 450 gives 90.
    degrees %= 360;
    settings.startAngle = degrees < 0 ? degrees + 360 : degrees;
}

void CPieChart::SetSliceGap(int percent, int topFaceWidth)
{
    // Integer division truncates: 15 percent of a 101-pixel face gives a gap of 15.
    for (auto& entry : m_slices)
        entry.second.gap = percent * topFaceWidth / 100;
}

const CPieSlice* CPieChart::Slice(int id) const
{
    const auto found = m_slices.find(id);
    return found != m_slices.end() ? &found->second : nullptr;
}

wxRect CPieChart::Square(const wxRect& client) const
{
    return PieSquare(client, m_metrics.pieAreaWidth, settings.pieOffset);
}

CTiltedFaces CPieChart::Faces(const wxRect& client) const
{
    return TiltedFaces(Square(client), settings.tilt, settings.thicknessFactor);
}

std::vector<int> CPieChart::Ids() const
{
    std::vector<int> ids;
    for (const auto& entry : m_slices)
        ids.push_back(entry.first);
    return ids;
}

std::vector<CSliceSpan> CPieChart::Spans() const
{
    std::vector<double> sweeps;
    for (const auto& entry : m_slices)
        sweeps.push_back(entry.second.sweep);
    return SliceSpans(settings.startAngle, sweeps);
}

std::vector<CSliceShapes> CPieChart::Shapes(const wxRect& client) const
{
    const CTiltedFaces faces = Faces(client);
    const std::vector<CSliceSpan> spans = Spans();
    std::vector<CSliceShapes> shapes;
    size_t i = 0;
    for (const auto& entry : m_slices)
        shapes.push_back(SliceShapes(faces, spans[i++], entry.second.gap));
    return shapes;
}

int CPieChart::SliceAt(const wxRect& client, const wxPoint2DDouble& point) const
{
    // HitTest returns a position in map order; Ids() turns that position back into a slice id.
    const int index = HitTest(Shapes(client), PaintSteps(Spans()), point);
    return index < 0 ? -1 : Ids()[static_cast<size_t>(index)];
}

int CPieChart::Select(const wxRect& client, const wxPoint2DDouble& point)
{
    const int id = SliceAt(client, point);
    // Every other slice loses its selection, even when the point hits nothing and id is -1.
    for (auto& entry : m_slices)
        entry.second.selected = entry.first == id;
    return id;
}

void CPieChart::Resize(const wxRect& client)
{
    m_client = client;
    // The metrics come first, because the scroll range is set from them and from the square at the
    // new pie area width.
    m_metrics = LegendMetrics(client, settings.pieOffset, m_measure);
    m_scroll.Configure(static_cast<int>(m_slices.size()), m_metrics, Square(client));
}

void CPieChart::SetLegendMeasure(CLegendMeasure measure)
{
    m_measure = std::move(measure);
    Resize(m_client);
}

int CPieChart::NarrowestFittingWidth(int narrowest, int height) const
{
    return ::NarrowestFittingWidth(narrowest, height, settings.pieOffset, m_measure);
}
