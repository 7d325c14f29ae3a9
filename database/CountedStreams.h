// Counted record streams: a u32 count followed by stored records. The
// clipboard exchange between databases is built from them.
#pragma once

#include <cstdint>
#include <vector>

class CByteReader;
class CSatelliteData;
class CTransponderData;
class CServiceData;
class CSatelliteDataArray;
class CTransponderDataArray;
class CServiceDataArray;

void WriteSatellitesCounted(std::vector<uint8_t>& out, const std::vector<const CSatelliteData*>& records);
void WriteTranspondersCounted(std::vector<uint8_t>& out,
                              const std::vector<const CTransponderData*>& records);
// Each service is preceded by one byte holding its list kind.
void WriteServicesCounted(std::vector<uint8_t>& out, const std::vector<const CServiceData*>& records);

// Each complete record read is appended to `table`; a short record is
// skipped. Reading stops at the end of the data whatever the count says.
void ReadSatellitesCounted(CByteReader& in, CSatelliteDataArray& table);
void ReadTranspondersCounted(CByteReader& in, CTransponderDataArray& table);
void ReadServicesCounted(CByteReader& in, CServiceDataArray& table);
