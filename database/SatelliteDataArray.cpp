// Satellite lookups and the derived satellite values.
#include "database/SatelliteDataArray.h"

#include "database/RecordText.h"
#include "database/ServiceDataArray.h"
#include "database/TransponderDataArray.h"

#include <vector>

// Returns the first slot in table order whose stored position word matches the given tenths of a
// degree and west flag, or -1 when none does.
int CSatelliteDataArray::FindSatelliteByPosition(int positionTenths, bool westFlag) const
{
    for (int i = 0; i < GetCount(); ++i)
    {
        if (SamePosition((*this)[i].position(), positionTenths, westFlag))
            return i;
    }
    return -1;
}

// A transponder belongs to the first satellite at its own position; when there is none, GetAt is
// asked for index -1.
const CSatelliteData* CSatelliteDataArray::SatelliteOf(const CTransponderData& transponder) const
{
    return GetAt(FindSatelliteByPosition(transponder.positionTenths(), transponder.westFlag()));
}

// A paste matches by position and name. It gets -1 when no satellite sits at that position, and
// also when satellites sit there but none has the same name.
int CSatelliteDataArray::FindSatelliteForPaste(const std::string& name, int positionTenths,
                                               bool westFlag) const
{
    if (FindSatelliteByPosition(positionTenths, westFlag) < 0)
        return -1;
    for (int i = 0; i < GetCount(); ++i)
    {
        const CSatelliteData& s = (*this)[i];
        if (SamePosition(s.position(), positionTenths, westFlag) && SatelliteName(s) == name)
            return i;
    }
    return -1;
}

// Scans up to and including the first active satellite. If fewer than kSlots slots were scanned,
// it returns the last one scanned: the first active slot, or the last slot when none is active.
// Otherwise it returns the first used slot, else 0.
int CSatelliteDataArray::DefaultSatelliteIndex() const
{
    if (IsEmpty())
        return -1;
    int scanned = 0;
    while (scanned < GetCount())
    {
        ++scanned;
        if ((*this)[scanned - 1].active)
            break;
    }
    if (scanned < kSlots)
        return scanned - 1;
    for (int i = 0; i < GetCount(); ++i)
    {
        if ((*this)[i].IsUsed())
            return i;
    }
    return 0;
}

void CSatelliteDataArray::IndexSatellites()
{
    for (int i = 0; i < GetCount(); ++i)
        (*this)[i].tableIndex = i;
}

// Marks each transponder that a used service points at; transponder indices outside the table are
// skipped.
void CSatelliteDataArray::ComputeSatelliteActivity(const CTransponderDataArray& transponders,
                                                   const CServiceDataArray& services)
{
    // Which transponders carry a used service ...
    std::vector<char> carries(static_cast<size_t>(transponders.GetCount()), 0);
    for (const auto& service : services)
    {
        const int t = service->TransponderIndex();
        if (service->IsUsed() && t >= 0 && t < transponders.GetCount())
            carries[static_cast<size_t>(t)] = 1;
    }
    ComputeSatelliteActivity(transponders, carries);
}

// `carries` needs an entry for each transponder index, nonzero where that transponder carries a
// used service.
void CSatelliteDataArray::ComputeSatelliteActivity(const CTransponderDataArray& transponders,
                                                   const std::vector<char>& carries)
{
    // Which satellite each position identity belongs to: the first in
    // table order, as everywhere else.
    std::vector<int> firstAt(2048, -1);
    // Walking backwards lets earlier slots overwrite later ones, so each position key ends up at
    // its lowest index: slots 2 and 5 that share a key map it to 2.
    for (int i = GetCount() - 1; i >= 0; --i)
        firstAt[static_cast<size_t>(PositionKey((*this)[i].position()))] = i;

    // Flags are cleared first, so a satellite whose transponders no longer carry a used service
    // loses its flag.
    for (CSatelliteData* satellite : order)
        satellite->active = false;
    for (int t = 0; t < transponders.GetCount(); ++t)
    {
        if (!carries[static_cast<size_t>(t)])
            continue;
        // Looks up the satellite by the transponder's own position key; a key that no satellite
        // holds gives -1 and is skipped.
        const int s = firstAt[static_cast<size_t>(PositionKey(transponders[t].satPosition()))];
        if (s >= 0)
            (*this)[s].active = true;
    }
}
