// Text helpers of the channel list exchange (CSV and TSV): names as raw
// bytes, their reversible escaped form, and the UTF-8 checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CServiceData;
class CSatelliteData;

// Length of the valid UTF-8 sequence at `data` (1 to 4), or 0 when the
// bytes there are not one.
size_t Utf8SequenceLength(const uint8_t* data, size_t remaining);
// Offset of the first byte that is not valid UTF-8, or `size` when all are.
size_t FirstInvalidUtf8(const uint8_t* data, size_t size);

// The stored name bytes up to the first zero byte, as they are.
std::string ServiceNameBytes(const CServiceData& service);
std::string SatelliteNameBytes(const CSatelliteData& satellite);
// Writes a raw name: valid UTF-8 as SetServiceName does; other bytes cut
// to the 59 that fit before the terminator.
void SetServiceNameBytes(CServiceData& service, const std::string& raw);

// Raw name bytes to one line of text: a backslash becomes "\\", tab, line
// feed and carriage return "\t", "\n" and "\r", any other control byte and
// every byte that is not valid UTF-8 "\xHH". Nothing is lost.
std::string EscapeListText(const std::string& raw);
// The reverse; a backslash that starts none of these forms stays as typed.
std::string UnescapeListText(const std::string& text);
