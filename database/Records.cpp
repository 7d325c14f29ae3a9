// Construction of the record kinds from their stored bytes.
#include "database/HeaderData.h"
#include "database/NetworkData.h"
#include "database/SatelliteData.h"
#include "database/ServiceData.h"
#include "database/TransponderData.h"

#include <cstring>

CSatelliteData::CSatelliteData(const uint8_t* stored)
{
    // Copies exactly kSize bytes, so `stored` must point at a whole record; later edits work on
    // this copy.
    std::memcpy(bytes.data(), stored, kSize);
}

CTransponderData::CTransponderData(const uint8_t* stored)
{
    std::memcpy(bytes.data(), stored, kSize);
}

// The table index is kept beside the copied bytes, as they do not hold it.
CNetworkData::CNetworkData(const uint8_t* stored, int index) : tableIndex(index)
{
    std::memcpy(bytes.data(), stored, kSize);
}

// The list kind (zero for radio, see ListKindName) is kept beside the bytes.
CServiceData::CServiceData(const uint8_t* stored, int kind) : listKind(kind)
{
    std::memcpy(bytes.data(), stored, kSize);
}

void CHeaderData::Read(const uint8_t* stored)
{
    // Four little-endian 32-bit words at offsets 0, 4, 8 and 12; Write uses the same layout, so
    // Write then Read gives the same values back.
    formatWord = GetLe32(stored);
    packedLength = GetLe32(stored + 4);
    unpackedLength = GetLe32(stored + 8);
    checksum = GetLe32(stored + 12);
}

void CHeaderData::Write(uint8_t* out) const
{
    PutLe32(out, formatWord);
    PutLe32(out + 4, packedLength);
    PutLe32(out + 8, unpackedLength);
    PutLe32(out + 12, checksum);
}
