// CResourcePage: the first options page, with links to the documentation and
// the about box.
#pragma once

#include "options/OptionsPage.h"

class CResourcePage : public COptionsPage
{
  public:
    CResourcePage(wxWindow* book, const wxBitmap& icon);
};
