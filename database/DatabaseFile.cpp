// Reading and writing the receiver's channel database file.
#include "database/DatabaseFile.h"

#include "database/ArchiveError.h"
#include "database/ByteReader.h"
#include "database/Adler32.h"
#include "database/ChannelDatabase.h"
#include "database/ZlibData.h"


#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace
{
struct CUnpacked
{
    CHeaderData header;
    // The thread's inflate buffer (see InflateBuffer), or one of its own
    // for a body longer than the receiver's.
    uint8_t* body = nullptr;
    std::unique_ptr<uint8_t[]> own;
    size_t size = 0;
};

// Every load of a thread inflates into the same buffer of the receiver's
// body length: a fresh one, once the heap has given the last back, is
// faulted in from the system page by page on every load.
uint8_t* InflateBuffer()
{
    thread_local std::unique_ptr<uint8_t[]> buffer(new uint8_t[DatabaseLayout::kBodySize + 1024]);
    return buffer.get();
}

[[noreturn]] void Refuse(const std::string& reason)
{
    throw CArchiveException(CArchiveException::badSchema, reason);
}

// Header, length, decompression and checksum checks, in the receiver's order.
CUnpacked Unpack(const uint8_t* file, size_t size)
{
    CUnpacked out;
    if (size < CHeaderData::kSize)
        Refuse("the file is shorter than a channel database header");
    out.header.Read(file);
    const size_t streamSize = size - CHeaderData::kSize;
    const uint8_t* stream = file + CHeaderData::kSize;
    if (streamSize != out.header.packedLength)
        Refuse("the file length does not match the length in its header");
    const uint32_t checksum = Adler32(stream, streamSize);
    if (out.header.unpackedLength > DatabaseLayout::kMaxUnpackedLength)
        Refuse("the header claims an impossible body length");
    try
    {
        if (out.header.unpackedLength <= DatabaseLayout::kBodySize + 1024)
        {
            out.body = InflateBuffer();
        }
        else
        {
            out.own.reset(new uint8_t[out.header.unpackedLength]);
            out.body = out.own.get();
        }
    }
    catch (const std::bad_alloc&)
    {
        Refuse("not enough memory to unpack the file");
    }
    size_t bodySize = 0;
    if (!InflateZlib(stream, streamSize, out.body, out.header.unpackedLength, bodySize))
        Refuse("the compressed data is damaged");
    if (checksum != out.header.checksum)
        Refuse("the checksum does not match");
    out.size = bodySize;
    return out;
}

// Reads up to `slots` records of `recordSize` bytes into `table`, made in
// blocks straight from the body; an incomplete last record is left and
// the reader is then at the end, as a record-by-record read leaves it.
template <class Array, class Make>
void ReadRecords(CByteReader& in, Array& table, size_t slots, size_t recordSize, Make make)
{
    const size_t count = std::min(slots, in.Remaining() / recordSize);
    const uint8_t* first = in.Read(count * recordSize);
    if (count < slots)
        in.Read(recordSize);
    if (first)
        table.AddBlock(count, [&](size_t i) { return make(first + i * recordSize, i); });
}

} // namespace

