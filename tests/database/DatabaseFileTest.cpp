// Reading and writing database files: the built-in image, round trips,
// short bodies and the files that must be refused.
#include "TestDatabases.h"

#include "database/ArchiveError.h"
#include "database/DatabaseFile.h"
#include "resources/BuiltinDatabase.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <vector>

namespace
{
// Copies the built-in image into a vector so each test can read it or change bytes in its own
// copy.
std::vector<uint8_t> BuiltinImage()
{
    return std::vector<uint8_t>(BuiltinDatabaseData(), BuiltinDatabaseData() + BuiltinDatabaseSize());
}

// A file image around `body` with a correct header.
std::vector<uint8_t> Pack(const std::vector<uint8_t>& body, uint32_t formatWord = 0x20100100)
{
    // compressBound is zlib's worst-case deflate size, so 16 header bytes plus this bound always
    // hold the stream; compress2 then sets packed to the real length, which the resize below trims
    // to.
    uLongf packed = compressBound(static_cast<uLong>(body.size()));
    std::vector<uint8_t> file(16 + packed);
    compress2(file.data() + 16, &packed, body.data(), static_cast<uLong>(body.size()), 6);
    file.resize(16 + packed);
    CHeaderData h;
    h.formatWord = formatWord;
    h.packedLength = static_cast<uint32_t>(packed);
    h.unpackedLength = static_cast<uint32_t>(body.size());
    // The header checksum is Adler-32 over the packed stream only, without the 16 header bytes,
    // seeded with 1 as zlib starts it.
    h.checksum = static_cast<uint32_t>(adler32(1, file.data() + 16, static_cast<uInt>(packed)));
    // The header goes in last because it needs the packed length and checksum computed above; it
    // fills the first 16 bytes of the image.
    h.Write(file.data());
    return file;
}

// Adds each record's IsUsed as 0 or 1, giving the number of used records.
int CountUsed(const CSatelliteDataArray& t)
{
    int n = 0;
    for (const auto& r : t)
        n += r->IsUsed();
    return n;
}

TEST(DatabaseFile, BuiltinImageLoads)
{
    const std::vector<uint8_t> image = BuiltinImage();
    CChannelDatabase db;
    LoadDatabase(image.data(), image.size(), db);

    EXPECT_EQ(db.header.formatWord, 0x20100100u);
    EXPECT_EQ(db.header.unpackedLength, DatabaseLayout::kBodySize);
    // The packed length plus the 16-byte header covers the whole image, with no trailing bytes.
    EXPECT_EQ(db.header.packedLength + 16, image.size());
    EXPECT_EQ(db.satellites.GetCount(), 255);
    EXPECT_EQ(db.transponders.GetCount(), 3000);
    EXPECT_EQ(db.networks.GetCount(), 256);
    EXPECT_EQ(db.services.GetCount(), 14999);
    EXPECT_EQ(CountUsed(db.satellites), 103);
    EXPECT_EQ(db.services.CountUsedServices(kTvList), 30);
    EXPECT_EQ(db.services.CountUsedServices(kRadioList), 6);
    // Slot 9999 is the last TV slot and slot 10000 the first radio slot, so the list kind changes
    // at that boundary.
    EXPECT_EQ(db.services[9999].listKind, kTvList);
    EXPECT_EQ(db.services[10000].listKind, kRadioList);
    ASSERT_EQ(db.favouriteLists.GetCount(), 4);
    EXPECT_EQ(db.favouriteLists[0].name, "FAV 1");
    EXPECT_EQ(db.favouriteLists[3].name, "FAV 4");
    // A record's tableIndex is its position in its table.
    EXPECT_EQ(db.satellites[102].tableIndex, 102);
    EXPECT_EQ(db.networks[200].tableIndex, 200);
    EXPECT_EQ(db.services[10000].channelNumber(), 1u);
}

// Load then store rewrites only the channel numbers; every other body byte comes back unchanged,
// and a second load and store gives the identical file.
TEST(DatabaseFile, RoundTripKeepsEveryByteButChannelNumbers)
{
    const std::vector<uint8_t> image = BuiltinImage();
    const std::vector<uint8_t> original = UnpackBody(image.data(), image.size());
    ASSERT_EQ(original.size(), DatabaseLayout::kBodySize);

    CChannelDatabase db;
    LoadDatabase(image.data(), image.size(), db);
    const std::vector<uint8_t> saved = StoreDatabase(db);
    EXPECT_EQ(db.header.formatWord, 0x20100100u);
    EXPECT_EQ(db.header.packedLength + 16, saved.size());
    const std::vector<uint8_t> body = UnpackBody(saved.data(), saved.size());
    ASSERT_EQ(body.size(), original.size());
    for (size_t i = 0; i < body.size(); ++i)
    {
        // Service records are 76 bytes each from kServiceOffset, and the channel number is in
        // bytes 72 to 75 of a record; for example offset kServiceOffset + 76 + 73 is byte 73 of
        // slot 1, so it is skipped.
        const bool channelNumber = i >= DatabaseLayout::kServiceOffset &&
                                   (i - DatabaseLayout::kServiceOffset) % 76 >= 72;
        if (!channelNumber)
        {
            ASSERT_EQ(body[i], original[i]) << "body offset " << i;
        }
    }
    // Slot 10,001 is the second radio slot: channel number 2.
    EXPECT_EQ(GetLe32(&body[DatabaseLayout::kRadioOffset + 76 + 72]), 2u);

    CChannelDatabase again;
    LoadDatabase(saved.data(), saved.size(), again);
    const std::vector<uint8_t> savedAgain = StoreDatabase(again);
    // With the numbers already recomputed, a second save changes nothing.
    EXPECT_EQ(savedAgain, saved);
}

// Random low nibbles and a foreign format word: after renaming service 5 and renumbering, only
// that slot's name bytes and the channel-number bytes may differ.
TEST(DatabaseFile, UninterpretedBytesSurviveAnEdit)
{
    std::vector<uint8_t> body(DatabaseLayout::kBodySize);
    // The fixed seed gives the same noise on every run.
    std::mt19937 random(7);
    for (auto& b : body)
        b = static_cast<uint8_t>(random() & 0x0F); // noisy but compressible
    // The format word 0xDEADBEEF is checked after the save, to show it is kept rather than
    // replaced by the default.
    const std::vector<uint8_t> file = Pack(body, 0xDEADBEEF);

    CChannelDatabase db;
    LoadDatabase(file.data(), file.size(), db);
    SetServiceName(db.services[5], "Renamed");
    db.services.RenumberServices();
    const std::vector<uint8_t> saved = StoreDatabase(db);
    EXPECT_EQ(db.header.formatWord, 0xDEADBEEFu);
    const std::vector<uint8_t> after = UnpackBody(saved.data(), saved.size());
    ASSERT_EQ(after.size(), body.size());
    // The name starts at byte 12 of a 76-byte slot, so for slot 5 it lies 380 + 12 bytes past
    // kServiceOffset.
    const size_t nameAt = DatabaseLayout::kServiceOffset + 5 * 76 + 12;
    for (size_t i = 0; i < body.size(); ++i)
    {
        // inSlot is only meaningful when i is at or past kServiceOffset; the next line checks that
        // before it uses inSlot.
        const size_t inSlot = (i - DatabaseLayout::kServiceOffset) % 76;
        const bool edited = (i >= nameAt && i < nameAt + 8) ||
                            (i >= DatabaseLayout::kServiceOffset && inSlot >= 72);
        if (!edited)
        {
            ASSERT_EQ(after[i], body[i]) << "body offset " << i;
        }
    }
}

// Each file below must raise CArchiveException with cause badSchema and a non-empty message, and
// must leave the database as it was.
TEST(DatabaseFile, DamagedAndForeignFilesAreRefused)
{
    const std::vector<uint8_t> good = BuiltinImage();
    struct Case
    {
        const char* what;
        std::vector<uint8_t> file;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"shorter than the header", {0x00, 0x01, 0x10, 0x20, 0x05}});
    // The 16 header bytes alone, with no stream after them.
    cases.push_back({"header only", std::vector<uint8_t>(good.begin(), good.begin() + 16)});
    {
        std::vector<uint8_t> f = good;
        // One extra byte means the file size no longer equals packedLength plus 16.
        f.push_back(0);
        cases.push_back({"one byte appended", f});
    }
    {
        std::vector<uint8_t> f = good;
        f.pop_back();
        cases.push_back({"one byte missing", f});
    }
    {
        std::vector<uint8_t> f = good;
        // A single flipped bit in the middle of the stream no longer matches the header checksum.
        f[good.size() / 2] ^= 0x01;
        cases.push_back({"one stream byte changed", f});
    }
    {
        std::vector<uint8_t> f = good;
        // Bytes 12 to 15 of the header hold the checksum.
        f[12] ^= 0x01;
        cases.push_back({"checksum changed", f});
    }
    {
        std::vector<uint8_t> f = good;
        PutLe32(&f[8], 1000); // too small a buffer: the stream does not fit
        cases.push_back({"unpacked length too small", f});
    }
    {
        std::vector<uint8_t> f = good;
        // An unpacked length near the 32-bit limit must be refused like any other wrong length.
        PutLe32(&f[8], 0xFFFFFFF0u);
        cases.push_back({"absurd unpacked length", f});
    }
    {
        // 4096 bytes of 0x41 with the packed length at offset 4 set to fit the file, so the length
        // check passes and the stream content itself must be refused.
        std::vector<uint8_t> f(4096, 0x41);
        PutLe32(&f[4], 4096 - 16);
        cases.push_back({"not a zlib stream", f});
    }
    {
        std::vector<uint8_t> body(5000, 0x20);
        std::vector<uint8_t> f = Pack(body);
        // Zeroing bytes 12 to 15 leaves a valid stream under a wrong header checksum.
        PutLe32(&f[12], 0);
        cases.push_back({"right stream, wrong checksum", f});
    }
    {
        // The file's checksum fits the stream, zlib's own trailer does not.
        std::vector<uint8_t> f = Pack(std::vector<uint8_t>(5000, 0x20));
        // Flipping the last byte spoils zlib's own Adler-32 trailer over the unpacked data; the
        // header checksum is then recomputed over the changed stream, so only zlib's check can
        // catch it.
        f.back() ^= 0x01;
        PutLe32(&f[12], static_cast<uint32_t>(adler32(1, f.data() + 16, static_cast<uInt>(f.size() - 16))));
        cases.push_back({"right checksum, stream's own check wrong", f});
    }

