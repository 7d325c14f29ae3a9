// What the channel list's editing commands do to the tables, without a
// window: both lists keep their slots, moved channels keep their order.
#include "RowTestDatabase.h"

#include "database/ServiceEdits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Positions of satellites A and B; transponder 0 lies on A, transponders 1 and 2 on B.
constexpr uint16_t kPositionA = 0x10C0;
constexpr uint16_t kPositionB = 0x111A;

class ServiceEdits : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        // The empty layout comes first so the Place helpers fill a table of full size, which
        // ExpectSlotsKept checks.
        db.CreateEmptyLayout();
        PlaceSatellite(db, 0, kPositionA, "A");
        PlaceSatellite(db, 1, kPositionB, "B");
        PlaceTransponder(db, 0, kPositionA, 11000, false, 22000);
        PlaceTransponder(db, 1, kPositionB, 12000, false, 27500);
        PlaceTransponder(db, 2, kPositionB, 12100, true, 27500);
        // Ten TV channels S0..S9 on satellite B, three radio channels.
        for (int i = 0; i < 10; ++i)
            PlaceService(db, i, static_cast<uint16_t>(100 + i), 2, 0, 0, "S" + std::to_string(i));
        // Radio channels start at slot kFirstRadio, after the TV slots.
        for (int i = 0; i < 3; ++i)
            PlaceService(db, kFirstRadio + i, static_cast<uint16_t>(200 + i), 2, 0, 0,
                         "R" + std::to_string(i));
        // Derived values are set before any test reads the tables, as after loading a file.
        db.ComputeDerivedValues();
    }

    // Only used slots are searched, so a deleted channel's name gives null.
    const CServiceData* Named(const std::string& name) const
    {
        for (const CServiceData* s : db.services)
        {
            if (s->IsUsed() && ServiceName(*s) == name)
                return s;
        }
        return nullptr;
    }

    // The used channels of a list in table order.
    std::vector<std::string> Names(int kind) const
    {
        std::vector<std::string> names;
        for (const CServiceData* s : db.services)
        {
            // listKind decides the list; empty slots are skipped, so deleted channels vanish from
            // the result.
            if (s->IsUsed() && s->listKind == kind)
                names.push_back(ServiceName(*s));
        }
        return names;
    }

    void ExpectSlotsKept() const
    {
        // Every edit must leave the table at kSlots records, with slots below kTvSlots in the TV
        // list and the rest in the radio list.
        ASSERT_EQ(db.services.GetCount(), CServiceDataArray::kSlots);
        for (int i = 0; i < db.services.GetCount(); ++i)
            ASSERT_EQ(db.services[i].listKind,
                      i < CServiceDataArray::kTvSlots ? kTvList : kRadioList)
                << i;
    }

    CChannelDatabase db;
};

TEST_F(ServiceEdits, DeletingEmptiesSlotsAtTheEndOfTheirOwnList)
{
    const CServiceData* s2 = Named("S2");
    // The count returned is the number of records really emptied: here 3.
    EXPECT_EQ(DeleteServices(db, {s2, Named("S5"), Named("R0")}), 3);
    EXPECT_EQ(Names(kTvList),
              (std::vector<std::string>{"S0", "S1", "S3", "S4", "S6", "S7", "S8", "S9"}));
    EXPECT_EQ(Names(kRadioList), (std::vector<std::string>{"R1", "R2"}));
    ExpectSlotsKept();
    EXPECT_FALSE(s2->IsUsed()) << "the deleted record is an empty slot";
    // The pointer still finds the same record, now an empty slot second from the end of the TV
    // slots.
    EXPECT_EQ(db.services.IndexOf(s2), CServiceDataArray::kTvSlots - 2);
    // An empty slot counts as nothing deleted.
    EXPECT_EQ(DeleteServices(db, {s2}), 0) << "an empty slot is not deleted again";
}

