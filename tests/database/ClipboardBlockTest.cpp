// The clipboard block: its bytes after a copy, what a damaged block gives,
// and where pasted entries go when the tables run out of room.
#include "RowTestDatabase.h"

#include "database/ClipboardBlock.h"
#include "database/ClipboardPaste.h"
#include "database/ByteOrder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <vector>

namespace
{
using Bytes = std::vector<uint8_t>;

// A clipboard service entry is one list-kind byte followed by the whole service record.
constexpr size_t kEntry = 1 + CServiceData::kSize;

// Source: three TV channels on the transponder at 27.8 W, one without a
// transponder, one whose transponder has no satellite.
void FillSource(CChannelDatabase& db)
{
    // The layout starts empty, so only the records placed below exist.
    db.CreateEmptyLayout();
    PlaceSatellite(db, 0, kWest278, "Sat West");
    // Transponder 0 is at the West 27.8 satellite. Transponder 1 is at a position the satellite
    // table does not hold; "No satellite" uses it.
    PlaceTransponder(db, 0, kWest278 | 0x4000, 11362, false, 22000);
    PlaceTransponder(db, 1, kEast192, 10744, true, 27500);
    PlaceService(db, 0, 10, 1, 1, 0x01, "One");
    PlaceService(db, 1, 11, 1, 1, 0x02, "Two");
    PlaceService(db, 2, 12, 1, 1, 0x04, "Three");
    PlaceService(db, 3, 13, 0, 0, 0x00, "No transponder");
    PlaceService(db, 4, 14, 2, 0, 0x00, "No satellite");
    // The derived values are computed once all records are placed and before any block is written
    // from them.
    db.ComputeDerivedValues();
}

// Target: the same satellite elsewhere in the table, no transponders.
void FillTarget(CChannelDatabase& db)
{
    db.CreateEmptyLayout();
    // The same satellite sits at slot 7 here, so a paste has to find it by its position rather
    // than by its slot in the source.
    PlaceSatellite(db, 7, kWest278, "Sat West");
    PlaceService(db, 0, 90, 0, 0, 0x00, "Target first");
    PlaceService(db, 1, 91, 0, 0, 0x00, "Target second");
    db.ComputeDerivedValues();
}

// Collects the records at the given slots in the given order; the block keeps this order.
std::vector<const CServiceData*> Slots(const CChannelDatabase& db, std::initializer_list<int> slots)
{
    std::vector<const CServiceData*> services;
    for (int slot : slots)
        services.push_back(db.services.GetAt(slot));
    return services;
}

// Reads the block into entries and pastes them with the given request. ReadClipboardBlock's result
// is ignored, so a damaged block shows only as fewer pasted entries.
CPasteOutcome Paste(CChannelDatabase& target, const Bytes& block, CPasteRequest request = {})
{
    CClipboardEntries entries;
    ReadClipboardBlock(block.data(), block.size(), entries);
    return PasteEntries(target, entries, request);
}

TEST(ClipboardBlock, ThreeChannelsOfOneTransponderGiveThreeEqualTransponderAndSatelliteEntries)
{
    CChannelDatabase db;
    FillSource(db);
    const Bytes block = WriteClipboardBlock(db, Slots(db, {0, 1, 2}));

    // The block holds three sections, each a little-endian 32-bit count followed by its records:
    // service entries, then 36-byte satellites, then 12-byte transponders. There is one satellite
    // and one transponder per service even when all three are the same.
    ASSERT_EQ(block.size(), 4 + 3 * kEntry + 4 + 3 * 36 + 4 + 3 * 12);
    EXPECT_EQ(GetLe32(&block[0]), 3u);
    for (size_t i = 0; i < 3; ++i)
    {
        const uint8_t* entry = &block[4 + i * kEntry];
        // The list-kind byte comes first; it is 1 for these TV services.
        EXPECT_EQ(entry[0], 1) << "list kind of entry " << i;
        // The service record bytes follow unchanged.
        EXPECT_EQ(std::memcmp(entry + 1, db.services[static_cast<int>(i)].bytes.data(), 76), 0);
    }
    const size_t satellites = 4 + 3 * kEntry;
    EXPECT_EQ(GetLe32(&block[satellites]), 3u);
    const size_t transponders = satellites + 4 + 3 * 36;
    EXPECT_EQ(GetLe32(&block[transponders]), 3u);
    // Each service's satellite and transponder entry is a copy of satellite 0 and transponder 0.
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(std::memcmp(&block[satellites + 4 + i * 36], db.satellites[0].bytes.data(), 36), 0);
        EXPECT_EQ(std::memcmp(&block[transponders + 4 + i * 12], db.transponders[0].bytes.data(), 12), 0);
    }
}

