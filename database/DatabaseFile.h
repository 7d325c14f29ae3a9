// Reading and writing the receiver's channel database file: a 16-byte
// header and a zlib stream of the tables laid out back to back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CChannelDatabase;
class CHeaderData;

namespace DatabaseLayout
{
constexpr size_t kSatelliteHeaderOffset = 0;
constexpr size_t kTransponderHeaderOffset = 9216;
constexpr size_t kReservedOffset = 45228;
constexpr size_t kNetworkOffset = 58432;
constexpr size_t kServiceHeaderOffset = 74816;
constexpr size_t kServiceOffset = 74828;
constexpr size_t kRadioOffset = 834828;
// The receiver's body, with 4,999 radio slots.
constexpr size_t kBodySize = 1214752;
// No real body comes near this; a header claiming more is refused rather
// than trusted with our memory.
constexpr size_t kMaxUnpackedLength = 16u << 20;
// A stream of at most kMaxUnpackedLength bytes is never longer than this.
constexpr size_t kMaxFileSize = 32u << 20;
} // namespace DatabaseLayout

// Fills `db` from a whole file image. Throws CArchiveException with cause 7
// when the file is damaged or not a channel database; `db` is then unchanged.
void LoadDatabase(const uint8_t* file, size_t size, CChannelDatabase& db);
// Fills the tables of `db` from a body as it lies in the file once inflated,
// as LoadDatabase does after the file's checks; the file header is left.
// Never refuses: a short body gives short tables.
void LoadBody(const uint8_t* body, size_t size, CChannelDatabase& db);
// The body of `db` as it is written into the file (before compression).
std::vector<uint8_t> BuildBody(const CChannelDatabase& db);
// True when BuildBody(db) would give `body`; compares without building it
// and stops at the first difference.
bool BodyEquals(const CChannelDatabase& db, const std::vector<uint8_t>& body);
// Builds the file image of `db` and updates its header's lengths and
// checksum. Throws CArchiveException with cause 0 when it cannot be stored.
// `body`, when given, receives the body as it went into the stream.
std::vector<uint8_t> StoreDatabase(CChannelDatabase& db, std::vector<uint8_t>* body = nullptr);
// The file image of `body` under `header`, whose lengths and checksum are
// updated. Throws CArchiveException with cause 0 when it cannot be stored.
std::vector<uint8_t> PackBody(CHeaderData& header, const std::vector<uint8_t>& body);
// The decompressed body of a file image (checked as LoadDatabase does).
std::vector<uint8_t> UnpackBody(const uint8_t* file, size_t size);
// True when the tables hold fewer slots than the receiver's layout (a body
// that stopped early); the user is told, as the receiver may not take it.
bool HasShortTables(const CChannelDatabase& db);
