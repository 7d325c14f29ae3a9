// Table operations: moving, deleting and creating records, lookups and the
// counted record streams.
#include "TestDatabases.h"

#include "database/ByteReader.h"
#include "database/CountedStreams.h"
#include "database/DatabaseFile.h"
#include "resources/BuiltinDatabase.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Windows and undo hold record objects and their numbers across loads: a
// load makes its records in blocks, a paste or a new service one by one,
// and every object keeps its address and its number for the table's life.
TEST(RecordArray, ObjectsKeepAddressAndNumberAcrossLoads)
{
    // A fresh database loaded from the built-in image; the pointers taken from it below must stay
    // valid through the second load.
    CChannelDatabase db;
    LoadDatabase(BuiltinDatabaseData(), BuiltinDatabaseSize(), db);
    std::vector<const CServiceData*> first(db.services.begin(), db.services.end());
    // The load fills every slot, so first holds exactly kSlots objects and first[kTvSlots] below
    // is in range.
    ASSERT_EQ(first.size(), static_cast<size_t>(CServiceDataArray::kSlots));
    // One record made on its own between the two loads, so the numbers checked below mix objects
    // made in blocks with a single one.
    const CServiceData* single = db.services.CreateNewService(kRadioList);
    const uint32_t singleNumber = db.services.ObjectNumber(single);

    // Reloading into the same table must neither free nor move what the first load made.
    LoadDatabase(BuiltinDatabaseData(), BuiltinDatabaseSize(), db);
    std::vector<const CServiceData*> second(db.services.begin(), db.services.end());
    // all gathers every object made so far: kSlots from each load plus the single one.
    std::vector<const CServiceData*> all = first;
    all.push_back(single);
    all.insert(all.end(), second.begin(), second.end());
    std::vector<uint32_t> numbers;
    for (const CServiceData* s : all)
    {
        // Each object must come back from its own number, and Writable must hand back the same
        // pointer for any object the table made.
        const uint32_t n = db.services.ObjectNumber(s);
        EXPECT_EQ(db.services.ObjectByNumber(n), s);
        EXPECT_EQ(db.services.Writable(s), s);
        numbers.push_back(n);
    }
    // After sorting, a repeated number sits next to its twin, which adjacent_find reports.
    std::sort(numbers.begin(), numbers.end());
    EXPECT_EQ(std::adjacent_find(numbers.begin(), numbers.end()), numbers.end())
        << "two objects share a number";
    EXPECT_EQ(db.services.ObjectNumber(single), singleNumber);
    // The first load's objects are still whole: a window may still hold one.
    EXPECT_EQ(first[3]->bytes, second[3]->bytes);
    EXPECT_EQ(first[CServiceDataArray::kTvSlots]->listKind, kRadioList);

    // A record built outside the table has no number: Writable answers nullptr and ObjectNumber
    // throws.
    const CServiceData stranger;
    EXPECT_EQ(db.services.Writable(&stranger), nullptr);
    EXPECT_THROW(db.services.ObjectNumber(&stranger), std::out_of_range);
    // all.size() counts every object made, 2 * kSlots + 1, and no object is expected under that
    // number.
    EXPECT_EQ(db.services.ObjectByNumber(static_cast<uint32_t>(all.size())), nullptr);
}

// Each test of this fixture starts from an empty layout, so every slot exists and MakeService can
// write into any of them.
class FullTables : public ::testing::Test
{
protected:
    void SetUp() override { db.CreateEmptyLayout(); }
    CChannelDatabase db;
};

