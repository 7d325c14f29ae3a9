// The move-to-position dialog.
#include "channellist/VerschiebenAufPosDlg.h"

#include "document/MessageBox.h"
#include "languages/LanguageLibrary.h"
#include "languages/Resources.h"

#include <wx/app.h>
#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <climits>

// The template comes from the language library, and both controls are then looked up by id; a
// missing template or control gives false. The range is passed on here because a SetRange called
// before Create had no button to give it to.
bool CVerschiebenAufPosDlg::Create(wxWindow* parent)
{
    CLanguageLibrary* library = LanguageLibrary();
    if (!library || !library->LoadDialog(this, parent, IDD_MOVE_TO_POSITION))
        return false;
    edit = dynamic_cast<wxTextCtrl*>(FindWindow(IDC_POSITION_EDIT));
    spin = dynamic_cast<wxSpinButton*>(FindWindow(IDC_POSITION_SPIN));
    if (!edit || !spin)
        return false;
    spin->Bind(wxEVT_SPIN_UP, &CVerschiebenAufPosDlg::OnSpinStep, this);
    spin->Bind(wxEVT_SPIN_DOWN, &CVerschiebenAufPosDlg::OnSpinStep, this);
    spin->Bind(wxEVT_SPIN, &CVerschiebenAufPosDlg::OnSpinDone, this);
    edit->Bind(wxEVT_TEXT, &CVerschiebenAufPosDlg::OnText, this);
    SetRange(minimum, maximum);
    return true;
}

// std::max keeps the button's maximum no lower than its minimum; for example, a range of 5 to 3
// gives the button 5 to 5.
void CVerschiebenAufPosDlg::SetRange(int newMinimum, int newMaximum)
{
    minimum = newMinimum;
    maximum = newMaximum;
    // The button's own range: its arrows stop at the ends.
    if (spin)
        spin->SetRange(minimum, std::max(minimum, maximum));
}

void CVerschiebenAufPosDlg::SetChannelPosition(int newPosition)
{
    position = newPosition;
}

// Takes long long so that position plus one cannot overflow int before clamping. Example: with
// minimum 1 and maximum 10, 12 gives 10. With minimum 5 and maximum 3, 4 becomes min(4, 3) = 3,
// then max(5, 3) = 5.
int CVerschiebenAufPosDlg::Clamped(long long value) const
{
    // Above the maximum first: with a maximum below the minimum the minimum wins.
    return static_cast<int>(std::max<long long>(minimum, std::min<long long>(value, maximum)));
}

// Blanks around the number are trimmed. Text that is not a whole number or does not fit an int
// returns false and leaves value untouched.
bool CVerschiebenAufPosDlg::ReadEdit(int& value) const
{
    wxString text = edit->GetValue();
    text.Trim(true).Trim(false);
    long number = 0;
    if (!text.ToLong(&number) || number < INT_MIN || number > INT_MAX)
        return false;
    value = static_cast<int>(number);
    return true;
}

bool CVerschiebenAufPosDlg::TransferDataToWindow()
{
    if (!edit)
        return false;
    // ChangeValue sends no wxEVT_TEXT, so OnText does not run here. The field shows the position
    // as given, while the button receives it clamped.
    edit->ChangeValue(wxString::Format("%d", position));
    spin->SetValue(Clamped(position));
    return true;
}

bool CVerschiebenAufPosDlg::TransferDataFromWindow()
{
    if (!edit)
        return false;
    int value = 0;
    // A refusal shows the message, then puts the focus and a full selection on the field for
    // retyping. position keeps its earlier value.
    if (!ReadEdit(value) || value < minimum || value > maximum)
    {
        ShowMessage(wxString::Format(ResourceString(IDS_NUMBER_RANGE_PROMPT), minimum, maximum),
                    wxTheApp ? wxTheApp->GetAppDisplayName() : wxString(),
                    wxOK | wxICON_EXCLAMATION, this);
        edit->SetFocus();
        edit->SelectAll();
        return false;
    }
    position = value;
    return true;
}

// When the field does not hold a readable number, from keeps the stored position. Example: the
// field shows 7, the maximum is 7, and an up step gives 7 again.
void CVerschiebenAufPosDlg::OnSpinStep(wxSpinEvent& event)
{
    // A step starts from what the field shows, typed or stepped.
    int from = position;
    ReadEdit(from);
    const int step = event.GetEventType() == wxEVT_SPIN_UP ? 1 : -1;
    position = Clamped(static_cast<long long>(from) + step);
    edit->ChangeValue(wxString::Format("%d", position));
}

void CVerschiebenAufPosDlg::OnSpinDone(wxSpinEvent&)
{
    // The button counts on from the position the field now shows.
    spin->SetValue(Clamped(position));
}

void CVerschiebenAufPosDlg::OnText(wxCommandEvent& event)
{
    // Skip lets the text control process the event as well. Text that does not parse leaves the
    // button as it was.
    event.Skip();
    int typed = 0;
    if (ReadEdit(typed))
        spin->SetValue(Clamped(typed));
}
