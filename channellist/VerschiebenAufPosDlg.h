// The move-to-position dialog: asks for the channel position to which the
// selected channels move, and keeps it within the range the caller gives.
#pragma once

#include <wx/dialog.h>

class wxSpinButton;
class wxSpinEvent;
class wxTextCtrl;

class CVerschiebenAufPosDlg : public wxDialog
{
  public:
    CVerschiebenAufPosDlg() = default;

    // Builds the dialog from its template in the language library. False
    // when the library has no such template or it lacks the position's edit
    // field or spin button.
    bool Create(wxWindow* parent);

    // The allowed positions; the caller's maximum is the number of used
    // services of the list kind shown.
    void SetRange(int minimum, int maximum);
    int Minimum() const { return minimum; }
    int Maximum() const { return maximum; }
    // The position the dialog shows, and after OK the one the user chose.
    void SetChannelPosition(int position);
    int ChannelPosition() const { return position; }

    bool TransferDataToWindow() override;
    // Refuses (with the range message) a text that is no whole number
    // within the range, which keeps the dialog open.
    bool TransferDataFromWindow() override;

  private:
    void OnSpinStep(wxSpinEvent& event);
    void OnSpinDone(wxSpinEvent& event);
    void OnText(wxCommandEvent& event);
    // The edit field's number, when it holds one.
    bool ReadEdit(int& value) const;
    int Clamped(long long value) const;

    int position = 1;
    int minimum = 1;
    int maximum = 1;
    wxTextCtrl* edit = nullptr;
    wxSpinButton* spin = nullptr;
};