TEST(RecordArray, MoveRecordAndMoveToPlaceOf)
{
    // One move: from and to are indices into five records made in order, and order lists their
    // creation indices as they stand afterwards.
    struct Case
    {
        int from;
        int to;
        bool toPlaceOf; // `to` is the index of the reference record
        std::vector<int> order;
    };
    // MoveRecord lifts the record out and puts it at index to, clamped to the last place: {0, 3}
    // gives 1 2 3 0 4. MoveRecordToPlaceOf leaves the moved record at the reference record's old
    // index, after it when moving down ({1, 3} gives 0 2 3 1 4) and before it when moving up ({3,
    // 1} gives 0 3 1 2 4).
    const Case cases[] = {
        {0, 3, false, {1, 2, 3, 0, 4}},
        {4, 0, false, {4, 0, 1, 2, 3}},
        {1, 99, false, {0, 2, 3, 4, 1}}, // clamped: no gap
        {1, 3, true, {0, 2, 3, 1, 4}},   // before a: ends right after it
        {3, 1, true, {0, 3, 1, 2, 4}},   // after a: ends right before it
        {2, 2, true, {0, 1, 2, 3, 4}},
    };
    for (const Case& c : cases)
    {
        // A fresh table per case, so earlier moves never leak into the next.
        CServiceDataArray table;
        std::vector<CServiceData*> r;
        for (int i = 0; i < 5; ++i)
            r.push_back(table.CreateNewService(kTvList));
        if (c.toPlaceOf)
            table.MoveRecordToPlaceOf(r[c.from], r[c.to]);
        else
            EXPECT_EQ(table.MoveRecord(r[c.from], c.to), c.from);
        std::vector<int> order;
        for (const CServiceData* s : table)
            order.push_back(static_cast<int>(std::find(r.begin(), r.end(), s) - r.begin()));
        EXPECT_EQ(order, c.order) << c.from << "->" << c.to;
    }

    CServiceDataArray table;
    CServiceData* a = table.CreateNewService(kTvList);
    CServiceData stranger;
    // MoveRecord answers -1 for a record the table does not hold, and MoveRecordToPlaceOf leaves
    // the table as it was when the reference is foreign.
    EXPECT_EQ(table.MoveRecord(&stranger, 0), -1);
    table.MoveRecordToPlaceOf(a, &stranger);
    EXPECT_EQ(table.IndexOf(a), 0);
    // GetAt answers nullptr for an index past the end or below zero, rather than throwing.
    EXPECT_EQ(table.GetAt(1), nullptr);
    EXPECT_EQ(table.GetAt(-1), nullptr);
}

TEST_F(FullTables, DeleteTvServiceLeavesEmptySlotAtEndOfTvList)
{
    CServiceData& first = MakeService(db, 0, 100, 0, "One");
    CServiceData& second = MakeService(db, 1, 200, 0, "Two");
    // The first radio slot is remembered to show that a TV delete never shifts radio records.
    CServiceData* firstRadio = &db.services[CServiceDataArray::kTvSlots];

    // DeleteService returns how many records it emptied: 1 here, 0 for a record outside the table.
    EXPECT_EQ(db.services.DeleteService(&first), 1);
    // The count never shrinks: later TV records move up one, and the deleted object itself becomes
    // the empty last TV slot, 9999, still on the TV list.
    EXPECT_EQ(db.services.GetCount(), CServiceDataArray::kSlots);
    EXPECT_EQ(&db.services[0], &second);
    EXPECT_FALSE(db.services[9999].IsUsed());
    EXPECT_EQ(db.services[9999].listKind, kTvList);
    EXPECT_EQ(&db.services[10000], firstRadio);
    EXPECT_EQ(&db.services[9999], &first) << "the deleted record's object is the empty slot, never freed";

    CServiceData stranger;
    EXPECT_EQ(db.services.DeleteService(&stranger), 0);
}

TEST_F(FullTables, DeleteRadioServiceLeavesEmptySlotAtTableEnd)
{
    CServiceData& radio = MakeService(db, 10000, 300, 0, "Radio one");
    // MakeService sets no list kind, so the test marks the record as radio itself.
    radio.listKind = kRadioList;
    EXPECT_EQ(db.services.DeleteService(&radio), 1);
    EXPECT_EQ(db.services.GetCount(), CServiceDataArray::kSlots);
    // A radio delete closes the gap with later radio records, leaving the empty slot at the very
    // end of the table, kSlots - 1, marked radio.
    const CServiceData& last = db.services[CServiceDataArray::kSlots - 1];
    EXPECT_FALSE(last.IsUsed());
    EXPECT_EQ(last.listKind, kRadioList);
}

