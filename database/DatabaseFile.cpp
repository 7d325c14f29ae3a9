// Reading and writing the receiver's channel database file.
#include "database/DatabaseFile.h"

#include "database/ArchiveError.h"
#include "database/ByteReader.h"
#include "database/ChannelDatabase.h"

#include <zlib.h>

#include <cstring>
#include <memory>
#include <new>
#include <string>

namespace
{
struct CUnpacked
{
    CHeaderData header;
    std::unique_ptr<uint8_t[]> body;
    size_t size = 0;
};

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
    const uLong checksum = adler32(adler32(0L, Z_NULL, 0), stream, static_cast<uInt>(streamSize));
    if (out.header.unpackedLength > DatabaseLayout::kMaxUnpackedLength)
        Refuse("the header claims an impossible body length");
    try
    {
        out.body.reset(new uint8_t[out.header.unpackedLength ? out.header.unpackedLength : 1]);
    }
    catch (const std::bad_alloc&)
    {
        Refuse("not enough memory to unpack the file");
    }
    uLongf bodySize = out.header.unpackedLength;
    if (uncompress(out.body.get(), &bodySize, stream, static_cast<uLong>(streamSize)) != Z_OK)
        Refuse("the compressed data is damaged");
    if (checksum != out.header.checksum)
        Refuse("the checksum does not match");
    out.size = bodySize;
    return out;
}

void ParseBody(const uint8_t* body, size_t size, CChannelDatabase& db)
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
        db.satellites.Reserve(CSatelliteDataArray::kSlots);
        for (int i = 0; i < CSatelliteDataArray::kSlots; ++i)
        {
            if (const uint8_t* r = in.Read(CSatelliteData::kSize))
                db.satellites.Add(std::make_unique<CSatelliteData>(r));
        }
    }

    db.transponders.RemoveAllRecords();
    db.transponders.header.fill(0);
    db.transponders.reserved.fill(0);
    if (const uint8_t* p = in.Read(CTransponderDataArray::kHeaderSize))
    {
        parts.transponderHeader = true;
        std::memcpy(db.transponders.header.data(), p, CTransponderDataArray::kHeaderSize);
        db.transponders.Reserve(CTransponderDataArray::kSlots);
        for (int i = 0; i < CTransponderDataArray::kSlots; ++i)
        {
            if (const uint8_t* r = in.Read(CTransponderData::kSize))
                db.transponders.Add(std::make_unique<CTransponderData>(r));
        }
    }
    if (const uint8_t* p = in.Read(CTransponderDataArray::kReservedSize))
    {
        parts.reservedBlock = true;
        std::memcpy(db.transponders.reserved.data(), p, CTransponderDataArray::kReservedSize);
    }

    db.networks.RemoveAllRecords();
    db.networks.Reserve(CNetworkDataArray::kSlots);
    for (int k = 0; k < CNetworkDataArray::kSlots; ++k)
    {
        if (const uint8_t* r = in.Read(CNetworkData::kSize))
            db.networks.Add(std::make_unique<CNetworkData>(r, k));
    }

    db.services.RemoveAllRecords();
    db.services.header.fill(0);
    if (const uint8_t* p = in.Read(CServiceDataArray::kHeaderSize))
    {
        parts.serviceHeader = true;
        std::memcpy(db.services.header.data(), p, CServiceDataArray::kHeaderSize);
        db.services.Reserve(CServiceDataArray::kTvSlots + CServiceDataArray::kRadioSlotsReadable);
        for (int i = 0; i < CServiceDataArray::kTvSlots; ++i)
        {
            if (const uint8_t* r = in.Read(CServiceData::kSize))
                db.services.CreateServiceRecord(r, kTvList);
        }
        for (int i = 0; i < CServiceDataArray::kRadioSlotsReadable; ++i)
        {
            if (const uint8_t* r = in.Read(CServiceData::kSize))
                db.services.CreateServiceRecord(r, kRadioList);
        }
    }

    db.bodyParts = parts;
    db.favouriteLists.RemoveAllRecords();
    db.favouriteLists.AddDefaultLists();
    db.ComputeDerivedValues();
}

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
    ParseBody(unpacked.body.get(), unpacked.size, db);
}

std::vector<uint8_t> UnpackBody(const uint8_t* file, size_t size)
{
    CUnpacked unpacked = Unpack(file, size);
    return std::vector<uint8_t>(unpacked.body.get(), unpacked.body.get() + unpacked.size);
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
    uLongf packed = static_cast<uLongf>(capacity);
    if (compress2(packedBytes.get(), &packed, body.data(), static_cast<uLong>(body.size()), 6) != Z_OK)
        throw CArchiveException(CArchiveException::none, "the tables could not be compressed");
    if (packed >= body.size())
        throw CArchiveException(CArchiveException::none,
                                "the tables do not compress and cannot be stored");

    header.packedLength = static_cast<uint32_t>(packed);
    header.unpackedLength = static_cast<uint32_t>(body.size());
    header.checksum = static_cast<uint32_t>(
        adler32(adler32(0L, Z_NULL, 0), packedBytes.get(), static_cast<uInt>(packed)));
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
