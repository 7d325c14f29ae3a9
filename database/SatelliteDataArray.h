// The satellite table: 255 slots and the 36-byte table header.
#pragma once

#include "database/RecordArray.h"
#include "database/SatelliteData.h"

#include <array>
#include <vector>
#include <string>

class CTransponderData;
class CTransponderDataArray;
class CServiceDataArray;

class CSatelliteDataArray : public CRecordArray<CSatelliteData>
{
public:
    static constexpr int kSlots = 255;
    static constexpr size_t kHeaderSize = 36;

    // First satellite in table order at this position identity, or -1.
    int FindSatelliteByPosition(int positionTenths, bool westFlag) const;
    // The satellite a transponder belongs to (the first at its position), or null.
    const CSatelliteData* SatelliteOf(const CTransponderData& transponder) const;
    // -1 when no satellite has this position; otherwise the first one there
    // whose name equals `name` exactly, or -1 when none does.
    int FindSatelliteForPaste(const std::string& name, int positionTenths, bool westFlag) const;
    // The satellite preselected for a new service.
    int DefaultSatelliteIndex() const;
    void IndexSatellites();
    // A satellite is active when one of its transponders carries a used service.
    void ComputeSatelliteActivity(const CTransponderDataArray& transponders,
                                  const CServiceDataArray& services);
    // The same from a flag per transponder slot: it carries a used service.
    void ComputeSatelliteActivity(const CTransponderDataArray& transponders,
                                  const std::vector<char>& carries);

    std::array<uint8_t, kHeaderSize> header{};
};