// Many deleted at once (a delete of 1,000 selected rows) leave the table as
// deleting them one after another would, the records named in any order,
// twice, empty already or not in the table at all.
TEST(DeleteServices, ManyAtOnceLeaveTheTableAsOneByOne)
{
    constexpr int kTv = CServiceDataArray::kTvSlots;
    // kOutside stands in the case lists for a record that is not in the table at all.
    constexpr int kOutside = -1;
    const std::vector<std::vector<int>> cases = {
        {5},
        {0, 9999},
        {7, 3, 120, 2},                       // rows sorted otherwise than the table
        {kTv, kTv + 3, 14998},                // radio only
        {9998, kTv, 4, kTv + 1, 9999},        // both lists, mixed
        {3, 7, 3, 8},                         // named twice
        {40, 9995, 9997},                     // empty slots
        {kOutside, 12, kOutside},
    };
    for (const std::vector<int>& slots : cases)
    {
        CChannelDatabase one;
        CChannelDatabase all;
        for (CChannelDatabase* db : {&one, &all})
        {
            db->CreateEmptyLayout();
            // Slots 0 to 199 are all filled, then only every 37th (200, 237, 274 ...), and slot 40
            // is skipped, so cases can name slots that are already empty, such as 40, 9995 and
            // 9997.
            for (int slot = 0; slot < CServiceDataArray::kSlots; slot += slot < 200 ? 1 : 37)
            {
                if (slot != 40)
                    MakeService(*db, slot, static_cast<uint16_t>(slot + 1), 0, "S" + std::to_string(slot));
            }
        }
        CServiceData stranger;
        // Pointers are taken before any delete, so a slot named twice gives the same object twice,
        // and each database resolves the slots against its own objects.
        auto named = [&slots, &stranger](CChannelDatabase& db)
        {
            std::vector<const CServiceData*> records;
            for (int slot : slots)
                records.push_back(slot == kOutside ? &stranger : db.services.GetAt(slot));
            return records;
        };
        // Summing DeleteService's 0 or 1 per record gives the count DeleteServices must report for
        // the same list.
        int oneByOne = 0;
        for (const CServiceData* s : named(one))
            oneByOne += one.services.DeleteService(s);
        EXPECT_EQ(all.services.DeleteServices(named(all)), oneByOne);

        ASSERT_EQ(one.services.GetCount(), all.services.GetCount());
        for (int i = 0; i < one.services.GetCount(); ++i)
        {
            // Comparing object numbers, not only bytes, checks that the same objects end in the
            // same slots, which matters to windows that hold them.
            ASSERT_EQ(one.services.ObjectNumber(one.services.GetAt(i)),
                      all.services.ObjectNumber(all.services.GetAt(i)))
                << "slot " << i << " after deleting " << ::testing::PrintToString(slots);
            ASSERT_EQ(one.services[i].bytes, all.services[i].bytes) << i;
            ASSERT_EQ(one.services[i].listKind, all.services[i].listKind) << i;
        }
    }
}

