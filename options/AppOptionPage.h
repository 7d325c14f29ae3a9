// CAppOptionPage: tooltips, the colours of the channel list and the tree, and
// the status bar. Colours take effect while the sheet is open; Cancel undoes them.
#pragma once

#include "options/OptionsPage.h"

#include <wx/colour.h>

class CColorButton;
class IMainWindow;
class wxColourPickerEvent;

class CAppOptionPage : public COptionsPage
{
  public:
    CAppOptionPage(wxWindow* book, const wxBitmap& icon);

    // Stores the tooltip choice.
    void OnOK() override;
    // Puts the four colours back as they were when the page was made.
    void OnCancel() override;

    CColorButton* Picker(int id) const;

  private:
    void OnColorPicked(wxColourPickerEvent& event);

    wxColour channelBack, channelText, treeBack, treeText;
};

// Posts UM_COLORS_CHANGED to the channel list and/or the tree of the main
// window's active document window, if there is one.
void PostColorsChanged(IMainWindow* main, bool toList, bool toTree);