    for (const Case& c : cases)
    {
        CChannelDatabase db;
        // A sentinel format word: if it is still there afterwards, the failed load wrote nothing
        // into db.
        db.header.formatWord = 0x12345678;
        try
        {
            LoadDatabase(c.file.data(), c.file.size(), db);
            ADD_FAILURE() << c.what << ": loaded";
        }
        catch (const CArchiveException& e)
        {
            EXPECT_EQ(e.cause, CArchiveException::badSchema) << c.what;
            EXPECT_STRNE(e.what(), "") << c.what;
        }
        EXPECT_EQ(db.header.formatWord, 0x12345678u) << c.what << ": nothing taken";
        EXPECT_TRUE(db.services.IsEmpty()) << c.what;
    }
}

// BodyEquals agrees with comparing BuildBody's bytes: any changed byte, and
// a body a byte shorter or longer, is a difference.
void ExpectBodyEqualsFindsEveryDifference(const CChannelDatabase& db)
{
    // BuildBody gives the reference bytes; each probe flips bit 0x40 at one position and restores
    // it, so only one byte differs at a time.
    std::vector<uint8_t> body = BuildBody(db);
    EXPECT_TRUE(BodyEquals(db, body));
    for (size_t at : {size_t{0}, body.size() / 3, body.size() / 2, body.size() - 1})
    {
        // For an empty body, size() - 1 wraps to the largest size_t and 0 is past the end too, so
        // both are skipped; for a one-byte body, size/3 and size/2 are both 0 and that byte is
        // probed more than once.
        if (at >= body.size())
            continue;
        body[at] ^= 0x40;
        EXPECT_FALSE(BodyEquals(db, body)) << "byte " << at << " of " << body.size() << " changed";
        body[at] ^= 0x40;
    }
    body.push_back(0);
    EXPECT_FALSE(BodyEquals(db, body)) << "a byte longer";
    body.pop_back();
    // An empty body has no byte to take away, so the shorter case is skipped.
    if (!body.empty())
    {
        body.pop_back();
        EXPECT_FALSE(BodyEquals(db, body)) << "a byte shorter";
    }
}

