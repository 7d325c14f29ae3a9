// Channels that stand twice: which ones form a group, which one is kept,
// and removing the others.
#include "ExchangeTestDatabase.h"

#include "database/Duplicates.h"

#include <gtest/gtest.h>

namespace
{
// Returns each group's member names in group order; when kept is given, it also collects the name
// of the member at g.kept, one per group.
std::vector<std::vector<std::string>> GroupNames(const CChannelDatabase& db,
                                                 std::vector<std::string>* kept = nullptr)
{
    std::vector<std::vector<std::string>> names;
    for (const CDuplicateGroup& g : FindDuplicates(db))
    {
        names.emplace_back();
        for (const CServiceData* s : g.members)
            names.back().push_back(ServiceNameBytes(*s));
        if (kept)
            kept->push_back(ServiceNameBytes(*g.members[g.kept]));
    }
    return names;
}

TEST(Duplicates, GroupsChannelsThatStandTwice)
{
    using Groups = std::vector<std::vector<std::string>>;
    // Each case adds services to the exchange database and lists the groups FindDuplicates must
    // report, in name form.
    const struct
    {
        const char* what;
        void (*add)(CChannelDatabase&);
        Groups groups;
    } cases[] = {
        {"none in the test database", [](CChannelDatabase&) {}, {}},
        {"same SID on the same transponder, other name",
         [](CChannelDatabase& db) { MakeService(db, 4, 200, 0, "ZDF alt"); },
         {{"ZDF", "ZDF alt"}}},
        {"same name on another transponder of the satellite",
         [](CChannelDatabase& db) { MakeService(db, 4, 201, 1, "ZDF"); },
         {{"ZDF", "ZDF"}}},
        {"an HD/SD pair stays apart by its names",
         [](CChannelDatabase& db) { MakeService(db, 4, 201, 1, "ZDF HD"); },
         {}},
        {"same name on another satellite",
         [](CChannelDatabase& db) { MakeService(db, 4, 201, 2, "ZDF"); },
         {}},
        {"same SID on the same transponder in the other list",
         [](CChannelDatabase& db) { MakeService(db, 10001, 200, 0, "ZDF"); },
         {}},
        {"both ways at once form one group",
         [](CChannelDatabase& db)
         {
             // Slot 4 shares SID 200 and transponder 0 with ZDF, and slot 5 has slot 4's name on
             // another transponder of the same satellite; the two links join into one group of
             // three.
             MakeService(db, 4, 200, 0, "ZDF alt");
             MakeService(db, 5, 202, 1, "ZDF alt");
         },
         {{"ZDF", "ZDF alt", "ZDF alt"}}},
        {"no transponder: no group",
         [](CChannelDatabase& db) { MakeService(db, 4, 200, 2999, "ZDF"); },
         {}},
    };
    for (const auto& c : cases)
    {
        CChannelDatabase db;
        MakeExchangeDatabase(db);
        c.add(db);
        EXPECT_EQ(GroupNames(db), c.groups) << c.what;
    }
}

TEST(Duplicates, KeepsTheFirstInAFavouriteListElseTheFirstAndRemovesTheRest)
{
    CChannelDatabase db;
    MakeExchangeDatabase(db);
    // ZDF's favourites are cleared, so the kept choice is decided by the added services.
    db.services[1].setFavourites(0);
    MakeService(db, 4, 200, 0, "ZDF 2");
    // Only bit 4 is set here, which counts as no favourite list, so ZDF 4 with bit 1 (0x02) is the
    // first in a list; the 3sat group has no favourite, so its first member, 3sat, is kept.
    MakeService(db, 5, 200, 0, "ZDF 3").setFavourites(0x10);
    MakeService(db, 6, 200, 0, "ZDF 4").setFavourites(0x02);
    MakeService(db, 7, 300, 0, "3sat 2");
    std::vector<std::string> kept;
    GroupNames(db, &kept);
    // Bits 4-7 are no favourite list.
    EXPECT_EQ(kept, (std::vector<std::string>{"ZDF 4", "3sat"}));

    // Four are removed: ZDF, ZDF 2 and ZDF 3 from one group, and 3sat 2 from the other.
    EXPECT_EQ(RemoveDuplicates(db, FindDuplicates(db)), 4);
    EXPECT_EQ(ListNames(db, kTvList),
              (std::vector<std::string>{"Das Erste", "3sat", "RAI 1", "ZDF 4"}));
    // Removal empties slots but does not shrink the table or move the TV/radio boundary.
    EXPECT_EQ(db.services.GetCount(), 14999);
    EXPECT_EQ(db.services[9999].listKind, kTvList);
    // Slot 3 carries channel number 4 even though ZDF, a used channel before it, was removed.
    EXPECT_EQ(db.services[3].channelNumber(), 4u);
    EXPECT_TRUE(FindDuplicates(db).empty());
}
} // namespace
