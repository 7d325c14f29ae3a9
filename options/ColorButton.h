// CColorButton: a colour picker with an automatic entry and an entry for other
// colours. The toolkit's own picker has no automatic entry.
#pragma once

#include <wx/control.h>

#include <vector>

class CColorButton : public wxControl
{
  public:
    CColorButton(wxWindow* parent, wxWindowID id);

    // The entry at the top of the palette that chooses `automatic`.
    void EnableAutomaticButton(const wxString& label, const wxColour& automatic);
    // The entry at the bottom that opens the colour dialog.
    void EnableOtherButton(const wxString& label);
    void SetColumnsNumber(int columns);

    // Shows a colour without telling anyone.
    void SetColor(const wxColour& colour);
    wxColour GetColor() const { return colour; }
    wxColour AutomaticColor() const { return automatic; }
    bool IsAutomatic() const { return automaticChosen; }

    // What the palette does when the user picks: shows the colour and sends
    // wxEVT_COLOURPICKER_CHANGED with it (the automatic colour for the
    // automatic entry).
    void Choose(const wxColour& picked);
    void ChooseAutomatic();

    // Opens the palette below the button.
    void ShowPalette();

    const std::vector<wxColour>& Palette() const { return palette; }
    int Columns() const { return columns; }
    const wxString& AutomaticLabel() const { return automaticLabel; }
    const wxString& OtherLabel() const { return otherLabel; }
    // The colour dialog behind the other-colours entry.
    void ChooseOther();

  protected:
    wxSize DoGetBestClientSize() const override;
    bool AcceptsFocus() const override { return true; }

  private:
    void OnPaint(wxPaintEvent& event);
    void OnKey(wxKeyEvent& event);
    void Send();

    wxColour colour;
    wxColour automatic;
    bool automaticChosen = false;
    wxString automaticLabel;
    wxString otherLabel;
    int columns = 10;
    std::vector<wxColour> palette;
    bool pressed = false;
};
