// The orders of the tree's nodes and the padding of the satellite labels,
// without a window.
#include "tree/TreeOrders.h"
#include "database/NetworkData.h"
#include "database/RecordText.h"
#include "database/SatelliteData.h"
#include "database/TransponderData.h"
#include "tree/SatelliteTreeLabel.h"

#include <gtest/gtest.h>
#include <wx/string.h>

#include <cstring>

namespace
{
// Builds a satellite record from a raw position value, a name and a table slot. The slot is what
// order 2 sorts by in the tests below.
CSatelliteData Satellite(uint16_t position, const char* name, int slot = 0)
{
    CSatelliteData s;
    s.setPosition(position);
    SetSatelliteName(s, name);
    s.tableIndex = slot;
    return s;
}

// The positions of `satellites` in the order `order` gives them.
std::vector<size_t> Sorted(const std::vector<CSatelliteData>& satellites, int order)
{
    // Each satellite gets one sort key. StableOrder returns indices into the input, so {1, 0}
    // would mean the second satellite comes first.
    std::vector<CNodeSortKey> keys;
    for (const CSatelliteData& s : satellites)
        keys.push_back(SatelliteSortKey(s, order));
    return StableOrder(keys, SatelliteAfter(order));
}

TEST(TreeOrders, SatellitesByPositionRunFromEastToWestAndNothingPassesZeroDegrees)
{
    const std::vector<CSatelliteData> satellites = {
        Satellite(0x0800 | 192, "west twin of 19.2"), // 18000 - 192
        Satellite(0x10C0, "19.2 E"),                  // 3600 - 192
        Satellite(0x1082, "13.0 E"),                  // 3600 - 130
        Satellite(0x0000, "0.0 E"),                   // 3600
        Satellite(0x0005, "0.5 E"),
    };
    // Nothing is put behind 0.0 E: the west twin stays in front of it,
    // while 0.5 E passes the twin.
    EXPECT_EQ(Sorted(satellites, 1), (std::vector<size_t>{1, 2, 4, 0, 3}));

    // Without 0.0 E the twin keeps index 0 and 0.5 E becomes index 3. The expected {1, 2, 3, 0}
    // therefore puts the west twin last.
    const std::vector<CSatelliteData> noZero = {satellites[0], satellites[1], satellites[2],
                                                satellites[4]};
    EXPECT_EQ(Sorted(noZero, 1), (std::vector<size_t>{1, 2, 3, 0})) << "east before west";
}

TEST(TreeOrders, SatellitesByNameIgnoreCaseAndKeepTiesInPlace)
{
    // By name (order 0): Astra first, then the two hot birds in input order because they differ
    // only in case, then Ärger last. That gives {1, 0, 2, 3}.
    const std::vector<CSatelliteData> satellites = {
        Satellite(0x10C0, "hot Bird", 0),
        Satellite(0x1082, "Astra", 1),
        Satellite(0x1030, "HOT bird", 2),
        Satellite(0x1031, "Ärger", 3),
    };
    // Lower case by code value: "ä" comes after every ASCII letter.
    EXPECT_EQ(Sorted(satellites, 0), (std::vector<size_t>{1, 0, 2, 3}));
    // Here the slots run 0 to 3 in input order, so sorting by slot (order 2) moves nothing.
    EXPECT_EQ(Sorted(satellites, 2), (std::vector<size_t>{0, 1, 2, 3}));
    // Slots 2, 0, 1 in input order. Input 1 holds slot 0 and comes first, giving {1, 2, 0}.
    const std::vector<CSatelliteData> bySlot = {satellites[2], satellites[0], satellites[1]};
    EXPECT_EQ(Sorted(bySlot, 2), (std::vector<size_t>{1, 2, 0}));
    EXPECT_EQ(Sorted(bySlot, 7), (std::vector<size_t>{0, 1, 2}))
        << "an order not known leaves them";
}

TEST(TreeOrders, ProvidersByNameOrSlot)
{
    std::vector<CNetworkData> networks(3);
    const char* names[] = {"ZDFvision", "ard", "BetaDigital"};
    for (int i = 0; i < 3; ++i)
    {
        std::memcpy(networks[static_cast<size_t>(i)].bytes.data(), names[i], std::strlen(names[i]));
        // Slots run 2, 1, 0, so order 2 reverses the input ({2, 1, 0}). Order 0 sorts the names
        // without case: ard, BetaDigital, ZDFvision, that is {1, 2, 0}.
        networks[static_cast<size_t>(i)].tableIndex = 2 - i;
    }
    const struct
    {
        int order;
        std::vector<size_t> expected;
    } cases[] = {{0, {1, 2, 0}}, {2, {2, 1, 0}}};
    for (const auto& [order, expected] : cases)
    {
        std::vector<CNodeSortKey> keys;
        for (const CNetworkData& n : networks)
            keys.push_back(ProviderSortKey(n, order));
        EXPECT_EQ(StableOrder(keys, ProviderAfter(order)), expected) << order;
    }
}

TEST(TreeOrders, TranspondersByFrequencyNeverMovePastOneNotTunedYet)
{
    auto sorted = [](std::vector<int> frequencies)
    {
        std::vector<CNodeSortKey> keys;
        for (int f : frequencies)
        {
            CTransponderData t;
            t.setFrequency(static_cast<uint16_t>(f));
            keys.push_back(FrequencySortKey(t));
        }
        std::vector<int> result;
        for (size_t i : StableOrder(keys, FrequencyAfter))
            result.push_back(frequencies[i]);
        return result;
    };
    EXPECT_EQ(sorted({12000, 10700, 11362}), (std::vector<int>{10700, 11362, 12000}));
    // Neither 12000 nor 11000 may cross the 0, and each side of it holds one frequency, so nothing
    // moves.
    EXPECT_EQ(sorted({12000, 0, 11000}), (std::vector<int>{12000, 0, 11000}));
    // The 0 at the front stays there, and the two tuned frequencies behind it are sorted among
    // themselves.
    EXPECT_EQ(sorted({0, 12000, 11000}), (std::vector<int>{0, 11000, 12000}));
}

TEST(SatelliteTreeLabel, PadsThePositionUntilItFillsTheNameColumn)
{
    // Six pixels a character: "    19.2 °E " is 72 pixels, one blank more 78.
    const auto sixEach = [](const std::string& text)
    { return 6 * static_cast<int>(wxString::FromUTF8(text).length()); };
    const CSatelliteData astra = Satellite(0x10C0, "Astra 1");
    EXPECT_EQ(SatelliteTreeLabel(astra, sixEach), PositionText(astra) + "  Astra 1");
    // Blanks too wide to land in 77..83 (89, 98, 107 pixels): padded until
    // 100 pixels are reached.
    const auto wideBlanks = [](const std::string& text)
    {
        int width = 0;
        for (char c : text)
            width += c == ' ' ? 9 : 5;
        return width;
    };
    // With blanks 9 pixels wide and other characters 5, three blanks end up between position and
    // name, one more than with six-pixel characters.
    EXPECT_EQ(SatelliteTreeLabel(astra, wideBlanks), PositionText(astra) + "   Astra 1");
    // BuildNodes takes an empty label to mean the satellite gets no node at all.
    EXPECT_EQ(SatelliteTreeLabel(Satellite(0x10C0, ""), sixEach), "") << "no name, no label";
}
} // namespace
