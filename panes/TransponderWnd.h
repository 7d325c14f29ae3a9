// CTransponderWnd, the transponder pane: the frequency, plane, symbol rate
// and identifiers of the selected transponder, and the satellite it belongs
// to (shown, not changed here).
#pragma once

#include "database/TransponderData.h"
#include "panes/PropertyPane.h"

#include <functional>

class CTransponderWnd : public CPropertyPane<CTransponderData>
{
  public:
    enum ItemId : int
    {
        kSatellite = 14,
        kFrequency = 15,
        kPlane = 16,
        kSymbolRate = 17,
        kTransportStreamId = 18,
        kOriginNetworkId = 24,
    };

    CTransponderWnd(wxWindow* parent, wxWindowID id);

    // Shows the current transponder when it is another than before (the
    // record changed flag).
    void ShowRecord() override;
    void ClearRecord() override;

  protected:
    void AddProperties() override;
    CPaneToolBar* MakeToolBar() override;
    void PropertyChanged(int itemId, wxPGProperty& property) override;
    bool RecordStillThere() const override;

  private:
    bool Write(const std::function<void(CTransponderData&)>& change);
};