void LoadBody(const uint8_t* body, size_t size, CChannelDatabase& db)
{
    CByteReader in(body, size);

    // Nothing of the layout until it is read.
    CBodyParts parts{false, false, false, false};
    db.satellites.RemoveAllRecords();
    db.satellites.header.fill(0);
    if (const uint8_t* p = in.Read(CSatelliteDataArray::kHeaderSize))
    {
        parts.satelliteHeader = true;
        std::memcpy(db.satellites.header.data(), p, CSatelliteDataArray::kHeaderSize);
        ReadRecords(in, db.satellites, CSatelliteDataArray::kSlots, CSatelliteData::kSize,
                    [](const uint8_t* r, size_t) { return CSatelliteData(r); });
    }

    db.transponders.RemoveAllRecords();
    db.transponders.header.fill(0);
    db.transponders.reserved.fill(0);
    if (const uint8_t* p = in.Read(CTransponderDataArray::kHeaderSize))
    {
        parts.transponderHeader = true;
        std::memcpy(db.transponders.header.data(), p, CTransponderDataArray::kHeaderSize);
        ReadRecords(in, db.transponders, CTransponderDataArray::kSlots, CTransponderData::kSize,
                    [](const uint8_t* r, size_t) { return CTransponderData(r); });
    }
    if (const uint8_t* p = in.Read(CTransponderDataArray::kReservedSize))
    {
        parts.reservedBlock = true;
        std::memcpy(db.transponders.reserved.data(), p, CTransponderDataArray::kReservedSize);
    }

    db.networks.RemoveAllRecords();
    ReadRecords(in, db.networks, CNetworkDataArray::kSlots, CNetworkData::kSize,
                [](const uint8_t* r, size_t k) { return CNetworkData(r, static_cast<int>(k)); });

    std::vector<char> carries(static_cast<size_t>(db.transponders.GetCount()), 0);
    db.services.RemoveAllRecords();
    db.services.header.fill(0);
    if (const uint8_t* p = in.Read(CServiceDataArray::kHeaderSize))
    {
        parts.serviceHeader = true;
        std::memcpy(db.services.header.data(), p, CServiceDataArray::kHeaderSize);
        // The TV slots, then the radio slots: the place gives the list. What
        // ComputeDerivedValues would find in passes over the table is found
        // as each record is made: its channel number and whether its
        // transponder carries a used service.
        uint32_t numbers[2] = {1, 1};
        const int transponders = db.transponders.GetCount();
        ReadRecords(in, db.services, CServiceDataArray::kTvSlots + CServiceDataArray::kRadioSlotsReadable,
                    CServiceData::kSize, [&](const uint8_t* r, size_t i) {
                        CServiceData s(r, i < CServiceDataArray::kTvSlots ? kTvList : kRadioList);
                        s.setChannelNumber(numbers[s.listKind]++);
                        const int t = s.TransponderIndex();
                        if (s.IsUsed() && t >= 0 && t < transponders)
                            carries[static_cast<size_t>(t)] = 1;
                        return s;
                    });
    }

    db.bodyParts = parts;
    db.favouriteLists.RemoveAllRecords();
    db.favouriteLists.AddDefaultLists();
    db.satellites.ComputeSatelliteActivity(db.transponders, carries);
    db.satellites.IndexSatellites();
}

namespace
{
template <class Array> void AppendRecords(std::vector<uint8_t>& body, const Array& table)
{
    for (const auto& r : table)
        body.insert(body.end(), r->bytes.begin(), r->bytes.end());
}

// Compares the bytes at `at` with `bytes` and moves past them; false at the
// first difference or when the body ends first.
class CBodyReader
{
public:
    CBodyReader(const uint8_t* data, size_t size) : at(data), end(data + size) {}
    template <class Bytes> bool Same(const Bytes& bytes)
    {
        if (static_cast<size_t>(end - at) < bytes.size() || std::memcmp(at, bytes.data(), bytes.size()) != 0)
            return false;
        at += bytes.size();
        return true;
    }
    template <class Array> bool SameRecords(const Array& table)
    {
        for (const auto& r : table)
        {
            if (!Same(r->bytes))
                return false;
        }
        return true;
    }
    bool AtEnd() const { return at == end; }

private:
    const uint8_t* at;
    const uint8_t* end;
};
} // namespace

void LoadDatabase(const uint8_t* file, size_t size, CChannelDatabase& db)
{
    CUnpacked unpacked = Unpack(file, size);
    db.header = unpacked.header;
    LoadBody(unpacked.body, unpacked.size, db);
}

std::vector<uint8_t> UnpackBody(const uint8_t* file, size_t size)
{
    CUnpacked unpacked = Unpack(file, size);
    return std::vector<uint8_t>(unpacked.body, unpacked.body + unpacked.size);
}