TEST_F(FullTables, OrdinalsCountsAndNumbers)
{
    // Two TV records at slots 0 and 2 with slot 1 empty, and one radio record at 10001 after the
    // empty first radio slot.
    MakeService(db, 0, 10, 0, "a");
    MakeService(db, 2, 11, 0, "b").setScrambled(true);
    MakeService(db, 10001, 12, 0, "r").setScrambled(true);

    // ServiceOrdinal counts the used records of the given list up to and including this one: slot
    // 2 is the second used TV record, so 2. A record that is empty, on the other list or outside
    // the table gives 0xFFFF.
    EXPECT_EQ(db.services.ServiceOrdinal(&db.services[0], kTvList), 1);
    EXPECT_EQ(db.services.ServiceOrdinal(&db.services[2], kTvList), 2);
    EXPECT_EQ(db.services.ServiceOrdinal(&db.services[1], kTvList), 0xFFFF) << "empty slot";
    EXPECT_EQ(db.services.ServiceOrdinal(&db.services[10001], kRadioList), 1);
    EXPECT_EQ(db.services.ServiceOrdinal(&db.services[10001], kTvList), 0xFFFF);
    CServiceData stranger;
    // Even with a nonzero id, a record outside the table has no ordinal.
    stranger.setServiceId(1);
    EXPECT_EQ(db.services.ServiceOrdinal(&stranger, kTvList), 0xFFFF);

    // NthUsedService(kTvList, 2) finds slot 2; asked for a third with only two used, it returns
    // the table's last record rather than nullptr.
    EXPECT_EQ(db.services.NthUsedService(kTvList, 2), &db.services[2]);
    EXPECT_EQ(db.services.NthUsedService(kTvList, 3), &db.services[CServiceDataArray::kSlots - 1])
        << "fewer used services than asked: the last record examined";

    EXPECT_EQ(db.services.CountUsedServices(kTvList), 2);
    EXPECT_EQ(db.services.CountUsedServices(kRadioList), 1);
    // CountScrambled counts the lists apart: slot 2 for TV and slot 10001 for radio.
    const auto scrambled = db.services.CountScrambled();
    EXPECT_EQ(scrambled.tv, 1);
    EXPECT_EQ(scrambled.radio, 1);

    // RenumberServices numbers every slot, empty ones too, by its place within its own list: TV
    // slot 9999 becomes 10000, and radio starts again at 1 at slot 10000, so slot 14998 becomes
    // 4999.
    db.services.RenumberServices();
    EXPECT_EQ(db.services[0].channelNumber(), 1u);
    EXPECT_EQ(db.services[9999].channelNumber(), 10000u);
    EXPECT_EQ(db.services[10000].channelNumber(), 1u);
    EXPECT_EQ(db.services[14998].channelNumber(), 4999u);
}

TEST(ServiceTable, CreateNewService)
{
    CServiceDataArray table;
    // A new record in an empty table carries service id 1, the name "New" and the transponder
    // reference 0x4000, on the list asked for.
    CServiceData* s = table.CreateNewService(kRadioList);
    EXPECT_EQ(s->serviceId(), 1);
    EXPECT_EQ(ServiceName(*s), "New");
    EXPECT_EQ(s->transponderRef(), 0x4000);
    EXPECT_EQ(s->listKind, kRadioList);
}

TEST(ServiceTable, OrdinalsOfAllSlotsInOnePass)
{
    // Lists interleaved, used and empty slots mixed: the running counts must
    // still give what ServiceOrdinal gives for each record.
    CServiceDataArray services;
    // Each pair is a list kind and a service id, an id of 0 leaving the slot empty. Kind 0 has
    // used slots 2 and 5, numbered 1 and 2; kind 1 has slots 0, 4 and 6, numbered 1 to 3; empty
    // slots give 0xFFFF.
    const int pattern[][2] = {{1, 5}, {0, 0}, {0, 3}, {1, 0}, {1, 8}, {0, 4}, {1, 9}, {0, 0}};
    for (const auto& [kind, id] : pattern)
    {
        // A blank record whose only set byte, at index 2, carries the id from the pattern.
        uint8_t bytes[76] = {};
        bytes[2] = static_cast<uint8_t>(id);
        services.CreateServiceRecord(bytes, kind);
    }
    // ServiceOrdinals gives one ordinal per slot, in table order, from a single pass.
    const std::vector<int> ordinals = services.ServiceOrdinals();
    ASSERT_EQ(ordinals.size(), std::size(pattern));
    for (int i = 0; i < services.GetCount(); ++i)
        EXPECT_EQ(ordinals[static_cast<size_t>(i)],
                  services.ServiceOrdinal(&services[i], services[i].listKind))
            << "slot " << i;
    EXPECT_EQ(ordinals, (std::vector<int>{1, 0xFFFF, 1, 0xFFFF, 2, 2, 3, 0xFFFF}));
}

