// The statistics dialog: the counts of a channel database and its mix of free and
// scrambled channels as a tilted pie chart, turned and pulled apart with two sliders.
#pragma once

#include <wx/dialog.h>

struct CStatisticsFigures;
class CPieChartWnd;

class CStatistikDlg : public wxDialog
{
  public:
    CStatistikDlg() = default;

    // Builds the dialog from template 322 of the language library, as a child of `parent`,
    // and fills it with `figures`. False when the library has no such template.
    bool Create(wxWindow* parent, const CStatisticsFigures& figures);

    CPieChartWnd* Chart() const { return m_chart; }

  private:
    // The smallest the chart may get: its legend texts all fit.
    wxSize SmallestChartSize() const;
    void SetField(int id, const wxString& text);
    void AddSlices(const CStatisticsFigures& figures);
    void SetUpChart();
    void OnSlider(wxCommandEvent& event);

    CPieChartWnd* m_chart = nullptr;
};