std::vector<uint8_t> BuildBody(const CChannelDatabase& db)
{
    // A part goes out when the file held it or the table has records, so
    // a short body is written as short as it was read (the next load then
    // finds the same tables) and a full one byte for byte as it came.
    const CBodyParts& parts = db.bodyParts;
    std::vector<uint8_t> body;
    body.reserve(DatabaseLayout::kBodySize + CServiceData::kSize);
    if (parts.satelliteHeader || !db.satellites.IsEmpty())
    {
        body.insert(body.end(), db.satellites.header.begin(), db.satellites.header.end());
        AppendRecords(body, db.satellites);
    }
    if (parts.transponderHeader || !db.transponders.IsEmpty())
    {
        body.insert(body.end(), db.transponders.header.begin(), db.transponders.header.end());
        AppendRecords(body, db.transponders);
    }
    if (parts.reservedBlock)
        body.insert(body.end(), db.transponders.reserved.begin(), db.transponders.reserved.end());
    AppendRecords(body, db.networks);
    if (parts.serviceHeader || !db.services.IsEmpty())
    {
        body.insert(body.end(), db.services.header.begin(), db.services.header.end());
        AppendRecords(body, db.services);
    }
    return body;
}

bool BodyEquals(const CChannelDatabase& db, const std::vector<uint8_t>& body)
{
    // The parts in BuildBody's order.
    const CBodyParts& parts = db.bodyParts;
    CBodyReader in(body.data(), body.size());
    if ((parts.satelliteHeader || !db.satellites.IsEmpty()) &&
        !(in.Same(db.satellites.header) && in.SameRecords(db.satellites)))
        return false;
    if ((parts.transponderHeader || !db.transponders.IsEmpty()) &&
        !(in.Same(db.transponders.header) && in.SameRecords(db.transponders)))
        return false;
    if (parts.reservedBlock && !in.Same(db.transponders.reserved))
        return false;
    if (!in.SameRecords(db.networks))
        return false;
    if ((parts.serviceHeader || !db.services.IsEmpty()) &&
        !(in.Same(db.services.header) && in.SameRecords(db.services)))
        return false;
    return in.AtEnd();
}

std::vector<uint8_t> PackBody(CHeaderData& header, const std::vector<uint8_t>& body)
{
    if (body.empty())
        throw CArchiveException(CArchiveException::none, "there is nothing to store");

    // Deflate writes only the pages it needs; a zero-filled buffer would
    // touch all 1.2 MB first.
    const size_t capacity = body.size() + 1024;
    std::unique_ptr<uint8_t[]> packedBytes(new uint8_t[capacity]);
    size_t packed = 0;
    if (!DeflateZlib(body.data(), body.size(), 6, packedBytes.get(), capacity, packed))
        throw CArchiveException(CArchiveException::none, "the tables could not be compressed");
    if (packed >= body.size())
        throw CArchiveException(CArchiveException::none,
                                "the tables do not compress and cannot be stored");

    header.packedLength = static_cast<uint32_t>(packed);
    header.unpackedLength = static_cast<uint32_t>(body.size());
    header.checksum = Adler32(packedBytes.get(), packed);
    std::vector<uint8_t> file(CHeaderData::kSize + packed);
    header.Write(file.data());
    std::memcpy(file.data() + CHeaderData::kSize, packedBytes.get(), packed);
    return file;
}

std::vector<uint8_t> StoreDatabase(CChannelDatabase& db, std::vector<uint8_t>* bodyOut)
{
    std::vector<uint8_t> body = BuildBody(db);
    std::vector<uint8_t> file = PackBody(db.header, body);
    if (bodyOut)
        *bodyOut = std::move(body);
    return file;
}

bool HasShortTables(const CChannelDatabase& db)
{
    return db.satellites.GetCount() < CSatelliteDataArray::kSlots ||
           db.transponders.GetCount() < CTransponderDataArray::kSlots ||
           db.networks.GetCount() < CNetworkDataArray::kSlots ||
           db.services.GetCount() < CServiceDataArray::kSlots;
}
