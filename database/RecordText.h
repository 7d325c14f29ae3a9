// The text forms in which every view shows record fields. All texts are UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CSatelliteData;
class CTransponderData;
class CNetworkData;
class CServiceData;

// String ids of the list-kind names in the language library.
constexpr int kStringTvListName = 104;
constexpr int kStringRadioListName = 105;

// Degrees with one decimal, padded, degree sign, E or W and a trailing blank.
std::string PositionText(uint16_t positionWord);
std::string PositionText(const CSatelliteData& satellite);
// Degrees as "%3.1f", no letter (west as 102.4 minus the stored value).
std::string PositionValueText(uint16_t positionWord);

std::string SatelliteName(const CSatelliteData& satellite);
// At most 33 characters; the whole 34-byte field is cleared first.
void SetSatelliteName(CSatelliteData& satellite, const std::string& text);
// Name padded to 13 characters, then PositionText; empty for an empty name.
std::string SatelliteLabel(const CSatelliteData& satellite);

std::string FrequencyText(const CTransponderData& transponder);
std::string SymbolRateText(const CTransponderData& transponder);
std::string PlaneText(const CTransponderData& transponder);
// "frequency plane symbolrate " with a trailing blank.
std::string TransponderLabel(const CTransponderData& transponder);

// First 15 bytes of the name in Windows-1252; empty for an erased slot.
std::string NetworkName(const CNetworkData& network);

std::string ServiceName(const CServiceData& service);
// At most 59 characters; bytes after the terminator keep their content.
void SetServiceName(CServiceData& service, const std::string& text);
std::string ServiceIdText(const CServiceData& service);
std::string ScrambledText(const CServiceData& service);
std::string MarkedText(const CServiceData& service);
std::string ListKindName(const CServiceData& service);

// n in 0..3.
bool IsInFavourite(const CServiceData& service, int n);
// n in 1..4.
void SetFavourite(CServiceData& service, int n, bool on);
// The lists (0..3, ascending) the service is in.
std::vector<int> FavouriteIndices(const CServiceData& service);
