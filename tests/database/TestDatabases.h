// Small databases for the core tests, built in code.
#pragma once

#include "database/ChannelDatabase.h"
#include "database/RecordText.h"

#include <memory>
#include <string>

inline CServiceData& MakeService(CChannelDatabase& db, int slot, uint16_t serviceId,
                                 int transponder, const std::string& name)
{
    CServiceData& s = db.services[slot];
    s.setServiceId(serviceId);
    s.setTransponderRef(static_cast<uint16_t>(0x4000 | (transponder + 1)));
    SetServiceName(s, name);
    return s;
}
