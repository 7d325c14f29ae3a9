// Text forms and field helpers of the stored records.
#include "database/NetworkData.h"
#include "database/RecordText.h"
#include "database/SatelliteData.h"
#include "database/ServiceData.h"
#include "database/TransponderData.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
// Each row: a stored position word, the full text PositionText gives for it and the bare number
// PositionValueText gives.
struct PositionCase
{
    uint16_t word;
    const char* text;
    const char* value;
};

TEST(RecordText, PositionTextPadsByRangeAndSide)
{
    // Expected texts differ in leading spaces by the value's range; the last row's extra bits must
    // leave it reading as the 0x10C0 row.
    const PositionCase cases[] = {
        {0x1916, "   74.6 °W ", "74.6"},  // 177.0 W stored by the 12-bit rule
        {0x10C0, "    19.2 °E ", "19.2"}, // v 192: "%8.1f"
        {0x0008, "      0.8 °E ", "0.8"}, // v 8: "%9.1f"
        {0x0063, "      9.9 °E ", "9.9"},
        {0x03E8, "100.0 °E ", "100.0"},   // v 1000: "%.1f"
        {0x1708, "    77.6 °E ", "77.6"}, // 180.0 E: bit 10 is not read
        {0x0B9C, "    10.0 °W ", "10.0"}, // v 924
        {0x0818, "  100.0 °W ", "100.0"}, // v 24
        {0x0817, "100.1 °W ", "100.1"},   // v 23: "%5.1f"
        {0x1DBC, "   58.0 °W ", "58.0"},
        {0xF4C0, "    19.2 °E ", "19.2"}, // bits 12-15 and 10 take no part
    };
    for (const PositionCase& c : cases)
    {
        EXPECT_EQ(PositionText(c.word), c.text) << std::hex << c.word;
        EXPECT_EQ(PositionValueText(c.word), c.value) << std::hex << c.word;
    }
}

TEST(RecordText, SatelliteLabelPadsNameTo13Characters)
{
    CSatelliteData s;
    s.setPosition(0x10C0);
    SetSatelliteName(s, "Astra 1");
    // The name is padded to 13 characters before the position text; a longer name stays whole, and
    // an empty one gives an empty label.
    EXPECT_EQ(SatelliteLabel(s), "Astra 1      " + PositionText(s));
    SetSatelliteName(s, "Eutelsat Hot Bird 13");
    EXPECT_EQ(SatelliteLabel(s), "Eutelsat Hot Bird 13" + PositionText(s));
    SetSatelliteName(s, "Türksat 3A"); // padding counts characters, not bytes
    EXPECT_EQ(SatelliteLabel(s), "Türksat 3A   " + PositionText(s));
    SetSatelliteName(s, "");
    EXPECT_EQ(SatelliteLabel(s), "");
}

TEST(RecordText, SetSatelliteNameCutsAndClearsTheField)
{
    CSatelliteData s;
    // The 0xAB fill shows what the setter writes: 33 name bytes from byte 2, then zeros to the
    // record's end, with the position word untouched.
    s.bytes.fill(0xAB);
    SetSatelliteName(s, std::string(40, 'x'));
    EXPECT_EQ(SatelliteName(s), std::string(33, 'x'));
    for (size_t i = 2 + 33; i < CSatelliteData::kSize; ++i)
        EXPECT_EQ(s.bytes[i], 0) << i;
    EXPECT_EQ(s.position(), 0xABAB) << "the position word is not part of the name";

    // 20 two-byte characters: 40 bytes do not fit, 16 characters (32 bytes
    // and the zero) do.
    std::string greek;
    for (int i = 0; i < 20; ++i)
        greek += "Ω";
    SetSatelliteName(s, greek);
    // A 17th character would need 34 bytes, over the 33 allowed, so the cut never splits a
    // character.
    EXPECT_EQ(SatelliteName(s).size(), 32u);
    EXPECT_EQ(s.bytes[2 + 32], 0);
}

TEST(RecordText, SetServiceNameKeepsBytesAfterTheTerminator)
{
    CServiceData s;
    // Only the name and its zero are written: byte 19 and the channel number keep the 0xCD fill.
    s.bytes.fill(0xCD);
    SetServiceName(s, "ZDF HD");
    EXPECT_EQ(ServiceName(s), "ZDF HD");
    EXPECT_EQ(s.bytes[12 + 6], 0);
    EXPECT_EQ(s.bytes[12 + 7], 0xCD);
    EXPECT_EQ(s.channelNumber(), 0xCDCDCDCDu);

    std::string twoByte;
    for (int i = 0; i < 59; ++i)
        twoByte += "é";
    SetServiceName(s, twoByte);
    // 59 of these characters are 118 bytes; keeping 59 bytes would split a character, so 58 are
    // kept.
    EXPECT_EQ(ServiceName(s), twoByte.substr(0, 58)) << "29 characters, 58 bytes and the zero";
    EXPECT_EQ(s.bytes[12 + 58], 0);

    SetServiceName(s, std::string(70, 'a'));
    EXPECT_EQ(ServiceName(s), std::string(59, 'a'));
}