// Load, save, load: the same tables and the same body again, however short
// the file. A body too small to store is refused rather than grown.
void ExpectStableThroughSaves(const std::vector<uint8_t>& file, size_t keptLength)
{
    // keptLength is the body length a save should write; 0 means the body is too small to store
    // and the save must be refused.
    CChannelDatabase first;
    LoadDatabase(file.data(), file.size(), first);
    EXPECT_EQ(BuildBody(first).size(), keptLength) << "what was read is what is written";
    ExpectBodyEqualsFindsEveryDifference(first);
    std::vector<uint8_t> saved;
    try
    {
        saved = StoreDatabase(first);
    }
    catch (const CArchiveException& e)
    {
        // A refused store reports cause none, unlike the badSchema of a refused load, and is
        // allowed only when keptLength is 0.
        EXPECT_EQ(e.cause, CArchiveException::none);
        EXPECT_EQ(keptLength, 0u) << "refused to store: " << e.what();
        return;
    }
    CChannelDatabase second;
    LoadDatabase(saved.data(), saved.size(), second);
    EXPECT_EQ(second.satellites.GetCount(), first.satellites.GetCount());
    EXPECT_EQ(second.transponders.GetCount(), first.transponders.GetCount());
    EXPECT_EQ(second.networks.GetCount(), first.networks.GetCount());
    EXPECT_EQ(second.services.GetCount(), first.services.GetCount());
    EXPECT_EQ(HasShortTables(second), HasShortTables(first));
    // The second round must give the same table counts, the same short-table flag, the same body
    // and the identical file.
    EXPECT_TRUE(BuildBody(second) == BuildBody(first));
    EXPECT_TRUE(StoreDatabase(second) == saved);
}