TEST_F(FullTables, CreateTransponderTakesFirstFreeSlot)
{
    // Slot 0 is in use; slot 1 is free but holds position bits and bytes 6 and 7 that the new
    // transponder must keep.
    db.transponders[0].setSatPosition(0x10C0);
    db.transponders[0].setFrequency(11362);
    db.transponders[1].bytes.fill(0);
    db.transponders[1].setSatPosition(0x9400); // free, with uninterpreted bits set
    db.transponders[1].bytes[6] = 0x77;
    db.transponders[1].bytes[7] = 0xF0;

    // The first free slot is 1. Its position keeps the 0x9400 bits and gains 192 (0xC0) and
    // 0x4000: 0x9400 | 0x4000 | 0xC0 = 0xD4C0. Flags keep the 0xF0 written into byte 7 and read
    // 0xF1, and byte 6 is left alone.
    CTransponderData* t = db.transponders.CreateTransponder(192, false, 12188, true, 27500);
    ASSERT_EQ(t, &db.transponders[1]);
    EXPECT_EQ(t->satPosition(), 0xD4C0) << "bits 10, 12, 13, 15 kept, bit 14 set";
    EXPECT_EQ(t->frequency(), 12188);
    EXPECT_EQ(t->symbolRate(), 27500);
    EXPECT_EQ(t->flags(), 0xF1);
    EXPECT_EQ(t->bytes[6], 0x77);

    // Slot 2 was never touched, so its position is just 0x4000 | 0xC0.
    CTransponderData* u = db.transponders.CreateTransponder(192, false, 11362, false, 22000);
    ASSERT_EQ(u, &db.transponders[2]);
    EXPECT_EQ(u->satPosition(), 0x40C0);

    // FindTransponder needs every argument to match and answers -1 otherwise;
    // FirstTransponderOfPosition answers 0 both for a match at slot 0 and for no match.
    EXPECT_EQ(db.transponders.FindTransponder(192, false, 12188, true, 27500), 1);
    EXPECT_EQ(db.transponders.FindTransponder(192, false, 12188, false, 27500), -1);
    EXPECT_EQ(db.transponders.FirstTransponderOfPosition(192, false), 0);
    EXPECT_EQ(db.transponders.FirstTransponderOfPosition(130, false), 0) << "none: 0, not -1";

    // A nonzero frequency in every slot leaves none free, so CreateTransponder answers nullptr.
    for (int i = 0; i < db.transponders.GetCount(); ++i)
        db.transponders[i].setFrequency(10700);
    EXPECT_EQ(db.transponders.CreateTransponder(192, false, 1, false, 1), nullptr);
}

TEST_F(FullTables, SatelliteLookups)
{
    db.satellites[0].setPosition(0x10C0);
    SetSatelliteName(db.satellites[0], "Astra 1");
    db.satellites[1].setPosition(0x14C0); // same identity, other top bits
    SetSatelliteName(db.satellites[1], "Astra 1KR");
    db.satellites[2].setPosition(0x1DBC);

    // Slots 0 and 1 both match 192 and the lookup answers the first; 444 matches slot 2 only with
    // the flag true.
    EXPECT_EQ(db.satellites.FindSatelliteByPosition(192, false), 0);
    EXPECT_EQ(db.satellites.FindSatelliteByPosition(444, true), 2);
    EXPECT_EQ(db.satellites.FindSatelliteByPosition(444, false), -1);
    // The paste lookup needs the exact name, case included, and the position: a lowercase name or
    // another position gives -1.
    EXPECT_EQ(db.satellites.FindSatelliteForPaste("Astra 1KR", 192, false), 1);
    EXPECT_EQ(db.satellites.FindSatelliteForPaste("astra 1", 192, false), -1);
    EXPECT_EQ(db.satellites.FindSatelliteForPaste("Astra 1", 130, false), -1);
}