TEST(RecordText, NamesDecodeDamagedBytesWithoutStopping)
{
    CServiceData s;
    const char raw[] = "Bad\xFF\xC3 name\xE2\x82";
    std::memcpy(&s.bytes[12], raw, sizeof raw);
    // Damaged sequences are replaced and reading goes on, so text after them still comes through.
    EXPECT_EQ(ServiceName(s), "Bad\xEF\xBF\xBD\xEF\xBF\xBD name\xEF\xBF\xBD");

    // A name filling the whole field has no terminator.
    std::memset(&s.bytes[12], 'n', 60);
    EXPECT_EQ(ServiceName(s), std::string(60, 'n'));
}

TEST(RecordText, NetworkNameIsWindows1252CutTo15Bytes)
{
    const struct
    {
        const char* stored;
        const char* shown;
    } cases[] = {
        {"ARD", "ARD"},
        {"Deutsche Telekom Entertain", "Deutsche Teleko"},
        {"T\xE9l\xE9 Monte Carlo", "Télé Monte Carl"},
        {"\x80uro", "€uro"},
        {"\xFF\xFF\xFF\xFF", ""}, // erased flash
        {"", ""},
    };
    for (const auto& c : cases)
    {
        CNetworkData n;
        // A 26-byte name shows its first 15 stored bytes; each is one character, so 0xE9 counts
        // once though shown as two bytes.
        std::memcpy(n.bytes.data(), c.stored, std::strlen(c.stored));
        EXPECT_EQ(NetworkName(n), c.shown) << c.stored;
    }
}

TEST(RecordText, ServiceFieldsAndFavourites)
{
    CServiceData s;
    s.setTransponderRef(0x430B);
    // Bits 0-11 of 0x430B are 779, the index plus one, so 778; index 5 stores 6 beside the kept
    // 0x4000.
    EXPECT_EQ(s.TransponderIndex(), 778);
    s.setTransponderIndex(5);
    EXPECT_EQ(s.transponderRef(), 0x4006) << "the top bits are kept";

    s.setServiceId(28006);
    EXPECT_EQ(ServiceIdText(s), "28006");
    s.setServiceId(61);
    EXPECT_EQ(ServiceIdText(s), "   61");

    EXPECT_EQ(ScrambledText(s), "");
    // Byte 5 at 0x02 makes ScrambledText give the euro sign; byte 11 at 0x81 makes MarkedText give
    // X.
    s.bytes[5] = 0x02;
    EXPECT_EQ(ScrambledText(s), "€");
    EXPECT_EQ(MarkedText(s), "");
    s.bytes[11] = 0x81;
    EXPECT_EQ(MarkedText(s), "X");

    s.setFavourites(0x0A);
    // 0x0A has bits 1 and 3 set, so those are the indices.
    EXPECT_EQ(FavouriteIndices(s), (std::vector<int>{1, 3}));
    EXPECT_TRUE(IsInFavourite(s, 1));
    EXPECT_FALSE(IsInFavourite(s, 0));
    s.setFavourites(0xF0);
    SetFavourite(s, 1, true);
    SetFavourite(s, 4, true);
    SetFavourite(s, 4, false);
    EXPECT_EQ(s.favourites(), 0xF1) << "bits 4-7 are kept";

    s.listKind = kTvList;
    EXPECT_EQ(ListKindName(s), "TV");
    s.listKind = kRadioList;
    EXPECT_EQ(ListKindName(s), "Radio");
}

TEST(RecordText, TransponderTexts)
{
    CTransponderData t;
    t.setFrequency(11362);
    t.setSymbolRate(22000);
    // 0xFE sets every flag bit but bit 0 and the plane stays H; setVertical then gives 0xFF, so
    // bit 0 alone means vertical.
    t.bytes[7] = 0xFE; // other flag bits do not make it vertical
    EXPECT_EQ(PlaneText(t), "H");
    EXPECT_EQ(TransponderLabel(t), "11362 H 22000 ");
    t.setVertical(true);
    EXPECT_EQ(PlaneText(t), "V");
    EXPECT_EQ(t.flags(), 0xFF);
}
} // namespace
