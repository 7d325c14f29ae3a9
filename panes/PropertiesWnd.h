// CPropertiesWnd, the service properties pane: the satellite, transponder,
// name, service id, flags and favourite lists of the selected channel.
#pragma once

#include "database/ServiceData.h"
#include "panes/PropertyPane.h"

#include <functional>

class CPropertiesWnd : public CPropertyPane<CServiceData>
{
  public:
    // Item ids of the grid's properties.
    enum ItemId : int
    {
        kName = 11,
        kServiceId = 12,
        kTransponder = 13,
        kSatellite = 14,
        kScrambled = 21,
        kMarked = 22,
        kFavourite1 = 81, // to kFavourite1 + 3
    };

    CPropertiesWnd(wxWindow* parent, wxWindowID id);

    void ShowRecord() override;
    void ClearRecord() override;

  protected:
    void AddProperties() override;
    CPaneToolBar* MakeToolBar() override;
    void PropertyChanged(int itemId, wxPGProperty& property) override;
    bool RecordStillThere() const override;

  private:
    // The transponders of the satellite with table index `satellite`; the
    // empty entry alone when there is no such satellite.
    void FillTransponders(int satellite);
    // Writes one change into the service as one undo step; false when the
    // service is gone or nothing changed.
    bool Write(const std::function<void(CServiceData&)>& change);
    // The grid shows the record as it is, once the grid's event is over.
    void ShowRecordLater();
    // The channel moved to another transponder: the document's current
    // transponder and satellite become its new ones, and the panes show them.
    void FollowMovedService();
};
