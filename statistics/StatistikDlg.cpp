// The statistics dialog.
#include "statistics/StatistikDlg.h"

#include "database/ChannelDatabase.h"
#include "languages/LanguageLibrary.h"
#include "languages/ResourceIds.h"
#include "languages/Resources.h"
#include "statistics/PieChartWnd.h"

#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include <algorithm>

namespace
{
constexpr int kRotationMax = 360;
constexpr int kRotationStart = 70;
constexpr int kSeparationMax = 20;
constexpr int kSeparationStart = 7;
// The chart starts further apart than the slider shows, until the slider is first moved.
constexpr int kChartSliceGap = 10;
constexpr int kChartTilt = 50;
constexpr int kChartPieOffset = 35;
const wxColour kPanelColour(180, 180, 180);
const wxColour kLegendBackground(220, 220, 200);

// The chart's size when the dialog opens, and the smallest the dialog lets it get.
const wxSize kChartDefaultSize(620, 400);
const wxSize kChartSmallestSize(320, 280);

wxString Count(int value)
{
    return wxString::Format("%i", std::max(value, 0));
}
} // namespace

bool CStatistikDlg::Create(wxWindow* parent, const CStatisticsFigures& figures)
{
    CLanguageLibrary* library = LanguageLibrary();
    if (!library || !library->LoadDialog(this, parent, IDD_STATISTICS))
        return false;
    SetEscapeId(IDC_STATISTICS_CLOSE);

    SetField(IDC_STATISTICS_TV, Count(figures.tvServices));
    SetField(IDC_STATISTICS_RADIO, Count(figures.radioServices));
    SetField(IDC_STATISTICS_TOTAL, Count(figures.tvServices + figures.radioServices));
    SetField(IDC_STATISTICS_STATUS, wxString::FromUTF8(figures.unknown));
    SetField(IDC_STATISTICS_TRANSPONDERS, Count(figures.transponders));
    SetField(IDC_STATISTICS_SATELLITES, Count(figures.satellites));
    SetField(IDC_STATISTICS_EXTRA, Count(figures.extra));

    m_chart = new CPieChartWnd;
    m_chart->Create(ResourceString(IDS_STATISTICS_CHART_TITLE), wxRect(kChartDefaultSize), this,
                    IDC_STATISTICS_CHART);
    if (!library->AttachPlaceholder(IDC_STATISTICS_CHART, m_chart, this))
        return false;

    // Opens at the chart's default size. The toolkit fits a dialog to its sizer's minimum
    // when it first shows it, so the user may make it smaller only from then on.
    if (wxSizer* sizer = GetSizer())
    {
        sizer->SetSizeHints(this);
        Bind(wxEVT_SHOW,
             [this, sizer](wxShowEvent& event)
             {
                 event.Skip();
                 if (!event.IsShown() || m_chart->GetMinSize() == SmallestChartSize())
                     return;
                 CallAfter(
                     [this, sizer]
                     {
                         const wxSize smallest = SmallestChartSize();
                         m_chart->SetMinSize(smallest);
                         m_chart->GetParent()->SetMinSize(smallest);
                         SetMinSize(sizer->ComputeFittingWindowSize(this));
                     });
             });
    }

    // The chart takes its settings at its final size: the slices' gap depends on it.
    AddSlices(figures);
    SetUpChart();

    struct SliderSetting
    {
        int id;
        int maximum;
        int start;
    };
    const SliderSetting sliders[] = {{IDC_STATISTICS_ROTATION, kRotationMax, kRotationStart},
                                     {IDC_STATISTICS_SEPARATION, kSeparationMax, kSeparationStart}};
    for (const SliderSetting& setting : sliders)
    {
        if (auto* slider = wxDynamicCast(FindWindow(setting.id), wxSlider))
        {
            slider->SetRange(0, setting.maximum);
            slider->SetValue(setting.start);
        }
        Bind(wxEVT_SLIDER, &CStatistikDlg::OnSlider, this, setting.id);
    }
    CentreOnParent();
    return true;
}

wxSize CStatistikDlg::SmallestChartSize() const
{
    // Never so narrow that a legend text is cut: in Greek the two radio slices differ only
    // at the end of their texts.
    return wxSize(
        m_chart->Chart().NarrowestFittingWidth(kChartSmallestSize.x, kChartSmallestSize.y),
        kChartSmallestSize.y);
}

void CStatistikDlg::SetField(int id, const wxString& text)
{
    if (auto* field = wxDynamicCast(FindWindow(id), wxStaticText))
        field->SetLabel(text);
}

void CStatistikDlg::AddSlices(const CStatisticsFigures& f)
{
    const wxString tv = ResourceString(IDS_LIST_KIND_TV);
    const wxString radio = ResourceString(IDS_STATISTICS_RADIO);
    struct Slice
    {
        wxString text;
        int value;
        wxColour colour;
    };
    // Slices whose value is 0 (the HD ones, as the receiver keeps no HD flag) stay out.
    const Slice slices[] = {
        {wxString::Format(L"%s SD fta", tv), f.tvServices - f.hdServices - f.scrambledTv,
         wxColour(100, 149, 237)},
        {wxString::Format(L"%s HD fta ", tv), f.hdServices - f.scrambledHd, wxColour(154, 205, 50)},
        {wxString::Format(L"%s SD \u20AC", tv), f.scrambledTv, wxColour(0, 100, 0)},
        {wxString::Format(L"%s HD \u20AC", tv), f.scrambledHd, wxColour(176, 196, 222)},
        {radio, f.radioServices - f.scrambledRadio, wxColour(205, 92, 92)},
        {wxString::Format(L"%s \u20AC", radio), f.scrambledRadio, wxColour(220, 20, 60)},
    };
    for (const Slice& slice : slices)
        m_chart->AddSlice(slice.text, slice.text, slice.colour, slice.value);
}

void CStatistikDlg::SetUpChart()
{
    const CPieChartSettings& settings = m_chart->Chart().settings;
    m_chart->SetPanelColours(kPanelColour, Lighten(kPanelColour, settings.lightAmount),
                             Darken(kPanelColour, settings.darkAmount));
    m_chart->SetLegendBackgroundColour(kLegendBackground);
    m_chart->SetTilt(kChartTilt);
    m_chart->SetSliceGap(kChartSliceGap);
    m_chart->SetStartAngle(kRotationStart);
    m_chart->SetChartBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    m_chart->SetPieOffset(kChartPieOffset);
}

void CStatistikDlg::OnSlider(wxCommandEvent& event)
{
    if (event.GetId() == IDC_STATISTICS_ROTATION)
        m_chart->SetStartAngle(event.GetInt());
    else
        m_chart->SetSliceGap(event.GetInt());
}