TEST(ClipboardBlock, AChannelWithoutTransponderOrSatelliteTravelsWithZeroEntriesAndIsNotPasted)
{
    CChannelDatabase source;
    FillSource(source);
    // In this order the first and last entries are the services with no transponder and no
    // satellite, so their satellite and transponder entries are all zero.
    const Bytes block = WriteClipboardBlock(source, Slots(source, {3, 0, 4}));
    const size_t satellites = 4 + 3 * kEntry + 4;
    const size_t transponders = satellites + 3 * 36 + 4;
    for (size_t entry : {0u, 2u})
    {
        EXPECT_EQ(Bytes(&block[satellites + entry * 36], &block[satellites + entry * 36 + 36]), Bytes(36, 0));
        EXPECT_EQ(Bytes(&block[transponders + entry * 12], &block[transponders + entry * 12 + 12]), Bytes(12, 0));
    }

    // The zero entries must not meet the target's empty satellite slots.
    CChannelDatabase target;
    FillTarget(target);
    // Only "One" is pasted. The two entries without a satellite are counted, and the target's TV
    // list goes from 2 used services to 3.
    const CPasteOutcome outcome = Paste(target, block);
    ASSERT_EQ(outcome.pasted.size(), 1u);
    EXPECT_EQ(ServiceName(*outcome.pasted[0]), "One");
    EXPECT_EQ(outcome.noSatellite, 2);
    EXPECT_EQ(target.services.CountUsedServices(kTvList), 3);
}

