// CCreditsPage: the project and the free libraries it is built on.
#pragma once

#include "options/OptionsPage.h"

class CCreditsPage : public COptionsPage
{
  public:
    CCreditsPage(wxWindow* book, const wxBitmap& icon);
};
