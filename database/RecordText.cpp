// The text forms in which every view shows record fields.
#include "database/RecordText.h"

#include "database/NetworkData.h"
#include "database/SatelliteData.h"
#include "database/ServiceData.h"
#include "database/StringLookup.h"
#include "database/TransponderData.h"
#include "database/Utf8.h"

#include <cstdio>
#include <cstring>

namespace
{
// Formats one double with a printf format; output longer than the 63 characters the buffer holds
// is cut short by snprintf, which always writes a terminator.
std::string Format(const char* format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// Integer counterpart of Format with a smaller buffer; every format used in this file fits a
// 32-bit int easily.
std::string FormatInt(const char* format, int value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// Bytes of a zero-terminated field up to the terminator or the field's end.
size_t FieldLength(const uint8_t* field, size_t size)
{
    // No zero in the field means the name fills every byte, so the whole size is taken.
    const void* zero = std::memchr(field, 0, size);
    return zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - field) : size;
}

// Cuts `text` to `maxChars` characters and further until its UTF-8 form
// with a terminating zero fits into `fieldSize` bytes.
std::string FitName(const std::string& text, size_t maxChars, size_t fieldSize)
{
    // Decoding lossily first turns invalid bytes into valid UTF-8, so the character-based cuts
    // below never split a sequence.
    std::string clean =
        DecodeUtf8Lossy(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    clean = Utf8Prefix(clean, maxChars);
    // Multi-byte letters can exceed the field even within the character limit: 33 two-byte letters
    // make 66 bytes, so with a 34-byte field letters are dropped until 16 remain (32 bytes plus
    // the terminator).
    while (clean.size() + 1 > fieldSize)
        Utf8DropLast(clean);
    return clean;
}

constexpr const char kDegree[] = "\xC2\xB0";
} // namespace

std::string PositionText(uint16_t positionWord)
{
    // East positions are stored directly in tenths of a degree; west ones as 1024 minus the
    // tenths, so v = 974 means 5.0 degrees west.
    const int v = PositionTenths(positionWord);
    if (!PositionWest(positionWord))
    {
        // Smaller values get a wider field: v = 50 gives "%9.1f" of 5.0, v = 130 gives "%8.1f" of
        // 13.0.
        const char* format = v < 100 ? "%9.1f" : (v < 1000 ? "%8.1f" : "%.1f");
        return Format(format, v / 10.0) + " " + kDegree + "E ";
    }
    // The thresholds apply to the stored word, so v >= 924 means west values of 10.0 degrees or
    // less.
    const char* format = v >= 924 ? "%8.1f" : (v >= 24 ? "%7.1f" : "%5.1f");
    return Format(format, (1024 - v) / 10.0) + " " + kDegree + "W ";
}

std::string PositionText(const CSatelliteData& satellite)
{
    return PositionText(satellite.position());
}

std::string PositionValueText(uint16_t positionWord)
{
    const int v = PositionTenths(positionWord);
    // Same conversion as PositionText but with no padding and no letter, so east and west of the
    // same size give the same text.
    return Format("%3.1f", PositionWest(positionWord) ? (1024 - v) / 10.0 : v / 10.0);
}

std::string SatelliteName(const CSatelliteData& satellite)
{
    const uint8_t* field = &satellite.bytes[CSatelliteData::kNameOffset];
    return DecodeUtf8Lossy(field, FieldLength(field, CSatelliteData::kNameSize));
}

void SetSatelliteName(CSatelliteData& satellite, const std::string& text)
{
    // FitName leaves room for the terminator, and the memset below supplies it along with zeroing
    // all bytes after the name.
    const std::string name = FitName(text, 33, CSatelliteData::kNameSize);
    uint8_t* field = &satellite.bytes[CSatelliteData::kNameOffset];
    std::memset(field, 0, CSatelliteData::kNameSize);
    std::memcpy(field, name.data(), name.size());
}

std::string SatelliteLabel(const CSatelliteData& satellite)
{
    std::string name = SatelliteName(satellite);
    if (name.empty())
        return {};
    // Padding counts characters, not bytes, so a name with multi-byte letters gets as many blanks
    // as an ASCII name of the same length: "Astra" gets 8.
    const size_t chars = Utf8Length(name);
    if (chars < 13)
        name.append(13 - chars, ' ');
    return name + PositionText(satellite);
}

std::string FrequencyText(const CTransponderData& transponder)
{
    return FormatInt("%i", transponder.frequency());
}

std::string SymbolRateText(const CTransponderData& transponder)
{
    return FormatInt("%i", transponder.symbolRate());
}

std::string PlaneText(const CTransponderData& transponder)
{
    return transponder.vertical() ? "V" : "H";
}

std::string TransponderLabel(const CTransponderData& transponder)
{
    return FrequencyText(transponder) + " " + PlaneText(transponder) + " " +
           SymbolRateText(transponder) + " ";
}

std::string NetworkName(const CNetworkData& network)
{
    const uint8_t* field = network.bytes.data();
    // The receiver erases flash to 0xFF, so a leading 0xFF is an empty slot.
    if (field[0] == 0xFF)
        return {};
    // Up to 15 bytes, shorter when a zero byte comes first.
    return DecodeCp1252(field, FieldLength(field, 15));
}

std::string ServiceName(const CServiceData& service)
{
    const uint8_t* field = &service.bytes[CServiceData::kNameOffset];
    return DecodeUtf8Lossy(field, FieldLength(field, CServiceData::kNameSize));
}

void SetServiceName(CServiceData& service, const std::string& text)
{
    // Unlike SetSatelliteName, only the one terminator is written; FitName guarantees name.size()
    // + 1 fits the field, so field[name.size()] stays inside it.
    const std::string name = FitName(text, 59, CServiceData::kNameSize);
    uint8_t* field = &service.bytes[CServiceData::kNameOffset];
    std::memcpy(field, name.data(), name.size());
    field[name.size()] = 0;
}

std::string ServiceIdText(const CServiceData& service)
{
    return FormatInt("%5i", service.serviceId());
}

std::string ScrambledText(const CServiceData& service)
{
    return service.scrambled() ? "\xE2\x82\xAC" : "";
}

std::string MarkedText(const CServiceData& service)
{
    return service.marked() ? "X" : "";
}

std::string ListKindName(const CServiceData& service)
{
    // Any nonzero listKind counts as TV, zero as radio; the text comes from the language library
    // through a fresh StringLookup on each call.
    return StringLookup().Text(service.listKind != 0 ? kStringTvListName : kStringRadioListName);
}

bool IsInFavourite(const CServiceData& service, int n)
{
    // Zero-based: list n is bit n of the favourites byte; n outside 0..3 gives false rather than
    // shifting out of range.
    return n >= 0 && n < 4 && (service.favourites() & (1 << n)) != 0;
}

void SetFavourite(CServiceData& service, int n, bool on)
{
    // One-based, unlike IsInFavourite: SetFavourite(s, 1, true) sets bit 0, which IsInFavourite(s,
    // 0) reads back. Other n values change nothing.
    if (n < 1 || n > 4)
        return;
    const uint8_t bit = static_cast<uint8_t>(1 << (n - 1));
    service.setFavourites(static_cast<uint8_t>(on ? (service.favourites() | bit)
                                                  : (service.favourites() & ~bit)));
}

std::vector<int> FavouriteIndices(const CServiceData& service)
{
    std::vector<int> lists;
    // Checks the same four bits IsInFavourite accepts, so the result is zero-based and ascending,
    // for example {0, 2} for a favourites byte of 5.
    for (int n = 0; n < 4; ++n)
    {
        if (IsInFavourite(service, n))
            lists.push_back(n);
    }
    return lists;
}