TEST(ClipboardPaste, AnEmptySlotInAForeignBlockIsNotPasted)
{
    CChannelDatabase source;
    FillSource(source);
    Bytes block = WriteClipboardBlock(source, Slots(source, {0, 1, 2}));
    // The middle entry's service id, as an empty slot has it.
    PutLe16(&block[4 + kEntry + 1 + 2], 0);

    CChannelDatabase target;
    FillTarget(target);
    const CPasteOutcome outcome = Paste(target, block);
    ASSERT_EQ(outcome.pasted.size(), 2u);
    EXPECT_EQ(ServiceName(*outcome.pasted[0]), "One");
    EXPECT_EQ(ServiceName(*outcome.pasted[1]), "Three");
    // The zeroed entry is counted as incomplete, and the entries on both sides of it are still
    // pasted.
    EXPECT_EQ(outcome.incomplete, 1);
    // No gap: the two used ones of the target and the two pasted, then empty slots.
    EXPECT_EQ(target.services.CountUsedServices(kTvList), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(target.services[i].IsUsed()) << "slot " << i;
}

// A damaged or foreign block gives the complete entries that are there, or
// nothing; under AddressSanitizer a read past the block fails here.
TEST(ClipboardBlock, DamagedBlocksPasteOnlyTheirCompleteEntries)
{
    CChannelDatabase source;
    FillSource(source);
    const Bytes good = WriteClipboardBlock(source, Slots(source, {0, 1, 2}));
    // These offsets locate the satellite count and the transponder count in the good block.
    const size_t satellites = 4 + 3 * kEntry;
    const size_t transponders = satellites + 4 + 3 * 36;
    // Copies the good block and overwrites one of its counts.
    auto withCount = [&good](size_t at, uint32_t count) {
        Bytes b = good;
        PutLe32(&b[at], count);
        return b;
    };
    // Keeps only the first length bytes of the good block.
    auto cut = [&good](size_t length) { return Bytes(good.begin(), good.begin() + static_cast<long>(length)); };
    Bytes random(4096);
    // The fixed seed gives the same random block on every run.
    std::mt19937 generator(9750);
    for (uint8_t& byte : random)
        byte = static_cast<uint8_t>(generator());
    // A block just 12 bytes long whose three counts all claim the largest 32-bit value.
    Bytes claimsAll(12, 0);
    PutLe32(&claimsAll[0], 0xFFFFFFFFu);
    PutLe32(&claimsAll[4], 0xFFFFFFFFu);
    PutLe32(&claimsAll[8], 0xFFFFFFFFu);
    Bytes trailing = good;
    trailing.resize(good.size() + 4096, 0xA5);

    struct Case
    {
        const char* what;
        Bytes block;
        size_t pasted;
    };
    // A service count larger than the data, or entries cut short, gives no entries at all. Too
    // large a transponder count still gives every entry whose bytes are present, and bytes after
    // the data are ignored.
    const Case cases[] = {
        {"the block as written", good, 3},
        {"longer than its data", trailing, 3},
        {"empty", {}, 0},
        {"shorter than a count", cut(3), 0},
        {"zero services", withCount(0, 0), 0},
        {"more services than the data holds", withCount(0, 4), 0},
        {"a service count of 4 GiB", withCount(0, 0xFFFFFFFFu), 0},
        {"4 GiB claimed in 12 bytes", claimsAll, 0},
        {"zero satellites", withCount(satellites, 0), 0},
        // The third satellite is read as the transponder table: entries 0
        // and 1 are complete, with whatever transponders that gives.
        {"fewer satellites than services", withCount(satellites, 2), 2},
        {"a transponder count of 4 GiB", withCount(transponders, 0xFFFFFFFFu), 3},
        {"the last transponder cut short", cut(good.size() - 1), 2},
        {"no transponder table", cut(transponders), 0},
        {"a service entry cut short", cut(4 + 2 * kEntry + 40), 0},
        {"random bytes", random, 0},
    };
    for (const Case& c : cases)
    {
        // Each case pastes into a fresh target, so the counts below refer to that case alone.
        CChannelDatabase target;
        FillTarget(target);
        const CPasteOutcome outcome = Paste(target, c.block);
        EXPECT_EQ(outcome.pasted.size(), c.pasted) << c.what;
        // The service table keeps its fixed number of slots whatever the block holds.
        EXPECT_EQ(target.services.GetCount(), CServiceDataArray::kSlots) << c.what;
        // The target's two own services stay, and only the complete pasted entries are added to
        // them.
        EXPECT_EQ(target.services.CountUsedServices(kTvList), 2 + static_cast<int>(c.pasted)) << c.what;
    }
}

TEST(ClipboardPaste, FullTablesSkipTheEntryAndLeaveNoTransponderBehind)
{
    CChannelDatabase source;
    FillSource(source);
    const Bytes block = WriteClipboardBlock(source, Slots(source, {0, 1}));

    // A TV list with one empty slot left, not at its end.
    CChannelDatabase fullList;
    FillTarget(fullList);
    // Slots 2 up to the end of the TV range are filled except slot 5000, so exactly one TV slot is
    // free, and it is not the last one.
    for (int slot = 2; slot < CServiceDataArray::kTvSlots; ++slot)
    {
        if (slot != 5000)
            PlaceService(fullList, slot, static_cast<uint16_t>(slot), 0, 0, 0, "Full " + std::to_string(slot));
    }
    // Only one of the two entries fits. The walk starts at the clipboard's last entry, so "Two"
    // takes the free slot and "One" is counted as having no slot.
    CPasteOutcome outcome = Paste(fullList, block);
    ASSERT_EQ(outcome.pasted.size(), 1u);
    EXPECT_EQ(ServiceName(*outcome.pasted[0]), "Two") << "the walk starts at the last entry";
    EXPECT_EQ(outcome.noServiceSlot, 1);
    EXPECT_EQ(fullList.services.CountUsedServices(kTvList), CServiceDataArray::kTvSlots);
    int kept = 0;
    for (const CServiceData* s : fullList.services)
        kept += ServiceName(*s).rfind("Full ", 0) == 0 ? 1 : 0;
    // The "Full" services number the TV slots minus the target's two and the free slot. All of
    // them are still there.
    EXPECT_EQ(kept, CServiceDataArray::kTvSlots - 3) << "no channel was dropped for it";

    // A full list takes nothing, and no transponder is made for it.
    CChannelDatabase noRoom;
    FillTarget(noRoom);
    for (int slot = 2; slot < CServiceDataArray::kTvSlots; ++slot)
        PlaceService(noRoom, slot, static_cast<uint16_t>(slot), 0, 0, 0, "Full " + std::to_string(slot));
    outcome = Paste(noRoom, block);
    EXPECT_TRUE(outcome.pasted.empty());
    EXPECT_EQ(outcome.noServiceSlot, 2);
    // Neither entry found a slot, so the transponder both would have used was not created.
    EXPECT_EQ(noRoom.transponders.FindTransponder(278, true, 11362, false, 22000), -1);

    CChannelDatabase fullTransponders;
    FillTarget(fullTransponders);
    // Every transponder slot holds a transponder at another position, so neither entry gets a
    // transponder and neither is pasted.
    for (int t = 0; t < CTransponderDataArray::kSlots; ++t)
        PlaceTransponder(fullTransponders, t, kEast192, 10000 + t, false, 22000);
    outcome = Paste(fullTransponders, block);
    EXPECT_TRUE(outcome.pasted.empty());
    EXPECT_EQ(outcome.noTransponderSlot, 2);
}

// The paste adds its entries as AddServiceToList would one by one, only
// faster: the same objects in the same slots with the same bytes.
TEST(ClipboardPaste, PlacesEntriesAsAddingThemOneByOneWould)
{
    CChannelDatabase source;
    FillSource(source);
    // The source also holds two radio services for the radio case.
    PlaceService(source, kFirstRadio, 50, 1, 0, 0x03, "Radio one");
    PlaceService(source, kFirstRadio + 1, 51, 1, 0, 0x00, "Radio two");
    struct Case
    {
        const char* what;
        std::vector<int> copied;
        int listKind;
        // The table slot of the service the paste goes in front of. -1 pastes at the end of the
        // list.
        int beforeSlot; // -1: none selected
    };
    // Each case pastes a block into one target and replays the same entries into an equal second
    // target by hand. Both targets must then match.
    const Case cases[] = {
        {"before a channel", {0, 1, 2}, kTvList, 1},
        {"after the list", {2, 0}, kTvList, -1},
        // The copies come in right behind the used channels, before the
        // hole's one: it moves on under them.
        {"before the channel after the hole", {0, 1, 2}, kTvList, 3},
        {"radio, before a channel", {kFirstRadio + 1, kFirstRadio}, kRadioList, kFirstRadio + 3},
    };
    for (const Case& c : cases)
    {
        std::vector<const CServiceData*> copied;
        for (int slot : c.copied)
            copied.push_back(source.services.GetAt(slot));
        const Bytes block = WriteClipboardBlock(source, copied);
        CClipboardEntries entries;
        ReadClipboardBlock(block.data(), block.size(), entries);

        // Two equal targets whose lists have a hole among their channels.
        CChannelDatabase pasted;
        CChannelDatabase reference;
        // Both targets get the same services, including holes at slot 2 and at kFirstRadio + 1 to
        // kFirstRadio + 2.
        for (CChannelDatabase* db : {&pasted, &reference})
        {
            FillTarget(*db);
            PlaceService(*db, 3, 93, 0, 0, 0, "After a hole");
            PlaceService(*db, kFirstRadio, 94, 0, 0, 0, "Target radio");
            PlaceService(*db, kFirstRadio + 3, 95, 0, 0, 0, "Radio after a hole");
        }
        CPasteRequest request;
        request.listKind = c.listKind;
        request.before = c.beforeSlot < 0 ? nullptr : pasted.services.GetAt(c.beforeSlot);
        PasteEntries(pasted, entries, request);

        // The replay walks the entries from last to first. Each entry is placed in front of the
        // one placed before it, so the clipboard order is kept.
        const CServiceData* before = c.beforeSlot < 0 ? nullptr : reference.services.GetAt(c.beforeSlot);
        for (int i = entries.services.GetCount() - 1; i >= 0; --i)
        {
            CServiceData copy(entries.services[i].bytes.data(), entries.services[i].listKind);
            // The replay finds the shared transponder, or creates it once, as the paste does.
            copy.setTransponderIndex(reference.transponders.FindTransponder(278, true, 11362, false, 22000));
            if (copy.TransponderIndex() < 0)
                copy.setTransponderIndex(reference.transponders.IndexOf(
                    reference.transponders.CreateTransponder(278, true, 11362, false, 22000)));
            // The low four favourite bits are cleared, so a pasted service joins no favourite
            // list.
            copy.setFavourites(static_cast<uint8_t>(copy.favourites() & 0xF0));
            CServiceData* added = reference.AddServiceToList(copy.listKind, &copy);
            ASSERT_NE(added, nullptr) << c.what;
            // With no selected service, the first added record stays where AddServiceToList put
            // it, and later ones move in front of it.
            if (before)
                reference.services.MoveRecord(added, reference.services.IndexOf(before));
            before = added;
        }
        // Numbers are assigned once, after all entries are placed.
        reference.services.RenumberServices();

        // The object number, the bytes and the list kind must match in every slot, so the paste
        // has to reuse the same slot objects as one-by-one adding.
        for (int slot = 0; slot < CServiceDataArray::kSlots; ++slot)
        {
            const CServiceData& a = pasted.services[slot];
            const CServiceData& b = reference.services[slot];
            ASSERT_EQ(pasted.services.ObjectNumber(&a), reference.services.ObjectNumber(&b)) << c.what << " slot " << slot;
            ASSERT_EQ(a.bytes, b.bytes) << c.what << " slot " << slot;
            ASSERT_EQ(a.listKind, b.listKind) << c.what << " slot " << slot;
        }
    }
}

TEST(ClipboardPaste, EntriesOfTheOtherListStopTheWalkAndTheLaterOnesStay)
{
    CChannelDatabase source;
    FillSource(source);
    PlaceService(source, kFirstRadio, 50, 1, 0, 0, "Radio");
    // Clipboard order: TV One, radio, TV Two. The walk starts at Two.
    const Bytes block = WriteClipboardBlock(source, Slots(source, {0, kFirstRadio, 1}));
    CChannelDatabase target;
    FillTarget(target);
    // The request is for the TV list, in front of the target's first service.
    const CPasteOutcome outcome = Paste(target, block, {kTvList, target.services.GetAt(0), true});
    // The walk places "Two", then stops at the radio entry. The radio entry and "One" are counted
    // as not reached.
    EXPECT_TRUE(outcome.wrongListKind);
    EXPECT_EQ(outcome.notReached, 2);
    ASSERT_EQ(outcome.pasted.size(), 1u);
    // "Two" now stands in front of the selected service.
    EXPECT_EQ(ServiceName(target.services[0]), "Two");
    EXPECT_EQ(ServiceName(target.services[1]), "Target first");
}
} // namespace
