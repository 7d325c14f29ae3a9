// The clipboard block of copied channels.
#include "database/ClipboardBlock.h"

#include "database/ByteReader.h"
#include "database/ChannelDatabase.h"
#include "database/CountedStreams.h"

#include <algorithm>

namespace
{
const CSatelliteData kNoSatellite;
const CTransponderData kNoTransponder;

// The largest block a copy can write: every slot of a service table. Bytes
// beyond it can only belong to tables no paste could hold.
constexpr size_t kLargestBlock =
    12 + static_cast<size_t>(CServiceDataArray::kSlots) *
             (1 + CServiceData::kSize + CSatelliteData::kSize + CTransponderData::kSize);
} // namespace

std::vector<uint8_t> WriteClipboardBlock(const CChannelDatabase& db,
                                         const std::vector<const CServiceData*>& selected)
{
    std::vector<const CSatelliteData*> satellites;
    std::vector<const CTransponderData*> transponders;
    satellites.reserve(selected.size());
    transponders.reserve(selected.size());
    for (const CServiceData* s : selected)
    {
        const CTransponderData* t = db.transponders.GetAt(s->TransponderIndex());
        const CSatelliteData* satellite = t && t->IsUsed() ? db.satellites.SatelliteOf(*t) : nullptr;
        // The format wants both for every service; zeroes name no place.
        transponders.push_back(satellite ? t : &kNoTransponder);
        satellites.push_back(satellite ? satellite : &kNoSatellite);
    }
    std::vector<uint8_t> block;
    block.reserve(12 + selected.size() * (1 + CServiceData::kSize + CSatelliteData::kSize +
                                          CTransponderData::kSize));
    WriteServicesCounted(block, selected);
    WriteSatellitesCounted(block, satellites);
    WriteTranspondersCounted(block, transponders);
    return block;
}

void ReadClipboardBlock(const uint8_t* data, size_t size, CClipboardEntries& entries)
{
    CByteReader in(data, data ? std::min(size, kLargestBlock) : 0);
    ReadServicesCounted(in, entries.services);
    ReadSatellitesCounted(in, entries.satellites);
    ReadTranspondersCounted(in, entries.transponders);
}
