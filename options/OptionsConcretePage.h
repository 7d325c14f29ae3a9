// COptionsConcretePage: the options of the channel list and the tree.
#pragma once

#include "options/OptionsPage.h"

class wxChoice;

class COptionsConcretePage : public COptionsPage
{
  public:
    COptionsConcretePage(wxWindow* book, const wxBitmap& icon);

    // Stores the five selections into the application's settings.
    void OnOK() override;

  private:
    // Fills a list with (text id, value) entries and selects `value`.
    void Fill(int listId, std::initializer_list<std::pair<int, int>> entries, int value);
    // The value of the selected entry, or `value` as it was when none is.
    int Selected(int listId, int value) const;
};
