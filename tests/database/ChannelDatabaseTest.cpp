// Operations that touch several tables: adding services, deleting
// transponders, removing unused transponders and the statistics figures.
#include "TestDatabases.h"

#include "database/ByteReader.h"
#include "database/CountedStreams.h"
#include "database/DatabaseFile.h"
#include "resources/BuiltinDatabase.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace
{
// Fills the database from the built-in data compiled into the program.
void LoadBuiltin(CChannelDatabase& db)
{
    LoadDatabase(BuiltinDatabaseData(), BuiltinDatabaseSize(), db);
}

// Deleting the unreferenced transponders one at a time, from the last
// down: the slow way the fast operation must match byte for byte.
void RemoveUnusedOneByOne(CChannelDatabase& db)
{
    // One flag per transponder slot, set when any service refers to that slot.
    std::vector<char> referenced(static_cast<size_t>(db.transponders.GetCount()), 0);
    for (const auto& s : db.services)
    {
        const int t = s->TransponderIndex();
        // References below zero or past the table keep nothing, so they are skipped rather than
        // used as indices.
        if (t >= 0 && t < db.transponders.GetCount())
            referenced[static_cast<size_t>(t)] = 1;
    }
    // Going from the last slot down means each deletion only shifts slots above i, which have
    // already been checked, so the flags stay valid for the slots still to come.
    for (int i = db.transponders.GetCount() - 1; i >= 0; --i)
    {
        if (!referenced[static_cast<size_t>(i)])
            db.DeleteTransponder(&db.transponders[i]);
    }
}

TEST(ChannelDatabase, RemoveUnusedTranspondersOnBuiltin)
{
    CChannelDatabase db;
    LoadBuiltin(db);
    // The transponder slots that the built-in services use, in ascending order; after the removal
    // they must stand at 0 to 13 in this same order.
    const int used[] = {761, 765, 778, 780, 801, 809, 813, 815, 816, 817, 827, 828, 831, 837};
    std::vector<std::array<uint8_t, 12>> kept;
    for (int i : used)
        kept.push_back(db.transponders[i].bytes);
    std::vector<std::array<uint8_t, 12>> before;
    for (const auto& s : db.services)
    {
        // A service whose reference selects no transponder records twelve zero bytes, so every
        // service has an entry and `before` lines up with the service slots.
        const CTransponderData* t = db.transponders.GetAt(s->TransponderIndex());
        before.push_back(t ? t->bytes : std::array<uint8_t, 12>{});
    }
    // Record 778 is the third used slot, so after compaction its object must stand at index 2.
    const CTransponderData* current = &db.transponders[778];

    db.RemoveUnusedTransponders();

    // The table keeps its 3000 slots: unused records are cleared and left behind the kept ones
    // instead of being taken out.
    ASSERT_EQ(db.transponders.GetCount(), 3000);
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(db.transponders[static_cast<int>(i)].bytes, kept[i]) << i;
    for (int i = 14; i < 3000; ++i)
        ASSERT_EQ(db.transponders[i].bytes, (std::array<uint8_t, 12>{})) << i;
    for (int i = 0; i < db.services.GetCount(); ++i)
    {
        const CServiceData& s = db.services[i];
        if (!s.IsUsed())
            continue;
        ASSERT_GE(s.TransponderIndex(), 0);
        // Each used service must still reach a transponder with the same bytes, which shows its
        // reference was renumbered to the new slot.
        EXPECT_EQ(db.transponders[s.TransponderIndex()].bytes, before[static_cast<size_t>(i)]) << i;
        // The top four bits of each rewritten reference are 0x4000 for a TV service and 0x8000 for
        // a radio service.
        EXPECT_EQ(s.transponderRef() & 0xF000, s.listKind == kTvList ? 0x4000 : 0x8000);
    }
    EXPECT_EQ(db.transponders.IndexOf(current), 2) << "kept records are moved, not replaced";
}

TEST(ChannelDatabase, RemoveUnusedTranspondersMatchesOneByOneDeletion)
{
    // Random references, some beyond the table, on a full and a short table.
    for (const int transponderCount : {3000, 400})
    {
        CChannelDatabase fast;
        CChannelDatabase slow;
        for (CChannelDatabase* db : {&fast, &slow})
        {
            db->CreateEmptyLayout();
            // Slots are removed from the end until the table has the wanted size.
            while (db->transponders.GetCount() > transponderCount)
                db->transponders.RemoveAt(db->transponders.GetCount() - 1);
            // The same seed in both databases gives identical contents, so any difference in the
            // result comes from the removal alone.
            std::mt19937 random(42);
            for (int i = 0; i < transponderCount; ++i)
            {
                CTransponderData& t = db->transponders[i];
                // About one slot in three stays empty.
                if (random() % 3 == 0)
                    continue; // a free slot
                t.setSatPosition(static_cast<uint16_t>(0x1000 | (random() % 1024)));
                t.setFrequency(static_cast<uint16_t>(10700 + random() % 2000));
                t.bytes[6] = static_cast<uint8_t>(random());
            }
            // Every seventh service slot gets a reference, about 2,143 of the 14,999.
            for (int i = 0; i < db->services.GetCount(); i += 7)
            {
                CServiceData& s = db->services[i];
                // A service id of 0 leaves the slot free, yet its reference still counts, because
                // the one-by-one version marks every service regardless of IsUsed.
                s.setServiceId(static_cast<uint16_t>(random() % 3)); // empty slots refer too
                // Any 16-bit value, so many references fall outside the table and must keep
                // nothing.
                s.setTransponderRef(static_cast<uint16_t>(random()));
            }
        }
        fast.RemoveUnusedTransponders();
        RemoveUnusedOneByOne(slow);
        // The whole serialised body must agree, covering both the transponder table and every
        // service's rewritten reference.
        EXPECT_EQ(BuildBody(fast), BuildBody(slow)) << transponderCount;
    }
}

TEST(ChannelDatabase, DeleteTransponderRenumbersReferences)
{
    CChannelDatabase db;
    db.CreateEmptyLayout();
    for (int i = 0; i < 10; ++i)
    {
        db.transponders[i].setSatPosition(0x10C0);
        db.transponders[i].setFrequency(static_cast<uint16_t>(11000 + i));
    }
    // Arguments are slot, service id, transponder slot and name: services on transponders 5, 7 and
    // 4, plus a radio service on 5.
    MakeService(db, 0, 1, 5, "on five");
    MakeService(db, 1, 2, 7, "on seven");
    MakeService(db, 2, 3, 4, "on four");
    CServiceData& radio = MakeService(db, 10000, 4, 5, "radio on five");
    radio.listKind = kRadioList;
    const CServiceData* onFive = &db.services[0];
    CTransponderData* five = &db.transponders[5];

    // Removes transponder 5 and both services on it; the TV list closes the gap, so "on seven"
    // moves to slot 0.
    db.DeleteTransponder(five);

    // The service count is unchanged: deleted services leave empty slots rather than shrinking the
    // table.
    EXPECT_EQ(db.services.GetCount(), 14999);
    EXPECT_EQ(ServiceName(db.services[0]), "on seven");
    // Transponders above 5 shift down one place, so the reference to 7 becomes 6 while the one to
    // 4 stays 4.
    EXPECT_EQ(db.services[0].TransponderIndex(), 6);
    EXPECT_EQ(db.transponders[6].frequency(), 11007);
    EXPECT_EQ(db.services[1].TransponderIndex(), 4);
    EXPECT_EQ(db.services.CountUsedServices(kRadioList), 0);
    EXPECT_FALSE(onFive->IsUsed()) << "a deleted service's object is an empty slot now";
    // The deleted record's object goes to the last of the 3000 slots and is cleared.
    EXPECT_EQ(db.transponders.IndexOf(five), 2999);
    EXPECT_EQ(five->bytes, (std::array<uint8_t, 12>{}));

    // Satellite 0 gets the position all ten transponders carry, so deleting its transponders
    // clears the whole table and with it every service.
    db.satellites[0].setPosition(0x10C0);
    db.DeleteTranspondersOfSatellite(&db.satellites[0]);
    for (const auto& t : db.transponders)
        EXPECT_FALSE(t->IsUsed());
    EXPECT_EQ(db.services.CountUsedServices(kTvList), 0);
}

TEST(ChannelDatabase, AddServiceToList)
{
    CChannelDatabase db;
    db.CreateEmptyLayout();
    for (int i = 0; i < 20; ++i)
        MakeService(db, i, static_cast<uint16_t>(100 + i), 0, "TV " + std::to_string(i));
    // A byte in the last TV slot; after the add no slot may still carry it, showing that slot was
    // dropped to make room.
    db.services[9999].bytes[4] = 0x77; // marks the slot that makes room
    CServiceData* firstRadio = &db.services[10000];

    // Without a source a blank service named "New" goes into the first free place after the 20
    // used ones and gets channel number 21.
    CServiceData* added = db.AddServiceToList(kTvList);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(db.services.IndexOf(added), 20);
    EXPECT_EQ(ServiceName(*added), "New");
    for (const auto& s : db.services)
        EXPECT_NE(s->bytes[4], 0x77) << "the TV list's last slot was taken away";
    // The first radio slot keeps its object, so the radio list did not shift.
    EXPECT_EQ(&db.services[10000], firstRadio);
    EXPECT_EQ(db.services.GetCount(), 14999);
    EXPECT_EQ(added->channelNumber(), 21u);

    // A copy into the radio list keeps all bytes of its source.
    CServiceData source = db.services[3];
    source.listKind = kRadioList;
    CServiceData* copy = db.AddServiceToList(kRadioList, &source);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(db.services.IndexOf(copy), 10000);
    EXPECT_EQ(ServiceName(*copy), "TV 3");
    EXPECT_EQ(copy->channelNumber(), 1u);

    // An extra slot makes 15,000; AddServiceToList then returns null and changes nothing.
    db.services.CreateNewService(kRadioList); // 15,000 slots: not the receiver's layout
    EXPECT_EQ(db.AddServiceToList(kTvList), nullptr);
    EXPECT_EQ(db.services.GetCount(), 15000);
}

// The entries of a clipboard block (counted services, satellites, transponders).
std::vector<CServiceData> ClipboardServices(const std::vector<uint8_t>& block)
{
    // Only the counted services at the start of the block are read; the satellites and
    // transponders after them are not parsed.
    CServiceDataArray table;
    CByteReader in(block.data(), block.size());
    ReadServicesCounted(in, table);
    std::vector<CServiceData> entries;
    for (int i = 0; i < table.GetCount(); ++i)
        entries.push_back(table[i]);
    return entries;
}

// Every slot stands in the list its place in the file gives it.
void ExpectListsInPlace(const CChannelDatabase& db)
{
    for (int i = 0; i < db.services.GetCount(); ++i)
    {
        // Slots below kTvSlots must be TV and all others radio.
        ASSERT_EQ(db.services[i].listKind, i < CServiceDataArray::kTvSlots ? kTvList : kRadioList)
            << "slot " << i;
    }
}

TEST(ChannelDatabase, AddServiceToListPutsEvenAnEmptyCopyIntoItsOwnList)
{
    // A clipboard entry that is an empty radio slot, pasted where no radio
    // service is used: it must not fall into the TV list's last slot.
    const std::vector<CServiceData> entries =
        ClipboardServices(Fixture("paste-unused-radio-entry.clip"));
    ASSERT_EQ(entries.size(), 1u);
    const CServiceData& entry = entries[0];
    ASSERT_EQ(entry.listKind, kRadioList);
    ASSERT_FALSE(entry.IsUsed());

    struct Case
    {
        const char* what;
        int usedTv;
        int usedRadio;
        int listKind;
        int expectedIndex;
    };
    // Each case expects the first slot after the used ones in the target list: 10000 + 0, 10000 +
    // 2, 0 + 0 and 0 + 20.
    const Case cases[] = {
        {"radio list without used services", 20, 0, kRadioList, 10000},
        {"radio list with two used services", 20, 2, kRadioList, 10002},
        {"TV list without used services", 0, 3, kTvList, 0},
        {"TV list with twenty used services", 20, 0, kTvList, 20},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        CChannelDatabase db;
        db.CreateEmptyLayout();
        for (int i = 0; i < c.usedTv; ++i)
            MakeService(db, i, static_cast<uint16_t>(100 + i), 0, "TV");
        for (int i = 0; i < c.usedRadio; ++i)
            MakeService(db, 10000 + i, static_cast<uint16_t>(200 + i), 0, "Radio");

        CServiceData source = entry;
        // The entry's radio kind is replaced with the target list's kind before it is added.
        source.listKind = c.listKind;
        CServiceData* added = db.AddServiceToList(c.listKind, &source);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(db.services.IndexOf(added), c.expectedIndex);
        EXPECT_EQ(added->listKind, c.listKind);
        EXPECT_EQ(db.services.GetCount(), CServiceDataArray::kSlots);
        // The entry is an unused slot, so neither list's used count changes.
        EXPECT_EQ(db.services.CountUsedServices(kTvList), c.usedTv);
        EXPECT_EQ(db.services.CountUsedServices(kRadioList), c.usedRadio);
        ExpectListsInPlace(db);

        // The list kinds survive a save and a load.
        const std::vector<uint8_t> saved = StoreDatabase(db);
        CChannelDatabase again;
        LoadDatabase(saved.data(), saved.size(), again);
        EXPECT_EQ(again.services[c.expectedIndex].bytes, added->bytes);
        EXPECT_EQ(again.services.CountUsedServices(kTvList), c.usedTv);
        EXPECT_EQ(again.services.CountUsedServices(kRadioList), c.usedRadio);
    }
}

TEST(ChannelDatabase, AddServiceToListIntoAFullListAddsNothing)
{
    const std::vector<CServiceData> entries = ClipboardServices(Fixture("paste-tv-service.clip"));
    ASSERT_EQ(entries.size(), 1u);
    ASSERT_TRUE(entries[0].IsUsed());

    for (const int listKind : {kTvList, kRadioList})
    {
        SCOPED_TRACE(listKind == kTvList ? "TV list" : "radio list");
        CChannelDatabase db;
        db.CreateEmptyLayout();
        // Fills every slot of one list, from its first slot up to its end.
        const int first = listKind == kTvList ? 0 : CServiceDataArray::kTvSlots;
        const int end =
            listKind == kTvList ? CServiceDataArray::kTvSlots : CServiceDataArray::kSlots;
        for (int i = first; i < end; ++i)
            MakeService(db, i, static_cast<uint16_t>(1 + i % 60000), 0, "Full");
        const std::vector<uint8_t> before = BuildBody(db);

        CServiceData source = entries[0];
        source.listKind = listKind;
        EXPECT_EQ(db.AddServiceToList(listKind, &source), nullptr);
        EXPECT_EQ(db.AddServiceToList(listKind), nullptr);
        // Neither a copy nor a blank service may push a used service out of a full list.
        EXPECT_TRUE(BuildBody(db) == before) << "no service dropped, nothing added";

        // The other list still takes one.
        const int other = listKind == kTvList ? kRadioList : kTvList;
        source.listKind = other;
        CServiceData* added = db.AddServiceToList(other, &source);
        ASSERT_NE(added, nullptr);
        // The other list is still empty, so the service goes to its first slot: kTvSlots for
        // radio, 0 for TV.
        EXPECT_EQ(db.services.IndexOf(added),
                  listKind == kTvList ? CServiceDataArray::kTvSlots : 0);
        EXPECT_EQ(db.services.CountUsedServices(listKind), end - first);
        ExpectListsInPlace(db);
    }

    // A used last slot behind a gap: the gap makes room, the last slot stays.
    CChannelDatabase db;
    db.CreateEmptyLayout();
    for (int i = 0; i < CServiceDataArray::kTvSlots; ++i)
        MakeService(db, i, static_cast<uint16_t>(1 + i), 0, "TV");
    // Service id 0 frees slot 500, leaving one gap in an otherwise full TV list.
    db.services[500].setServiceId(0);
    const CServiceData* last = &db.services[9999];
    CServiceData* added = db.AddServiceToList(kTvList, &entries[0]);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(db.services.IndexOf(added), 9999);
    // The gap is closed, the services after 500 move up one slot, so the former last service is at
    // 9998 and the new one takes 9999.
    EXPECT_EQ(db.services.IndexOf(last), 9998);
    EXPECT_EQ(db.services.CountUsedServices(kTvList), CServiceDataArray::kTvSlots);
    ExpectListsInPlace(db);
}

TEST(ChannelDatabase, SatelliteIndexOfService)
{
    CChannelDatabase db;
    db.CreateEmptyLayout();
    db.satellites[4].setPosition(0x10C0);
    db.transponders[0].setSatPosition(0x40C0);
    db.transponders[1].setSatPosition(0x1DBC);
    CServiceData s;
    // Reference 0x4001 leads to satellite 4, whose position shares its low twelve bits, 0x0C0,
    // with transponder 0's 0x40C0.
    s.setTransponderRef(0x4001);
    EXPECT_EQ(db.SatelliteIndexOfService(s), 4);
    s.setTransponderRef(0x4002);
    EXPECT_EQ(db.SatelliteIndexOfService(s), -1) << "no satellite at that position";
    s.setTransponderRef(0x4000);
    // Reference 0x4000 selects no transponder and 0x4FFF one past the table; both give 0, not -1.
    EXPECT_EQ(db.SatelliteIndexOfService(s), 0) << "no transponder";
    s.setTransponderRef(0x4FFF);
    EXPECT_EQ(db.SatelliteIndexOfService(s), 0) << "beyond the table";
}

TEST(ChannelDatabase, StatisticsOfBuiltin)
{
    CChannelDatabase db;
    LoadBuiltin(db);
    const CStatisticsFigures f = db.StatisticsFigures();
    EXPECT_EQ(f.unknown, "unknown");
    EXPECT_EQ(f.tvServices, 30);
    EXPECT_EQ(f.radioServices, 6);
    EXPECT_EQ(f.transponders, 2306);
    EXPECT_EQ(f.satellites, 103);
    // Figures the built-in data has none of come out as zero.
    EXPECT_EQ(f.hdServices + f.scrambledHd + f.extra, 0);
    const auto scrambled = db.services.CountScrambled();
    // The scrambled figures must agree with the services table's own count.
    EXPECT_EQ(f.scrambledTv, scrambled.tv);
    EXPECT_EQ(f.scrambledRadio, scrambled.radio);
}

TEST(ChannelDatabase, StatisticsCountNoFreeSlotWhateverItsOtherFieldsHold)
{
    CChannelDatabase db;
    db.CreateEmptyLayout();
    MakeService(db, 0, 101, 0, "Free TV").setScrambled(false);
    MakeService(db, 1, 102, 0, "Pay TV").setScrambled(true);
    MakeService(db, 10000, 201, 0, "Pay radio").setScrambled(true);
    MakeService(db, 10001, 202, 0, "Free radio");
    db.transponders[0].setSatPosition(192);
    db.satellites[0].setPosition(192);
    // Free slots: service id 0, position bits 0-9 all 0; everything else filled.
    for (const int slot : {2, 9999, 10002, 14998})
    {
        // Service id 0 marks these slots free, so their scrambled, marked and channel number
        // fields must not be counted.
        CServiceData& free = MakeService(db, slot, 0, 0, "Ghost");
        free.setScrambled(true);
        free.setMarked(true);
        free.setChannelNumber(7);
    }
    // Positions 0xFC00 and 0x0800 both have bits 0 to 9 clear, so this transponder and satellite
    // count as free despite the frequency and name byte.
    db.transponders[1].setSatPosition(0xFC00);
    db.transponders[1].setFrequency(11954);
    db.satellites[1].setPosition(0x0800);
    db.satellites[1].bytes[2] = 'X';

    const CStatisticsFigures f = db.StatisticsFigures();
    EXPECT_EQ(f.tvServices, 2);
    EXPECT_EQ(f.radioServices, 2);
    EXPECT_EQ(f.scrambledTv, 1);
    EXPECT_EQ(f.scrambledRadio, 1);
    // Only transponder 0 and satellite 0, whose position 192 has low bits set, are counted.
    EXPECT_EQ(f.transponders, 1);
    EXPECT_EQ(f.satellites, 1);
}
} // namespace
