// The statistics dialog as the document's command opens it: its counts, the slices of its
// chart, its sliders, its texts in every language, and how it resizes.
#include "AppFixture.h"
#include "Resize.h"

#include "database/ChannelDatabase.h"
#include "document/Quellorin9750Doc.h"
#include "frame/MainFrame.h"
#include "languages/ResourceIds.h"
#include "languages/Resources.h"
#include "statistics/PieChartWnd.h"
#include "statistics/StatistikDlg.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/modalhook.h>
#include <wx/scrolbar.h>
#include <wx/slider.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace
{
// Catches the statistics dialog as it is about to run, hands it to the test and ends it.
class CDialogCatcher : public wxModalDialogHook
{
  public:
    // The hook is registered on construction, so it sees any dialog shown while the catcher lives,
    // including the one the next command opens.
    explicit CDialogCatcher(std::function<void(CStatistikDlg&)> inspect)
        : inspect(std::move(inspect))
    {
        Register();
    }
    // Counts the statistics dialogs seen, of which the tests expect exactly one per command.
    int caught = 0;

  protected:
    // Returning wxID_CANCEL for every dialog makes ShowModal return at once without a modal loop,
    // so the inspection runs on the built dialog before it would have been shown.
    int Enter(wxDialog* dialog) override
    {
        // Other dialogs are ended as well but neither counted nor inspected.
        if (auto* statistics = dynamic_cast<CStatistikDlg*>(dialog))
        {
            ++caught;
            inspect(*statistics);
        }
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

  private:
    std::function<void(CStatistikDlg&)> inspect;
};

wxString Field(wxWindow& dialog, int id)
{
    auto* field = wxDynamicCast(dialog.FindWindow(id), wxStaticText);
    // A missing control gives the text "(missing)", so a comparison fails with a readable value
    // instead of a crash.
    return field ? field->GetLabel() : "(missing)";
}

wxSlider* Slider(wxWindow& dialog, int id)
{
    return wxDynamicCast(dialog.FindWindow(id), wxSlider);
}

// SetValue sends no event of its own, so the slider event is sent here, with the position as its
// int, through the slider's handler as a user's drag would.
void MoveSlider(wxWindow& dialog, int id, int position)
{
    wxSlider* slider = Slider(dialog, id);
    slider->SetValue(position);
    wxCommandEvent event(wxEVT_SLIDER, id);
    event.SetInt(position);
    event.SetEventObject(slider);
    slider->GetEventHandler()->ProcessEvent(event);
}

// Keyed by name, so slices compare regardless of the order the chart keeps them in; a repeated
// name would keep the last value.
std::map<wxString, double> SliceValues(const CPieChartWnd& chart)
{
    std::map<wxString, double> values;
    for (const auto& entry : chart.Chart().Slices())
        values[entry.second.name] = entry.second.value;
    return values;
}

// The texts a user reads in the dialog, apart from the figures: title, captions, button.
std::vector<wxString> Captions(wxDialog& dialog)
{
    std::vector<wxString> texts{dialog.GetTitle()};
    std::function<void(wxWindow&)> collect = [&](wxWindow& window)
    {
        for (wxWindow* child : window.GetChildren())
        {
            // Controls with ids from IDC_STATISTICS_SATELLITES to IDC_STATISTICS_EXTRA hold
            // figures, not captions, so their texts are skipped; this takes those ids to form one
            // unbroken range.
            const bool figure = child->GetId() >= IDC_STATISTICS_SATELLITES &&
                                child->GetId() <= IDC_STATISTICS_EXTRA;
            if ((wxDynamicCast(child, wxStaticText) && !figure) || wxDynamicCast(child, wxButton) ||
                wxDynamicCast(child, wxStaticBox))
                texts.push_back(child->GetLabel());
            // The recursion reaches controls nested in boxes and panels, in child order, so two
            // languages give their captions in the same sequence for comparison.
            collect(*child);
        }
    };
    collect(dialog);
    return texts;
}

class StatisticsDialog : public AppFixture
{
};

TEST_F(StatisticsDialog, CommandShowsTheCountsOfTheBuiltInDatabase)
{
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    // The expected slices below are derived from these figures, while the text fields are checked
    // against the counts of the built-in database.
    const CStatisticsFigures figures = doc->Db().StatisticsFigures();
    // At least one scrambled TV service is needed for its own slice to appear in the chart.
    ASSERT_GT(figures.scrambledTv, 0);

    CDialogCatcher catcher(
        [&](CStatistikDlg& dialog)
        {
            EXPECT_EQ(dialog.GetTitle(), "Statistics");
            // The dialog opens over the document's window, not the main frame.
            EXPECT_EQ(dialog.GetParent(), doc->GetDocumentWindow());
            EXPECT_EQ(Field(dialog, IDC_STATISTICS_TV), "30");
            EXPECT_EQ(Field(dialog, IDC_STATISTICS_RADIO), "6");
            EXPECT_EQ(Field(dialog, IDC_STATISTICS_TOTAL), "36");
            // 30 TV and 6 radio services make the total 36.
            EXPECT_EQ(Field(dialog, IDC_STATISTICS_STATUS), "unknown");
            EXPECT_EQ(Field(dialog, IDC_STATISTICS_TRANSPONDERS), "2306");
            EXPECT_EQ(Field(dialog, IDC_STATISTICS_SATELLITES), "103");
            EXPECT_EQ(Field(dialog, IDC_STATISTICS_EXTRA), "0");
            EXPECT_EQ(dialog.GetEscapeId(), IDC_STATISTICS_CLOSE);

            CPieChartWnd* chart = dialog.Chart();
            ASSERT_NE(chart, nullptr);
            EXPECT_EQ(chart->GetId(), IDC_STATISTICS_CHART);
            const CPieChartSettings& s = chart->Chart().settings;
            EXPECT_EQ(s.title, ResourceString(IDS_STATISTICS_CHART_TITLE));
            // One slice per kind, the free-to-air ones being the service counts less the scrambled
            // ones: 30 TV services with 4 scrambled would give 26 and 4.
            std::map<wxString, double> expected{
                {"TV SD fta", figures.tvServices - figures.scrambledTv},
                {L"TV SD \u20AC", figures.scrambledTv},
                {"Radio", figures.radioServices - figures.scrambledRadio},
                {L"Radio \u20AC", figures.scrambledRadio}};
            // Kinds with a count of 0 are dropped, as the chart gets no slice for them; erase
            // returns the following iterator, which the loop carries on from.
            for (auto it = expected.begin(); it != expected.end();)
                it = it->second > 0 ? std::next(it) : expected.erase(it);
            EXPECT_EQ(SliceValues(*chart), expected);
            for (const auto& entry : chart->Chart().Slices())
                EXPECT_EQ(entry.second.legendText, entry.second.name);
            // The first slice in the chart's iteration order carries (100,149,237), the same
            // colour the render tests give their first slice.
            EXPECT_EQ(chart->Chart().Slices().begin()->second.colour, wxColour(100, 149, 237));

            EXPECT_EQ(s.tilt, 50);
            EXPECT_EQ(s.startAngle, 70);
            EXPECT_EQ(s.pieOffset, 35);
            EXPECT_EQ(s.panelBaseColour, wxColour(180, 180, 180));
            EXPECT_EQ(s.panelDarkColour, wxColour(172, 172, 172));
            EXPECT_EQ(s.panelLightColour, wxColour(238, 238, 238));
            EXPECT_EQ(s.legendBackgroundColour, wxColour(220, 220, 200));
            // Truncated to int, the same width the gap check below divides.
            const int pieWidth =
                static_cast<int>(chart->Chart().Faces(chart->ClientRect()).top.m_width);
            EXPECT_GE(pieWidth, 150);
            for (const auto& entry : chart->Chart().Slices())
                EXPECT_EQ(entry.second.gap, 10 * pieWidth / 100) << "10 until the slider moves";

            wxSlider* rotation = Slider(dialog, IDC_STATISTICS_ROTATION);
            wxSlider* separation = Slider(dialog, IDC_STATISTICS_SEPARATION);
            ASSERT_TRUE(rotation && separation);
            EXPECT_EQ(rotation->GetMin(), 0);
            EXPECT_EQ(rotation->GetMax(), 360);
            EXPECT_EQ(rotation->GetValue(), 70);
            EXPECT_EQ(separation->GetMin(), 0);
            EXPECT_EQ(separation->GetMax(), 20);
            EXPECT_EQ(separation->GetValue(), 7);

            // The slider's end at 360 wraps to a start angle of 0, so a full turn and no turn give
            // the same chart.
            MoveSlider(dialog, IDC_STATISTICS_ROTATION, 360);
            EXPECT_EQ(chart->Chart().settings.startAngle, 0);
            MoveSlider(dialog, IDC_STATISTICS_ROTATION, 125);
            EXPECT_EQ(chart->Chart().settings.startAngle, 125);
            // The separation slider's value is taken as a percentage of the same pie width, so 20
            // gives 20 * pieWidth / 100 for every slice.
            MoveSlider(dialog, IDC_STATISTICS_SEPARATION, 20);
            for (const auto& entry : chart->Chart().Slices())
                EXPECT_EQ(entry.second.gap, 20 * pieWidth / 100);
        });
    // The command builds the dialog, and the catcher inspects and ends it within this call.
    Command(ID_STATISTICS);
    EXPECT_EQ(catcher.caught, 1);
    // No message box came up along the way.
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(doc->IsModified()) << "the dialog changes nothing";
}

TEST_F(StatisticsDialog, FreeSlotsCountNowhereWhateverTheirOtherFieldsHold)
{
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    doc->Edit("fill free slots", [](CChannelDatabase& db) {
        // Every service slot freed, but scrambled, named and pointing at a transponder.
        for (CServiceData* service : db.services)
        {
            // With a service id of 0 the slot counts as free, so its scrambled flag and
            // transponder reference must add nothing to any count.
            service->setServiceId(0);
            service->setScrambled(true);
            service->setTransponderRef(0x4001);
        }
        // A free transponder and a free satellite with everything but position bits 0-9 set.
        for (CTransponderData* transponder : db.transponders)
        {
            // Only the first unused transponder, and below it the first unused satellite, is
            // altered; break stops each loop after one.
            if (transponder->IsUsed())
                continue;
            transponder->setSatPosition(0xFC00);
            transponder->setFrequency(11954);
            break;
        }
        for (CSatelliteData* satellite : db.satellites)
        {
            if (satellite->IsUsed())
                continue;
            satellite->setPosition(0x0800);
            satellite->bytes[2] = 'X';
            break;
        }
    });

    CDialogCatcher catcher(
        [&](CStatistikDlg& dialog)
        {
            EXPECT_EQ(Field(dialog, IDC_STATISTICS_TV), "0");
            EXPECT_EQ(Field(dialog, IDC_STATISTICS_RADIO), "0");
            EXPECT_EQ(Field(dialog, IDC_STATISTICS_TOTAL), "0");
            // The transponder and satellite counts stay those of the built-in database, so the
            // altered free entries are not counted.
            EXPECT_EQ(Field(dialog, IDC_STATISTICS_TRANSPONDERS), "2306");
            EXPECT_EQ(Field(dialog, IDC_STATISTICS_SATELLITES), "103");
            // No used services leave the chart without slices and so without a legend scroll bar.
            EXPECT_TRUE(dialog.Chart()->Chart().Slices().empty());
            EXPECT_FALSE(dialog.Chart()->LegendScrollBar()->IsShown());
        });
    Command(ID_STATISTICS);
    EXPECT_EQ(catcher.caught, 1);
}

TEST_F(StatisticsDialog, AllFreeToAirGivesTwoSlices)
{
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    doc->Edit("free to air", [](CChannelDatabase& db) {
        // With nothing scrambled only the two free-to-air slices remain, 30 TV and 6 radio.
        for (CServiceData* service : db.services)
            service->setScrambled(false);
    });

    CDialogCatcher catcher(
        [&](CStatistikDlg& dialog)
        {
            const std::map<wxString, double> expected{{"TV SD fta", 30}, {"Radio", 6}};
            EXPECT_EQ(SliceValues(*dialog.Chart()), expected);
        });
    Command(ID_STATISTICS);
    EXPECT_EQ(catcher.caught, 1);
}

TEST_F(StatisticsDialog, EveryTextIsTranslated)
{
    std::vector<wxString> english;
    for (const LanguageEntry& language : kLanguageLibraries)
    {
        SCOPED_TRACE(language.abbreviation);
        // Stored before Start, so the starting program reads this language; Stop at the end of
        // each pass ends it before the next.
        Store("Language/ActiveLanguage", language.languageId);
        ASSERT_TRUE(Start());
        ASSERT_NE(NewDocument(), nullptr);
        std::vector<wxString> captions;
        wxString chartTitle;
        std::map<wxString, double> slices;
        CDialogCatcher catcher(
            [&](CStatistikDlg& dialog)
            {
                captions = Captions(dialog);
                chartTitle = dialog.Chart()->Chart().settings.title;
                slices = SliceValues(*dialog.Chart());
            });
        Command(ID_STATISTICS);
        ASSERT_EQ(catcher.caught, 1);
        EXPECT_EQ(chartTitle, ResourceString(IDS_STATISTICS_CHART_TITLE));
        // The TV slice's name joins the translated TV kind and a fixed suffix, while the radio
        // slice is named with its own translated text.
        EXPECT_EQ(slices.count(ResourceString(IDS_LIST_KIND_TV) + " SD fta"), 1u);
        EXPECT_EQ(slices.count(ResourceString(IDS_STATISTICS_RADIO)), 1u);
        for (const wxString& caption : captions)
            EXPECT_FALSE(caption.empty());
        // English has to come before the other languages in kLanguageLibraries, or english is
        // still empty and the size check below fails.
        if (language.languageId == LANGUAGE_ENGLISH)
        {
            english = captions;
        }
        else
        {
            ASSERT_EQ(captions.size(), english.size());
            for (size_t i = 0; i < captions.size(); ++i)
                EXPECT_NE(captions[i], english[i]) << "not translated: " << english[i];
        }
        Stop();
    }
}

TEST_F(StatisticsDialog, ResizingTheDialogResizesTheChartAndItsLegend)
{
    ASSERT_TRUE(Start());
    CQuellorin9750Doc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    // Created directly rather than through the command, so it runs without a modal loop and stays
    // open for resizing; Show and Flush lay it out before sizes are read.
    CStatistikDlg dialog;
    ASSERT_TRUE(dialog.Create(MainFrame(), doc->Db().StatisticsFigures()));
    dialog.Show();
    Flush();
    CPieChartWnd* chart = dialog.Chart();
    const wxSize opened = chart->GetClientSize();
    EXPECT_GE(opened.x, 600);
    EXPECT_GE(opened.y, 380);
    // The minimum size lies below the opened size, so shrinking to it is a real change.
    EXPECT_LT(dialog.GetMinSize().x, dialog.GetSize().x) << "the dialog can be made smaller";

    ASSERT_TRUE(ResizeAndSettle(dialog, wxSize(1400, 900)));
    const wxSize larger = chart->GetClientSize();
    // The chart grows with the dialog by most of the added size in each direction.
    EXPECT_GT(larger.x, opened.x + 400);
    EXPECT_GT(larger.y, opened.y + 300);
    // Two thirds for the pie, less what the legend's texts need.
    EXPECT_LE(chart->Chart().Metrics().pieAreaWidth, 2 * larger.x / 3);
    // The pie area lies above half and at most two thirds of the width: for a chart 1300 wide,
    // between 650 and 866.
    EXPECT_GT(chart->Chart().Metrics().pieAreaWidth, larger.x / 2);
    EXPECT_TRUE(chart->Chart().Metrics().textFits);
    // The right margin is a twentieth of the chart's width, 65 at 1300, the same strip the legend
    // scroll bar takes.
    EXPECT_EQ(chart->Chart().Metrics().rightMargin, larger.x / 20);

    ASSERT_TRUE(ResizeAndSettle(dialog, dialog.GetMinSize()));
    const wxSize smallest = chart->GetClientSize();
    EXPECT_LT(smallest.x, opened.x);
    // Even at the minimum size the chart keeps at least 320 by 280.
    EXPECT_GE(smallest.x, 320);
    EXPECT_GE(smallest.y, 280);
    EXPECT_EQ(chart->Chart().Metrics().rightMargin, smallest.x / 20);
    dialog.Hide();
}
// The legend as it is drawn in the chart's window now: each text measured as the painter
// measures it, against the column laid out for it, and every row shown.
void ExpectEveryLegendTextWhole(const CPieChartWnd& window)
{
    const CPieChart& chart = window.Chart();
    const wxRect client(window.GetClientSize());
    const wxRect square = chart.Square(client);
    // The legend's point size follows the pie square, so it shrinks with the dialog.
    const int points = LegendPointSize(square);
    EXPECT_GE(points, 6) << "a legend too small to read";
    // A 1 by 1 bitmap is enough, as the context only measures text and draws nothing.
    wxBitmap bitmap(1, 1, 24);
    wxMemoryDC dc(bitmap);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
    ASSERT_TRUE(gc);
    // A point size of at least 1 reaches wxFontInfo even when the size computed above is smaller,
    // after the check above has already recorded that.
    gc->SetFont(wxFont(wxFontInfo(std::max(points, 1)).Family(wxFONTFAMILY_SWISS)), *wxBLACK);
    std::vector<std::pair<wxString, int>> texts;
    int widest = 0;
    double width = 0;
    double height = 0;
    for (const auto& entry : chart.Slices())
    {
        gc->GetTextExtent(entry.second.legendText, &width, &height);
        // Widths are rounded up, so a text a fraction of a pixel wider than its column still
        // counts as cut.
        texts.emplace_back(entry.second.legendText, static_cast<int>(std::ceil(width)));
        widest = std::max(widest, texts.back().second);
    }
    // The percentage column is measured with the text "100.00%".
    gc->GetTextExtent("100.00%", &width, &height);
    const int count = static_cast<int>(texts.size());
    // Laid out from the chart's current first row with the widths measured here.
    const CLegendLayout layout =
        LegendLayout(client, square, chart.Metrics(), count, chart.Scroll().FirstRow(), widest,
                     static_cast<int>(std::ceil(width)));
    // Every slice must get a row, so no legend entry is out of sight at this size.
    EXPECT_EQ(layout.rowCount, count)
        << "legend rows not shown at " << client.GetSize().x << " x " << client.GetSize().y;
    EXPECT_GE(layout.boxX, square.GetRight()) << "the legend lies over the pie";
    EXPECT_LE(layout.Right(), client.GetRight()) << "the percentages leave the window";
    for (const auto& [text, textWidth] : texts)
    {
        EXPECT_LE(textWidth, layout.textWidth)
            << "\"" << text << "\" is cut at " << client.GetSize().x << " x " << client.GetSize().y;
        // Strictly less, so each text ends before the percentage column begins.
        EXPECT_LT(layout.textX + textWidth, layout.percentX) << text;
    }
}

TEST_F(StatisticsDialog, EveryLegendTextIsShownWholeOpenedAndAtTheSmallestSizeInEveryLanguage)
{
    for (const LanguageEntry& language : kLanguageLibraries)
    {
        SCOPED_TRACE(language.abbreviation);
        Store("Language/ActiveLanguage", language.languageId);
        ASSERT_TRUE(Start());
        CQuellorin9750Doc* doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        // Both radio slices: in Greek their texts differ only at the end.
        doc->Edit("scrambled",
                  [](CChannelDatabase& db)
                  {
                      bool tv = false;
                      bool radio = false;
                      for (CServiceData* service : db.services)
                      {
                          // A reference to one of the two flags lets the same code mark the first
                          // used radio service and the first used TV service scrambled, once each.
                          bool& done = service->listKind == kRadioList ? radio : tv;
                          if (service->IsUsed() && !done)
                          {
                              service->setScrambled(true);
                              done = true;
                          }
                      }
                  });
        const CStatisticsFigures figures = doc->Db().StatisticsFigures();
        // The checks below need both a scrambled and a free-to-air radio slice.
        ASSERT_GT(figures.scrambledRadio, 0);
        ASSERT_GT(figures.radioServices, figures.scrambledRadio);
        {
            CStatistikDlg dialog;
            ASSERT_TRUE(dialog.Create(MainFrame(), figures));
            dialog.Show();
            Flush();
            CPieChartWnd* chart = dialog.Chart();
            const wxString radio = ResourceString(IDS_STATISTICS_RADIO);
            ASSERT_NE(chart->Chart().Slices().size(), 0u);
            EXPECT_EQ(SliceValues(*chart).count(radio), 1u);
            EXPECT_EQ(SliceValues(*chart).count(radio + L" \u20AC"), 1u);
            ExpectEveryLegendTextWhole(*chart);

            // The same legend checks run at the opened size and again at the minimum size.
            ASSERT_TRUE(ResizeAndSettle(dialog, dialog.GetMinSize()));
            ExpectEveryLegendTextWhole(*chart);
            // QUELLORIN_SHOT_DIR=folder keeps a picture of the smallest dialog.
            if (const char* folder = std::getenv("QUELLORIN_SHOT_DIR"))
            {
                // The dialog is raised and given time to paint on top before the screen is
                // captured.
                dialog.Raise();
                wxMilliSleep(300);
                Flush();
                const wxRect shown = dialog.GetScreenRect();
                // The import command crops the dialog's screen rectangle from the root window into
                // the folder, one picture per language, and the test waits for it to finish.
                wxExecute(wxString::Format("import -window root -crop %dx%d+%d+%d "
                                           "%s/statistics-smallest-%s.png",
                                           shown.width, shown.height, shown.x, shown.y, folder,
                                           language.abbreviation),
                          wxEXEC_SYNC);
            }
            dialog.Hide();
        }
        Stop();
    }
}
} // namespace
