// The text functions: decoded text is always valid UTF-8, decoding twice
// changes nothing, Windows-1252 goes there and back, and names are cut at a
// character boundary inside their own field, never touching the bytes
// around it.
#include "FuzzChecks.h"

#include "database/NetworkData.h"
#include "database/RecordText.h"
#include "database/SatelliteData.h"
#include "database/ServiceData.h"
#include "database/TransponderData.h"
#include "database/Utf8.h"

#include <algorithm>
#include <cstring>

namespace
{
const uint8_t* Bytes(const std::string& text)
{
    return reinterpret_cast<const uint8_t*>(text.data());
}

// The longest prefix of `text` with at most `chars` characters whose UTF-8
// form and a terminating zero fit into `field` bytes.
std::string Fitted(const std::string& text, size_t chars, size_t field)
{
    // Each character start, and the end of the text, is a possible cut; `count` numbers them, so
    // the k-th cut keeps k characters, and `i + 1` is the bytes the prefix needs with its zero.
    // Example: "aé" (61 C3 A9) with chars 1 and a large field accepts cuts 0 and 1, skips the
    // continuation byte and stops at cut 3, which gives "a".
    size_t end = 0;
    size_t count = 0;
    for (size_t i = 0; i <= text.size(); ++i)
    {
        const bool boundary =
            i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (!boundary)
            continue;
        if (count > chars || i + 1 > field)
            break;
        end = i;
        ++count;
    }
    return text.substr(0, end);
}

void CheckDecoding(const uint8_t* data, size_t size)
{
    // Lossy decoding must give valid UTF-8 for any bytes, and decoding that result again must
    // leave it unchanged.
    const std::string utf8 = DecodeUtf8Lossy(data, size);
    FUZZ_CHECK(IsValidUtf8(utf8), "DecodeUtf8Lossy");
    FUZZ_CHECK(DecodeUtf8Lossy(Bytes(utf8), utf8.size()) == utf8, "decoding twice");
    // Input that is already valid UTF-8 must come through byte for byte.
    if (IsValidUtf8(std::string(data, data + size)))
        FUZZ_CHECK(utf8 == std::string(data, data + size), "valid text was changed");

    // Windows-1252 decoding of any bytes must re-encode to exactly those bytes, so every byte
    // value has to go there and back.
    const std::string cp1252 = DecodeCp1252(data, size);
    FUZZ_CHECK(IsValidUtf8(cp1252), "DecodeCp1252");
    std::string back;
    FUZZ_CHECK(EncodeCp1252(cp1252, back), "EncodeCp1252 of decoded text");
    FUZZ_CHECK(back == std::string(data, data + size), "Windows-1252 round trip");
    // Text from the UTF-8 decoder encodes only when every character exists in Windows-1252; when
    // it does, decoding that encoding must give the text back.
    if (EncodeCp1252(utf8, back))
        FUZZ_CHECK(DecodeCp1252(Bytes(back), back.size()) == utf8, "Windows-1252 of UTF-8");

    const size_t length = Utf8Length(utf8);
    // The counts cover none, one, half, all and one past the end; past the end the prefix must be
    // the whole text, hence the min.
    for (const size_t chars : {size_t(0), size_t(1), length / 2, length, length + 1})
    {
        const std::string prefix = Utf8Prefix(utf8, chars);
        FUZZ_CHECK(IsValidUtf8(prefix) && utf8.compare(0, prefix.size(), prefix) == 0,
                   "Utf8Prefix");
        FUZZ_CHECK(Utf8Length(prefix) == std::min(chars, length), "Utf8Prefix length");
    }
    std::string shorter = utf8;
    // On empty text the expected length stays 0 rather than wrapping below zero.
    Utf8DropLast(shorter);
    FUZZ_CHECK(IsValidUtf8(shorter) && Utf8Length(shorter) == (length ? length - 1 : 0),
               "Utf8DropLast");
}

void CheckServiceName(const uint8_t* stored, const std::string& text)
{
    CServiceData s(stored, kTvList);
    // A copy of the record as it was, to find any byte the setter should not have changed.
    const auto before = s.bytes;
    SetServiceName(s, text);
    const std::string fitted = Fitted(text, 59, CServiceData::kNameSize);
    const uint8_t* field = &s.bytes[CServiceData::kNameOffset];
    FUZZ_CHECK(std::memcmp(field, fitted.data(), fitted.size()) == 0 && field[fitted.size()] == 0,
               "SetServiceName wrote something else");
    // Only the name's bytes and the one zero after them may change; bytes later in the name field
    // keep their old values.
    for (size_t i = 0; i < CServiceData::kSize; ++i)
    {
        const bool written =
            i >= CServiceData::kNameOffset && i <= CServiceData::kNameOffset + fitted.size();
        if (!written)
            FUZZ_CHECK(s.bytes[i] == before[i], "SetServiceName touched byte " + std::to_string(i));
    }
    // Reading back must give valid UTF-8 that is a prefix of the text that was set.
    const std::string name = ServiceName(s);
    FUZZ_CHECK(IsValidUtf8(name) && text.compare(0, name.size(), name) == 0, "ServiceName");
}

void CheckSatelliteName(const uint8_t* stored, const std::string& text)
{
    CSatelliteData s(stored);
    const auto before = s.bytes;
    SetSatelliteName(s, text);
    const std::string fitted = Fitted(text, 33, CSatelliteData::kNameSize);
    const uint8_t* field = &s.bytes[CSatelliteData::kNameOffset];
    FUZZ_CHECK(std::memcmp(field, fitted.data(), fitted.size()) == 0,
               "SetSatelliteName wrote something else");
    // Unlike the service name, the whole rest of the satellite name field must be zeroed.
    for (size_t i = fitted.size(); i < CSatelliteData::kNameSize; ++i)
        FUZZ_CHECK(field[i] == 0, "SetSatelliteName left a byte of the old name");
    FUZZ_CHECK(s.bytes[0] == before[0] && s.bytes[1] == before[1],
               "SetSatelliteName touched the position");
    const std::string name = SatelliteName(s);
    FUZZ_CHECK(IsValidUtf8(name) && text.compare(0, name.size(), name) == 0, "SatelliteName");
    FUZZ_CHECK(IsValidUtf8(SatelliteLabel(s)), "SatelliteLabel");
}

void CheckRecordTexts(const uint8_t* stored)
{
    // The same bytes are read as each kind of record; the service's second argument, 0 or 1, comes
    // from the low bit of the first byte.
    const CSatelliteData satellite(stored);
    const CTransponderData transponder(stored);
    const CNetworkData network(stored, 0);
    const CServiceData service(stored, stored[0] & 1);
    const std::string position = PositionText(satellite);
    FUZZ_CHECK(IsValidUtf8(position) && position.size() >= 2 &&
                   (position.compare(position.size() - 2, 2, "E ") == 0 ||
                    position.compare(position.size() - 2, 2, "W ") == 0),
               "PositionText");
    FUZZ_CHECK(IsValidUtf8(PositionValueText(satellite.position())), "PositionValueText");
    const std::string label = TransponderLabel(transponder);
    FUZZ_CHECK(IsValidUtf8(label) && label.back() == ' ', "TransponderLabel");
    const std::string provider = NetworkName(network);
    // A provider name must come out at most 15 characters long.
    FUZZ_CHECK(IsValidUtf8(provider) && Utf8Length(provider) <= 15, "NetworkName");
    for (const std::string& text :
         {ServiceName(service), ServiceIdText(service), ScrambledText(service), MarkedText(service),
          ListKindName(service)})
        FUZZ_CHECK(IsValidUtf8(text), "a service text");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CheckDecoding(data, size);

    // The first 76 bytes (zero-padded) are a stored record, the rest a name.
    uint8_t stored[CServiceData::kSize] = {};
    // Inputs shorter than a record leave the rest of `stored` zero.
    const size_t head = std::min(size, sizeof stored);
    std::memcpy(stored, data, head);
    CheckRecordTexts(stored);
    // The rest is decoded lossily, so the name setters always get valid UTF-8; it is empty when
    // the input is no longer than a record.
    const std::string text = DecodeUtf8Lossy(data + head, size - head);
    CheckServiceName(stored, text);
    CheckSatelliteName(stored, text);
    return 0;
}
