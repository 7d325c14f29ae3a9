// CPropertiesWnd, the service properties pane: the satellite, transponder,
// name, service id, flags and favourite lists of the selected channel.
#pragma once

#include "database/ServiceData.h"
#include "panes/PropertyPane.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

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
    void ShowRecordIfChanged() override;
    void ClearRecord() override;

  protected:
    void AddProperties() override;
    CPaneToolBar* MakeToolBar() override;
    void PropertyChanged(int itemId, wxPGProperty& property) override;
    bool RecordStillThere() const override;

  private:
    // What the grid shows: the service's fields (not its channel number,
    // which a move changes), and the satellites and transponders its lists
    // are filled from.
    struct CShown
    {
        const CQuellorin9750Doc* doc = nullptr;
        const CServiceData* service = nullptr;
        std::string name;
        int transponder = 0;
        unsigned serviceId = 0;
        unsigned flags = 0;
        uint64_t lists = 0;
        bool operator==(const CShown& other) const
        {
            return doc == other.doc && service == other.service && name == other.name &&
                   transponder == other.transponder && serviceId == other.serviceId &&
                   flags == other.flags && lists == other.lists;
        }
    };
    // What the grid would show now; only with a record still there.
    CShown ShownNow() const;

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

    // What ShowRecord last put into the grid, if the grid still shows it.
    std::optional<CShown> shown;
};