// Prefixes of the built-in body, padded with zeros past its end, load as many whole records as
// fit, and a save writes back only those whole records.
TEST(DatabaseFile, ShortBodiesGiveShortTablesAndStayThatShort)
{
    const std::vector<uint8_t> image = BuiltinImage();
    const std::vector<uint8_t> full = UnpackBody(image.data(), image.size());
    using namespace DatabaseLayout;
    struct Case
    {
        size_t length;
        int satellites, transponders, networks, services;
        // What a save writes back: all but an incomplete last record.
        size_t kept;
    };
    // The first case is 100 whole 76-byte services plus 30 stray bytes, so 100 services load and
    // the 30 bytes are dropped. The transponder case keeps its 12-byte header plus five 12-byte
    // records, 12 + 60 = 72. 20 bytes is less than the 36 kept when only the satellite header is
    // present, so nothing loads and the save is refused.
    const Case cases[] = {
        {kServiceOffset + 100 * 76 + 30, 255, 3000, 256, 100, kServiceOffset + 100 * 76},
        {kRadioOffset + 76, 255, 3000, 256, 10001, kRadioOffset + 76},
        {kServiceOffset, 255, 3000, 256, 0, kServiceOffset},
        {kNetworkOffset + 64 * 3, 255, 3000, 3, 0, kNetworkOffset + 64 * 3},
        {kNetworkOffset, 255, 3000, 0, 0, kNetworkOffset},
        {kReservedOffset + 100, 255, 3000, 0, 0, kReservedOffset},
        {kTransponderHeaderOffset + 12 + 12 * 5, 255, 5, 0, 0, kTransponderHeaderOffset + 72},
        {kTransponderHeaderOffset + 12, 255, 0, 0, 0, kTransponderHeaderOffset + 12},
        {kTransponderHeaderOffset, 255, 0, 0, 0, kTransponderHeaderOffset},
        {36 + 36 * 2 + 5, 2, 0, 0, 0, 36 + 36 * 2},
        {36, 0, 0, 0, 0, 36},
        {20, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0},
        {kBodySize, 255, 3000, 256, 14999, kBodySize},
        // One radio slot more than the receiver writes is still read.
        {kBodySize + 76, 255, 3000, 256, 15000, kBodySize + 76},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.length);
        // std::min copies only bytes that exist; resize pads longer cases with zeros, as in the
        // case with one radio slot past kBodySize.
        std::vector<uint8_t> body(full.begin(), full.begin() + std::min(c.length, full.size()));
        body.resize(c.length, 0);
        const std::vector<uint8_t> file = Pack(body);
        CChannelDatabase db;
        LoadDatabase(file.data(), file.size(), db);
        EXPECT_EQ(db.satellites.GetCount(), c.satellites);
        EXPECT_EQ(db.transponders.GetCount(), c.transponders);
        EXPECT_EQ(db.networks.GetCount(), c.networks);
        EXPECT_EQ(db.services.GetCount(), c.services);
        EXPECT_EQ(db.favouriteLists.GetCount(), 4);
        // Short tables are reported exactly when the body is shorter than kBodySize; the longer
        // body with an extra radio slot counts as full.
        EXPECT_EQ(HasShortTables(db), c.length < kBodySize);
        ExpectStableThroughSaves(file, c.kept);
    }
}