TEST_F(ServiceEdits, MovingToPositionOneAndToTheLastKeepsTheMovedOrder)
{
    // Positions are 1-based within the list: 1 puts S5 and S7 at the front in the order given, and
    // 10 with two channels makes them the last two.
    MoveServicesToPosition(db.services, {Named("S5"), Named("S7")}, kTvList, 1);
    EXPECT_EQ(Names(kTvList), (std::vector<std::string>{"S5", "S7", "S0", "S1", "S2", "S3", "S4",
                                                        "S6", "S8", "S9"}));
    MoveServicesToPosition(db.services, {Named("S0"), Named("S2")}, kTvList, 10);
    EXPECT_EQ(Names(kTvList), (std::vector<std::string>{"S5", "S7", "S1", "S3", "S4", "S6", "S8",
                                                        "S9", "S0", "S2"}));
    // Radio positions count within the radio list only.
    MoveServicesToPosition(db.services, {Named("R2")}, kRadioList, 1);
    EXPECT_EQ(Names(kRadioList), (std::vector<std::string>{"R2", "R0", "R1"}));
    ExpectSlotsKept();
}

TEST_F(ServiceEdits, MovedChannelsNeverLeaveTheirList)
{
    // A channel of the other list stays where it is; a place beyond the
    // list's last channel is the last channel's.
    MoveServicesToPosition(db.services, {Named("R1"), Named("S1")}, kTvList, 3);
    EXPECT_EQ(Names(kTvList), (std::vector<std::string>{"S0", "S2", "S1", "S3", "S4", "S5", "S6",
                                                        "S7", "S8", "S9"}));
    EXPECT_EQ(Names(kRadioList), (std::vector<std::string>{"R0", "R1", "R2"}));
    // 40 is beyond the three radio channels, so R0 becomes the last; 11 does the same for ten TV
    // channels.
    MoveServicesToPosition(db.services, {Named("R0")}, kRadioList, 40);
    EXPECT_EQ(Names(kRadioList), (std::vector<std::string>{"R1", "R2", "R0"}));
    MoveServicesToPosition(db.services, {Named("S3")}, kTvList, 11);
    EXPECT_EQ(Names(kTvList).back(), "S3");
    ExpectSlotsKept();
}

TEST_F(ServiceEdits, DraggedChannelsTakeTheirPlacesBesideTheAnchor)
{
    // anchor is the row dropped on, walked the dragged rows in the order given, below whether they
    // go below the anchor, expected the TV order afterwards.
    struct Case
    {
        const char* anchor;
        std::vector<const char*> walked;
        bool below;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        // Dragged down below S5 / up above S3, from one side of the anchor.
        {"S5", {"S1", "S2"}, true, {"S0", "S3", "S4", "S5", "S1", "S2", "S6", "S7", "S8", "S9"}},
        {"S3", {"S8", "S7"}, false, {"S0", "S1", "S2", "S7", "S8", "S3", "S4", "S5", "S6", "S9"}},
        // S1 and S3 dropped on S2: one stood before the anchor, one after.
        {"S2", {"S1", "S3"}, true, {"S0", "S2", "S1", "S3", "S4", "S5", "S6", "S7", "S8", "S9"}},
        {"S6",
         {"S2", "S8", "S4"},
         true,
         {"S0", "S1", "S3", "S5", "S6", "S2", "S8", "S4", "S7", "S9"}},
        // In a sorted list the rows above the anchor may stand anywhere in
        // the table.
        {"S4",
         {"S9", "S1", "S7"},
         false,
         {"S0", "S2", "S3", "S7", "S1", "S9", "S4", "S5", "S6", "S8"}},
    };
    for (const Case& c : cases)
    {
        // Each case starts from the fixture's database, rebuilt by calling SetUp again.
        SetUp();
        std::vector<const CServiceData*> walked;
        for (const char* name : c.walked)
            walked.push_back(Named(name));
        PlaceBesideAnchor(db.services, Named(c.anchor), walked, c.below);
        EXPECT_EQ(Names(kTvList), c.expected) << "anchor " << c.anchor;
        ExpectSlotsKept();
    }
}

