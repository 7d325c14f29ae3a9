// The toolbars above the property grids. Their commands and the state of
// their buttons are handled by the pane that owns them, not by the main
// window.
#pragma once

#include <wx/toolbar.h>

// The toolbar's commands.
enum PaneCommand : int
{
    ID_PANE_ALPHABETICAL = 151, // grouped or alphabetical order
    ID_PANE_SPARE_1 = 152,      // no action
    ID_PANE_SPARE_2 = 153,      // no action
    ID_PANE_EXPAND_ALL = 154,
};

class CPaneToolBar : public wxToolBar
{
  public:
    explicit CPaneToolBar(wxWindow* owner);

    // The buttons with their pictures and texts from the language library.
    void LoadButtons();
};

class CPropertiesToolBar : public CPaneToolBar
{
  public:
    using CPaneToolBar::CPaneToolBar;
};

class CTransponderToolBar : public CPaneToolBar
{
  public:
    using CPaneToolBar::CPaneToolBar;
};

class CSatelliteToolBar : public CPaneToolBar
{
  public:
    using CPaneToolBar::CPaneToolBar;
};