TEST(DatabaseFile, ShortFixturesStayThatShort)
{
    // Saved with the full layout's headers, these grew on every save.
    ExpectStableThroughSaves(Fixture("short-body-empty.cdb"), 0);
    // The empty fixture must be refused on save; the satellites-only fixture must keep its
    // 9216-byte body.
    ExpectStableThroughSaves(Fixture("short-body-satellites-only.cdb"), 9216);
}

// An empty database still builds the 12-byte header and the 13204-byte reserved block; storing
// records that length in db.header and uses the default format word.
TEST(DatabaseFile, StoreWritesTransponderBlockForEmptyTables)
{
    CChannelDatabase db;
    const std::vector<uint8_t> body = BuildBody(db);
    EXPECT_EQ(body.size(), 12u + 13204u) << "header and reserved block, never an empty body";
    const std::vector<uint8_t> file = StoreDatabase(db);
    EXPECT_EQ(db.header.unpackedLength, 12u + 13204u);
    EXPECT_EQ(db.header.formatWord, 0x20100100u);
    EXPECT_EQ(UnpackBody(file.data(), file.size()), body);
}

// Random bytes in every header and record leave deflate nothing to shrink; StoreDatabase must
// throw with cause none and leave db.header's packed length as it was.
TEST(DatabaseFile, IncompressibleBodyIsNotStored)
{
    CChannelDatabase db;
    db.CreateEmptyLayout();
    std::mt19937 random(1);
    // A generic lambda, so the same filler serves the fixed headers and every record's byte array.
    auto noise = [&random](auto& bytes) {
        for (auto& b : bytes)
            b = static_cast<uint8_t>(random());
    };
    noise(db.satellites.header);
    noise(db.transponders.header);
    noise(db.transponders.reserved);
    noise(db.services.header);
    for (const auto& r : db.satellites)
        noise(r->bytes);
    for (const auto& r : db.transponders)
        noise(r->bytes);
    for (const auto& r : db.networks)
        noise(r->bytes);
    for (const auto& r : db.services)
        noise(r->bytes);
    const CHeaderData before = db.header;
    try
    {
        StoreDatabase(db);
        FAIL() << "stored";
    }
    catch (const CArchiveException& e)
    {
        EXPECT_EQ(e.cause, CArchiveException::none);
    }
    EXPECT_EQ(db.header.packedLength, before.packedLength);
}
} // namespace
