// The status bar's zoom control: a slider with a zoom-out and a zoom-in
// button beside it. Every change, also by the buttons, reaches the frame as
// the slider's own event.
#pragma once

#include <wx/panel.h>

class wxSlider;

class CZoomControl : public wxPanel
{
public:
    static constexpr int kSliderWidth = 100;
    static constexpr int kStep = 10;

    CZoomControl(wxWindow* parent, int sliderId, int value, int minimum, int maximum);

    wxSlider* Slider() const { return slider; }
    // Moves the slider by `delta` and tells the frame, as a drag would.
    void Step(int delta);

private:
    wxSlider* slider = nullptr;
};
