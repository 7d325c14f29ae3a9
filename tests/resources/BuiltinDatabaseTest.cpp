// The built-in default database: its shape, and that its text source still
// produces the embedded image.
#include "database/ChannelDatabase.h"
#include "database/DatabaseFile.h"
#include "database/RecordText.h"
#include "resources/BuiltinDatabase.h"
#include "resources/BuiltinSource.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <set>

namespace
{
// Fixture that loads the embedded database image into a fresh CChannelDatabase before each test,
// so every test below checks the same built-in content.
class Builtin : public ::testing::Test
{
protected:
    void SetUp() override { LoadDatabase(BuiltinDatabaseData(), BuiltinDatabaseSize(), db); }
    CChannelDatabase db;
};

// Satellite slots 0 to 102 are used and 103 to 254 unused; the used slots must also keep bit
// 0x1000 set in their positions, have names, and not share a position key.
TEST_F(Builtin, SatellitesAndNetworksFillTheirLeadingSlots)
{
    for (int i = 0; i < 255; ++i)
        EXPECT_EQ(db.satellites[i].IsUsed(), i < 103) << i;
    EXPECT_EQ(db.satellites[0].position(), 0x1916);
    EXPECT_EQ(PositionText(db.satellites[0]), "   74.6 °W ");
    const int astra = db.satellites.FindSatelliteByPosition(192, false);
    ASSERT_GE(astra, 0);
    EXPECT_EQ(db.satellites[astra].position(), 0x10C0);
    EXPECT_EQ(SatelliteName(db.satellites[astra]), "Astra 1");

    std::set<int> identities;
    for (int i = 0; i < 103; ++i)
    {
        const uint16_t p = db.satellites[i].position();
        EXPECT_TRUE(p & 0x1000) << i;
        EXPECT_FALSE(SatelliteName(db.satellites[i]).empty()) << i;
        // std::set::insert returns false in second for a key already present, so a repeated
        // position fails at the later of the two slots.
        EXPECT_TRUE(identities.insert(PositionKey(p)).second) << "two satellites share slot " << i << "'s position";
    }
    // Only the first ten bytes are written out; the other 26 are zero-initialised, so the
    // comparison also requires the rest of the stored header to be zero.
    static const uint8_t header[36] = {0, 0, '2', '0', '1', '0', '0', '2', '2', '8'};
    EXPECT_EQ(std::memcmp(db.satellites.header.data(), header, 36), 0);

    // Every network slot but the last has a name; slot 255 alone must be empty.
    for (int i = 0; i < 256; ++i)
        EXPECT_EQ(NetworkName(db.networks[i]).empty(), i == 255) << i;
}

TEST_F(Builtin, TranspondersAndTheServicesOnThem)
{
    for (int i = 0; i < 3000; ++i)
    {
        const CTransponderData& t = db.transponders[i];
        EXPECT_EQ(t.IsUsed(), i < 2306) << i;
        if (t.IsUsed())
        {
            EXPECT_GE(db.satellites.FindSatelliteByPosition(t.positionTenths(), t.westFlag()), 0) << i;
        }
    }

    std::map<int, int> onids;
    // Counts the Astra 19.2 east transponders by original network id; the expected map adds up to
    // 85 transponders.
    for (const auto& t : db.transponders)
    {
        if (SamePosition(t->satPosition(), 192, false))
            ++onids[t->originNetworkId()];
    }
    EXPECT_EQ(onids, (std::map<int, int>{{1, 66}, {53, 4}, {133, 15}}));

    const int i11362 = db.transponders.FindTransponder(192, false, 11362, false, 22000);
    ASSERT_GE(i11362, 0);
    EXPECT_EQ(db.transponders[i11362].transportStreamId(), 1011);

    std::set<int> used;
    bool ref430B = false;
    for (const auto& s : db.services)
    {
        if (!s->IsUsed())
            continue;
        used.insert(s->TransponderIndex());
        ref430B |= s->transponderRef() == 0x430B;
        // The top four bits of a service's transponder reference mark its list: 0x4 for the TV
        // list, 0x8 for any other.
        EXPECT_EQ(s->transponderRef() >> 12, s->listKind == kTvList ? 0x4 : 0x8);
    }
    EXPECT_EQ(used, (std::set<int>{761, 765, 778, 780, 801, 809, 813, 815, 816, 817, 827, 828, 831, 837}));
    for (int t : used)
        EXPECT_TRUE(SamePosition(db.transponders[t].satPosition(), 192, false)) << t;
    EXPECT_TRUE(ref430B);

    // Used services stand at the front of their lists.
    EXPECT_EQ(db.services.CountUsedServices(kTvList), 30);
    EXPECT_EQ(db.services.CountUsedServices(kRadioList), 6);
    for (int i = 0; i < 30; ++i)
        EXPECT_TRUE(db.services[i].IsUsed()) << i;
    for (int i = 10000; i < 10006; ++i)
        EXPECT_TRUE(db.services[i].IsUsed()) << i;

    EXPECT_EQ(db.header.formatWord, 0x20100100u);
}

// Rebuilds the body from the text source and compares it with the body unpacked from the embedded
// image, so editing one without regenerating the other fails here.
TEST(BuiltinSource, RegeneratesTheEmbeddedBody)
{
    CChannelDatabase fromSource;
    ReadBuiltinSource(QUELLORIN_BUILTIN_SOURCE, fromSource);
    EXPECT_EQ(BuildBody(fromSource), UnpackBody(BuiltinDatabaseData(), BuiltinDatabaseSize()))
        << "resources/builtin changed: regenerate resources/BuiltinDatabase.cdb";
}
} // namespace
