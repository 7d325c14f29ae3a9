// Counted record streams for the clipboard exchange.
#include "database/CountedStreams.h"

#include "database/ByteReader.h"
#include "database/SatelliteDataArray.h"
#include "database/ServiceDataArray.h"
#include "database/TransponderDataArray.h"

#include <memory>

namespace
{
void PutCount(std::vector<uint8_t>& out, size_t count)
{
    uint8_t b[4];
    // The count is cut to 32 bits and written with PutLe32, the form ReadCount reads back with
    // GetLe32.
    PutLe32(b, static_cast<uint32_t>(count));
    out.insert(out.end(), b, b + 4);
}

template <class Record> void WriteCounted(std::vector<uint8_t>& out, const std::vector<const Record*>& records)
{
    PutCount(out, records.size());
    // Records follow the count back to back with no length, so a reader must know each record's
    // fixed size.
    for (const Record* r : records)
        out.insert(out.end(), r->bytes.begin(), r->bytes.end());
}

uint32_t ReadCount(CByteReader& in)
{
    const uint8_t* p = in.Read(4);
    // A stream too short for the count reads as 0, so no records are added.
    return p ? GetLe32(p) : 0;
}
} // namespace

void WriteSatellitesCounted(std::vector<uint8_t>& out, const std::vector<const CSatelliteData*>& records)
{
    WriteCounted(out, records);
}

void WriteTranspondersCounted(std::vector<uint8_t>& out,
                              const std::vector<const CTransponderData*>& records)
{
    WriteCounted(out, records);
}

void WriteServicesCounted(std::vector<uint8_t>& out, const std::vector<const CServiceData*>& records)
{
    PutCount(out, records.size());
    for (const CServiceData* r : records)
    {
        // The kind byte is listKind cast to a byte, kept apart from the record's stored bytes.
        out.push_back(static_cast<uint8_t>(r->listKind));
        out.insert(out.end(), r->bytes.begin(), r->bytes.end());
    }
}

// A damaged count must not keep us looping over an exhausted stream.
void ReadSatellitesCounted(CByteReader& in, CSatelliteDataArray& table)
{
    // The loop runs at most the counted number of times. When the reader cannot supply a record in
    // full, the table is left unchanged for it and the loop goes on.
    for (uint32_t n = ReadCount(in); n > 0 && !in.AtEnd(); --n)
    {
        if (const uint8_t* p = in.Read(CSatelliteData::kSize))
            table.Add(std::make_unique<CSatelliteData>(p));
    }
}

void ReadTranspondersCounted(CByteReader& in, CTransponderDataArray& table)
{
    for (uint32_t n = ReadCount(in); n > 0 && !in.AtEnd(); --n)
    {
        if (const uint8_t* p = in.Read(CTransponderData::kSize))
            table.Add(std::make_unique<CTransponderData>(p));
    }
}

void ReadServicesCounted(CByteReader& in, CServiceDataArray& table)
{
    for (uint32_t n = ReadCount(in); n > 0 && !in.AtEnd(); --n)
    {
        const uint8_t* kind = in.Read(1);
        // A missing kind byte ends the read, whereas a missing record body only skips that record.
        if (!kind)
            break;
        // Any non-zero kind byte is the TV list, as everywhere else.
        if (const uint8_t* p = in.Read(CServiceData::kSize))
            table.CreateServiceRecord(p, *kind != 0 ? kTvList : kRadioList);
    }
}