TEST_F(ServiceEdits, FavouritesAndMarkingTouchOnlyTheirBits)
{
    CServiceData* s = db.services.GetAt(0);
    s->setFavourites(0xFF);
    RemoveFromAllFavourites(db, {s});
    // Only bits 0 to 3 belong to the four favourite lists; list 2 is bit 0x04, and list 4 is
    // beyond them, so it changes nothing.
    EXPECT_EQ(s->favourites(), 0xF0) << "bits 4-7 are the receiver's own";
    SetFavouriteMember(db, s, 2, true);
    EXPECT_EQ(s->favourites(), 0xF4);
    SetFavouriteMember(db, s, 2, false);
    SetFavouriteMember(db, s, 4, true);
    EXPECT_EQ(s->favourites(), 0xF0) << "there are four lists only";
    // The mark is bit 0 of byte 11; the upper bits must survive setting and clearing it.
    s->bytes[11] = 0xF0;
    SetMarked(db, {s}, true);
    EXPECT_EQ(s->bytes[11], 0xF1);
    SetMarked(db, {s}, false);
    EXPECT_EQ(s->bytes[11], 0xF0);
}

TEST_F(ServiceEdits, ANewChannelGoesBehindTheLastOneOrBeforeTheGivenOne)
{
    // The first satellite in use (B) gives the transponder.
    const CServiceData* added = AddNewService(db, kTvList, -1, -1, nullptr);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(db.services.IndexOf(added), 10);
    EXPECT_EQ(ServiceName(*added), "New");
    EXPECT_EQ(added->transponderRef(), 0x4000 | 2);
    EXPECT_EQ(added->channelNumber(), 11u);

    // Placed before S3 it takes S3's slot 3; satellite 0 is A, whose first transponder, index 0,
    // gives 0x4000 | 1.
    added = AddNewService(db, kTvList, 0, -1, Named("S3"));
    EXPECT_EQ(Names(kTvList)[3], "New");
    EXPECT_EQ(db.services.IndexOf(added), 3);
    EXPECT_EQ(added->transponderRef(), 0x4000 | 1) << "the chosen satellite's first transponder";

    // Transponder 2 is chosen outright, giving 0x4000 | 3.
    added = AddNewService(db, kRadioList, 0, 2, nullptr);
    EXPECT_EQ(Names(kRadioList).back(), "New");
    EXPECT_EQ(added->transponderRef(), 0x4000 | 3) << "the chosen transponder wins";
    ExpectSlotsKept();
}

TEST_F(ServiceEdits, ANewChannelStaysInItsListWhenTheGivenOneIsOfTheOther)
{
    const std::vector<std::string> radio = Names(kRadioList);
    // The given channel is a radio one, so it is ignored and the TV channel goes behind the last
    // TV channel; the radio list is untouched.
    const CServiceData* added = AddNewService(db, kTvList, -1, -1, Named("R1"));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(db.services.IndexOf(added), 10) << "behind the last TV channel";
    EXPECT_EQ(Names(kRadioList), radio);
    ExpectSlotsKept();

    added = AddNewService(db, kRadioList, -1, -1, Named("S2"));
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(Names(kRadioList).back(), "New");
    EXPECT_EQ(Names(kTvList)[2], "S2");
    ExpectSlotsKept();
}

TEST_F(ServiceEdits, NoNewChannelInATableOfAnotherSize)
{
    // One record fewer than kSlots, so AddNewService refuses with null and the TV list keeps its
    // ten channels.
    db.services.RemoveAt(db.services.GetCount() - 1);
    EXPECT_EQ(AddNewService(db, kTvList, -1, -1, nullptr), nullptr);
    EXPECT_EQ(Names(kTvList).size(), 10u);
}
} // namespace
