// The records the views share as current: the property panes show them.
// Records are never freed while their document lives, so these never
// dangle; after an edit they may stand for an empty slot.
#pragma once

class CSatelliteData;
class CServiceData;
class CTransponderData;

struct CCurrentRecords
{
    const CServiceData* service = nullptr;
    const CTransponderData* transponder = nullptr;
    const CSatelliteData* satellite = nullptr;

    bool operator==(const CCurrentRecords& other) const
    {
        return service == other.service && transponder == other.transponder && satellite == other.satellite;
    }
    bool operator!=(const CCurrentRecords& other) const { return !(*this == other); }
};
