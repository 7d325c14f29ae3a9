// CSatelliteWnd, the satellite pane: the name of the selected satellite,
// which can be changed, and its position and side, which are shown only.
#pragma once

#include "database/SatelliteData.h"
#include "panes/PropertyPane.h"

class CSatelliteWnd : public CPropertyPane<CSatelliteData>
{
  public:
    enum ItemId : int
    {
        kName = 100,
        kPosition = 103,
        kSide = 104,
    };

    CSatelliteWnd(wxWindow* parent, wxWindowID id);

    // Shows the current satellite when it is another than before (the
    // record changed flag).
    void ShowRecord() override;
    void ClearRecord() override;

  protected:
    void AddProperties() override;
    CPaneToolBar* MakeToolBar() override;
    void PropertyChanged(int itemId, wxPGProperty& property) override;
    bool RecordStillThere() const override;

  private:
    // Fills the side list with east and west, offering neither.
    void ResetSides();
};