TEST_F(FullTables, ActivityAndDefaultSatellite)
{
    // Satellites 3 and 4 share their identity with transponder 7, which carries the only used
    // service; satellite 0 sits elsewhere.
    db.satellites[0].setPosition(0x1916);
    db.satellites[3].setPosition(0x10C0);
    db.satellites[4].setPosition(0x14C0); // same identity: never the first one
    db.transponders[7].setSatPosition(0x50C0);
    db.transponders[7].setFrequency(11362);
    MakeService(db, 0, 5, 7, "on 19.2");

    // Activity comes from used services through their transponders: only satellite 3, the first of
    // its identity, is marked, and the default is the first active one.
    db.satellites.ComputeSatelliteActivity(db.transponders, db.services);
    EXPECT_TRUE(db.satellites[3].active);
    EXPECT_FALSE(db.satellites[4].active);
    EXPECT_FALSE(db.satellites[0].active);
    EXPECT_EQ(db.satellites.DefaultSatelliteIndex(), 3);

    db.services[0].setServiceId(0); // an empty slot does not count
    db.satellites.ComputeSatelliteActivity(db.transponders, db.services);
    EXPECT_FALSE(db.satellites[3].active);
    EXPECT_EQ(db.satellites.DefaultSatelliteIndex(), 0) << "none active: the first used one";

    // The active flag on slot 254 does not make it the default: with slot 0's position cleared,
    // the test expects slot 3.
    db.satellites[254].active = true; // the last of 255 slots
    db.satellites[0].setPosition(0);
    EXPECT_EQ(db.satellites.DefaultSatelliteIndex(), 3);

    // An empty table has no default and answers -1; three blank satellites give 2.
    CSatelliteDataArray empty;
    EXPECT_EQ(empty.DefaultSatelliteIndex(), -1);
    CSatelliteDataArray few;
    for (int i = 0; i < 3; ++i)
        few.Add(std::make_unique<CSatelliteData>());
    EXPECT_EQ(few.DefaultSatelliteIndex(), 2) << "a short table with none active";
}

TEST(CountedStreams, RoundTripAndDamagedStreams)
{
    CChannelDatabase source;
    source.CreateEmptyLayout();
    MakeService(source, 0, 1234, 3, "Das Erste HD");
    CServiceData& radio = MakeService(source, 10000, 28006, 3, "Bayern 1");
    radio.listKind = kRadioList;
    source.satellites[0].setPosition(0x10C0);
    source.transponders[3].setFrequency(11494);

    std::vector<uint8_t> stream;
    WriteServicesCounted(stream, {&source.services[0], &radio});
    WriteSatellitesCounted(stream, {&source.satellites[0]});
    WriteTranspondersCounted(stream, {&source.transponders[3]});
    // Each section is a 4-byte count followed by its records, 77 bytes per service, 36 per
    // satellite and 12 per transponder: 4 + 154 + 4 + 36 + 4 + 12 = 214 bytes.
    EXPECT_EQ(stream.size(), 4 + 2 * 77 + 4 + 36 + 4 + 12u);

    CServiceDataArray services;
    CSatelliteDataArray satellites;
    CTransponderDataArray transponders;
    CByteReader in(stream.data(), stream.size());
    // Reads go in the order of the writes, each starting where the previous one left the reader.
    ReadServicesCounted(in, services);
    ReadSatellitesCounted(in, satellites);
    ReadTranspondersCounted(in, transponders);
    ASSERT_EQ(services.GetCount(), 2);
    EXPECT_EQ(services[0].bytes, source.services[0].bytes);
    // Each service's list kind comes back with it, not only its bytes.
    EXPECT_EQ(services[0].listKind, kTvList);
    EXPECT_EQ(services[1].listKind, kRadioList);
    ASSERT_EQ(satellites.GetCount(), 1);
    // A satellite read from a stream starts inactive.
    EXPECT_FALSE(satellites[0].active);
    ASSERT_EQ(transponders.GetCount(), 1);
    EXPECT_EQ(transponders[0].frequency(), 11494);

    // A count far beyond the data, and a record cut short: what is complete
    // is read, the rest skipped, and reading ends with the data.
    std::vector<uint8_t> damaged = {0xFF, 0xFF, 0xFF, 0xFF};
    damaged.insert(damaged.end(), 36 + 10, 0x11);
    CByteReader bad(damaged.data(), damaged.size());
    CSatelliteDataArray got;
    ReadSatellitesCounted(bad, got);
    // The 46 bytes hold one whole 36-byte satellite; the 10 left over make no record.
    EXPECT_EQ(got.GetCount(), 1);
    EXPECT_TRUE(bad.AtEnd());

    // Two bytes cannot hold the 4-byte count, so nothing is read.
    const uint8_t tooShort[] = {1, 0};
    CByteReader shortIn(tooShort, sizeof tooShort);
    CServiceDataArray none;
    ReadServicesCounted(shortIn, none);
    EXPECT_EQ(none.GetCount(), 0);
}
} // namespace
