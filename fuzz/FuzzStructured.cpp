// Structure-aware: the input is a list of edits of a real body (field
// writes, copies, fills, table headers, resizing), read into the tables.
// Then: nothing read is lost or changed, the texts are valid, the body
// reads back equal, and removing unused transponders keeps every service
// on its transponder. A quarter of the inputs (flag bits 0x30 both set) go
// the whole way: packed behind a correct header and checksum, loaded as a
// file and stored, loaded and stored again. The others skip the
// compression, which costs most of an input's time and is the load
// target's to test.
#include "FuzzChecks.h"

#include "database/ArchiveError.h"
#include "database/ByteOrder.h"
#include "database/ChannelDatabase.h"
#include "database/DatabaseFile.h"
#include "resources/BuiltinDatabase.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace
{
using namespace DatabaseLayout;

// A body a little longer than the receiver's: 5,000 radio slots and a tail.
constexpr size_t kLongestBody = kBodySize + 2 * 76 + 64;

class CInput
{
  public:
    CInput(const uint8_t* data, size_t size) : data(data), size(size) {}
    bool AtEnd() const { return pos >= size; }
    uint8_t Byte() { return pos < size ? data[pos++] : 0; }
    uint32_t Number(int bytes)
    {
        uint32_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v |= static_cast<uint32_t>(Byte()) << (8 * i);
        return v;
    }
    // Copies up to `count` bytes of the input to `out`; the rest stays.
    void Bytes(uint8_t* out, size_t count)
    {
        const size_t n = std::min(count, size - std::min(pos, size));
        std::memcpy(out, data + pos, n);
        pos += n;
    }

  private:
    const uint8_t* data;
    size_t size;
    size_t pos = 0;
};

const std::vector<uint8_t>& BuiltinBody()
{
    static const std::vector<uint8_t> body =
        UnpackBody(BuiltinDatabaseData(), BuiltinDatabaseSize());
    return body;
}

// Where the slots of each table start, and their sizes.
struct CTablePlace
{
    size_t offset;
    size_t recordSize;
    size_t slots;
};
constexpr CTablePlace kTables[] = {
    {36, 36, 255},
    {kTransponderHeaderOffset + 12, 12, 3000},
    {kNetworkOffset, 64, 256},
    {kServiceOffset, 76, 15000},
};
constexpr CTablePlace kHeaders[] = {
    {kSatelliteHeaderOffset, 36, 1},
    {kTransponderHeaderOffset, 12, 1},
    {kReservedOffset, 13204, 1},
    {kServiceHeaderOffset, 12, 1},
};

void Write(std::vector<uint8_t>& body, size_t at, CInput& in, size_t count)
{
    if (at >= body.size())
        return;
    in.Bytes(body.data() + at, std::min(count, body.size() - at));
}

std::vector<uint8_t> BaseBody(CInput& in)
{
    switch (in.Byte() % 4)
    {
    case 0:
        return BuiltinBody();
    case 1:
    {
        const size_t length = in.Number(3) % (BuiltinBody().size() + 1);
        return std::vector<uint8_t>(BuiltinBody().begin(), BuiltinBody().begin() + length);
    }
    case 2:
        return std::vector<uint8_t>(kBodySize, 0);
    default:
        return {};
    }
}

void ApplyEdits(std::vector<uint8_t>& body, CInput& in)
{
    while (!in.AtEnd())
    {
        const uint8_t op = in.Byte();
        switch (op % 7)
        {
        case 0: // a few bytes anywhere
        {
            const size_t at = in.Number(3) % (body.size() + 1);
            Write(body, at, in, 1 + in.Byte() % 16);
            break;
        }
        case 1: // a copy inside the body
        {
            const size_t from = in.Number(3) % (body.size() + 1);
            const size_t to = in.Number(3) % (body.size() + 1);
            size_t count = in.Number(2);
            count = std::min({count, body.size() - from, body.size() - to});
            if (count > 0)
                std::memmove(body.data() + to, body.data() + from, count);
            break;
        }
        case 2: // a fill, as the receiver's erased flash (0xFF) or zeros
        {
            const size_t at = in.Number(3) % (body.size() + 1);
            const size_t count = std::min<size_t>(in.Number(2), body.size() - at);
            const uint8_t value = in.Byte();
            if (count > 0)
                std::memset(body.data() + at, value, count);
            break;
        }
        case 3: // a table header or the reserved block
        {
            const CTablePlace& h = kHeaders[in.Byte() % 4];
            const size_t inside = in.Number(2) % h.recordSize;
            Write(body, h.offset + inside, in, 1 + in.Byte() % 16);
            break;
        }
        case 4: // a new length: cut short or grown with zeros
            body.resize(in.Number(3) % (kLongestBody + 1), 0);
            break;
        case 5: // a whole record
        {
            const CTablePlace& t = kTables[in.Byte() % 4];
            const size_t slot = in.Number(2) % t.slots;
            Write(body, t.offset + slot * t.recordSize, in, t.recordSize);
            break;
        }
        default: // a 16-bit field of a record, for references and positions
        {
            const CTablePlace& t = kTables[in.Byte() % 4];
            const size_t slot = in.Number(2) % t.slots;
            const size_t field = (in.Byte() % t.recordSize) & ~size_t(1);
            Write(body, t.offset + slot * t.recordSize + field, in, 2);
            break;
        }
        }
    }
}

std::vector<uint8_t> Pack(const std::vector<uint8_t>& body, uint32_t extraLength)
{
    uLongf packed = compressBound(static_cast<uLong>(body.size()));
    std::vector<uint8_t> file(CHeaderData::kSize + packed);
    const int result = compress2(file.data() + CHeaderData::kSize, &packed, body.data(),
                                 static_cast<uLong>(body.size()), 1);
    FUZZ_CHECK(result == Z_OK, "zlib");
    file.resize(CHeaderData::kSize + packed);
    CHeaderData h;
    h.formatWord = 0x20100100;
    h.packedLength = static_cast<uint32_t>(packed);
    // The unpacked length only sizes the buffer: a larger one is no error.
    h.unpackedLength = static_cast<uint32_t>(body.size() + extraLength);
    h.checksum = static_cast<uint32_t>(adler32(
        adler32(0L, Z_NULL, 0), file.data() + CHeaderData::kSize, static_cast<uInt>(packed)));
    h.Write(file.data());
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CInput in(data, size);
    const uint8_t flags = in.Byte();
    std::vector<uint8_t> body = BaseBody(in);
    ApplyEdits(body, in);
    const bool packed = (flags & 0x30) == 0x30;

    CChannelDatabase db;
    if (packed)
    {
        const std::vector<uint8_t> file = Pack(body, (flags & 0x40) ? 100 : 0);
        try
        {
            LoadDatabase(file.data(), file.size(), db);
        }
        catch (const CArchiveException& e)
        {
            FUZZ_CHECK(false, std::string("a correctly packed body was refused: ") + e.what());
        }
    }
    else
    {
        LoadBody(body.data(), body.size(), db);
    }

    // What was read is written back as it was, channel numbers aside; only
    // an incomplete last record, or what lies past 5,000 radio slots, is left.
    const std::vector<uint8_t> written = BuildBody(db);
    FUZZ_CHECK(written.size() <= body.size(), "the body grew");
    const size_t tables = std::min(written.size(), kServiceOffset);
    FUZZ_CHECK(tables == 0 || std::memcmp(written.data(), body.data(), tables) == 0,
               "a table changed");
    for (size_t at = kServiceOffset; at < written.size(); at += 76)
    {
        const size_t stored = std::min<size_t>(72, written.size() - at);
        FUZZ_CHECK(std::memcmp(&written[at], &body[at], stored) == 0,
                   "service slot " + std::to_string((at - kServiceOffset) / 76) + " changed");
    }
    const size_t dropped = body.size() - written.size();
    FUZZ_CHECK(dropped < 13204 || written.size() == kBodySize + 76,
               std::to_string(dropped) + " bytes dropped");
    FUZZ_CHECK(HasShortTables(db) == (written.size() < kBodySize), "short tables not told");

    CheckTextForms(db);
    if (packed)
        CheckStoreLoadStore(db);
    else
        CheckBodyRoundTrip(db);

    if (flags & 0x80)
    {
        // Every service keeps its transponder when the unused ones go.
        std::vector<std::optional<std::array<uint8_t, CTransponderData::kSize>>> before;
        for (int i = 0; i < db.services.GetCount(); ++i)
        {
            const CTransponderData* t = db.transponders.GetAt(db.services[i].TransponderIndex());
            before.push_back(t ? std::optional(t->bytes) : std::nullopt);
        }
        const int transponders = db.transponders.GetCount();
        db.RemoveUnusedTransponders();
        FUZZ_CHECK(db.transponders.GetCount() == transponders, "transponder slots");
        for (int i = 0; i < db.services.GetCount(); ++i)
        {
            const auto& was = before[static_cast<size_t>(i)];
            const CTransponderData* t = db.transponders.GetAt(db.services[i].TransponderIndex());
            if (was)
                FUZZ_CHECK(t && t->bytes == *was,
                           "service " + std::to_string(i) + " lost its transponder");
        }
        if (packed)
            CheckStoreLoadStore(db);
        else
            CheckBodyRoundTrip(db);
    }
    return 0;
}
