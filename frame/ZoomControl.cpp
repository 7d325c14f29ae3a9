// The status bar's zoom control.
#include "frame/ZoomControl.h"

#include <wx/cursor.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include <algorithm>

// `sliderId` becomes the slider's id, and the frame's wxEVT_SLIDER handlers see that id for button
// steps too.
CZoomControl::CZoomControl(wxWindow* parent, int sliderId, int value, int minimum, int maximum)
    : wxPanel(parent, wxID_ANY)
{
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    // Buttons as small as the status bar is high: clickable signs.
    auto makeButton = [this](const wxString& sign, int delta) {
        auto* button = new wxStaticText(this, wxID_ANY, sign, wxDefaultPosition, wxDefaultSize,
                                        wxALIGN_CENTRE_HORIZONTAL);
        button->SetCursor(wxCursor(wxCURSOR_HAND));
        button->Bind(wxEVT_LEFT_DOWN, [this, delta](wxMouseEvent&) { Step(delta); });
        return button;
    };
    slider = new wxSlider(this, sliderId, value, minimum, maximum, wxDefaultPosition,
                          wxSize(kSliderWidth, -1));
    sizer->Add(makeButton(wxString::FromUTF8("\u2212"), -kStep), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
    sizer->Add(slider, 1, wxALIGN_CENTER_VERTICAL);
    sizer->Add(makeButton("+", kStep), 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 4);
    SetSizerAndFit(sizer);
}

void CZoomControl::Step(int delta)
{
    // The value is clamped to the slider's range. For example, 95 with a maximum of 100 and a step
    // of 10 becomes 100. Already at 100, the step changes nothing and sends no event.
    const int value = std::clamp(slider->GetValue() + delta, slider->GetMin(), slider->GetMax());
    if (value == slider->GetValue())
        return;
    slider->SetValue(value);
    // A programmatic SetValue sends no wxEVT_SLIDER. The step therefore builds one with the
    // slider's id, value and object and processes it on the slider, so handlers cannot tell a
    // click from a drag.
    wxCommandEvent moved(wxEVT_SLIDER, slider->GetId());
    moved.SetInt(value);
    moved.SetEventObject(slider);
    slider->ProcessWindowEvent(moved);
}
