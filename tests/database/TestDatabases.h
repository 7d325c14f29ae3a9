// Small databases for the core tests, built in code.
#pragma once

#include "database/ChannelDatabase.h"
#include "database/RecordText.h"

#include <memory>
#include <string>

// The receiver's full layout with every slot empty.
inline void FillEmptyLayout(CChannelDatabase& db)
{
    const uint8_t zero[CServiceData::kSize] = {};
    for (int i = 0; i < CSatelliteDataArray::kSlots; ++i)
        db.satellites.Add(std::make_unique<CSatelliteData>(zero));
    for (int i = 0; i < CTransponderDataArray::kSlots; ++i)
        db.transponders.Add(std::make_unique<CTransponderData>(zero));
    for (int i = 0; i < CNetworkDataArray::kSlots; ++i)
        db.networks.Add(std::make_unique<CNetworkData>(zero, i));
    for (int i = 0; i < CServiceDataArray::kSlots; ++i)
        db.services.CreateServiceRecord(zero, i < CServiceDataArray::kTvSlots ? kTvList : kRadioList);
    db.favouriteLists.AddDefaultLists();
}

inline CServiceData& MakeService(CChannelDatabase& db, int slot, uint16_t serviceId,
                                 int transponder, const std::string& name)
{
    CServiceData& s = db.services[slot];
    s.setServiceId(serviceId);
    s.setTransponderRef(static_cast<uint16_t>(0x4000 | (transponder + 1)));
    SetServiceName(s, name);
    return s;
}
