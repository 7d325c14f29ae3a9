// The info command: header values and record counts, each counted by the
// receiver's own rule for a used slot.
#include "CliTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace
{
std::string Hex32(uint32_t value)
{
    char buffer[16];
    // The buffer fits "0x", eight hex digits and the terminating NUL.
    std::snprintf(buffer, sizeof buffer, "0x%08X", static_cast<unsigned>(value));
    return buffer;
}

// The four header lines, taken straight from the image's first 16 bytes.
std::string HeaderLines(const std::vector<uint8_t>& image)
{
    // Reads the four little-endian 32-bit words at offsets 0, 4, 8 and 12 of the image header.
    return "formatWord: " + Hex32(Le32(image, 0)) +
           "\npackedLength: " + std::to_string(Le32(image, 4)) +
           "\nunpackedLength: " + std::to_string(Le32(image, 8)) +
           "\nchecksum: " + Hex32(Le32(image, 12)) + "\n";
}

CCliRun InfoOf(const std::vector<uint8_t>& image)
{
    CScratchFolder dir;
    WriteBytes(dir.File("in.cdb"), image);
    return RunCliCaptured({"info", dir.File("in.cdb")});
}

TEST(CliInfo, BuiltinImageShowsItsHeaderAndCounts)
{
    const std::vector<uint8_t> image = BuiltinImage();
    // The packed length counts everything after the 16-byte header.
    ASSERT_EQ(Le32(image, 4), image.size() - 16);

    // The scrambled counts are not given anywhere; count them from the body.
    const std::vector<uint8_t> body = UnpackImage(image);
    int scrambled[2] = {0, 0};
    // The condition only admits slots whose full 76-byte record lies inside the body, so a
    // trailing partial record is skipped.
    for (size_t slot = 0; 74828 + 76 * (slot + 1) <= body.size(); ++slot)
    {
        const uint8_t* s = &body[74828 + 76 * slot];
        // A slot counts when bytes 2 and 3 are not both zero (a used slot) and bit 0x02 of byte 5
        // is set; slots from 10000 up are radio.
        if ((s[2] | s[3]) != 0 && (s[5] & 0x02) != 0)
            ++scrambled[slot < 10000 ? 0 : 1];
    }

    const CCliRun run = InfoOf(image);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, HeaderLines(image) +
                           "satellites: 103\n"
                           "transponders: 2306\n"
                           "networks: 255\n"
                           "tvServices: 30\n"
                           "radioServices: 6\n"
                           "scrambledTv: " +
                           std::to_string(scrambled[0]) +
                           "\n"
                           "scrambledRadio: " +
                           std::to_string(scrambled[1]) +
                           "\n"
                           "satelliteSlots: 255\n"
                           "transponderSlots: 3000\n"
                           "networkSlots: 256\n"
                           "serviceSlots: 14999\n"
                           "layout: full\n");
    EXPECT_EQ(Le32(image, 0), 0x20100100u);
    EXPECT_EQ(Le32(image, 8), 1214752u);
}

TEST(CliInfo, CountsOnlyUsedSlotsAndNamedNetworks)
{
    // An unusual format word is shown as it is: nobody checks it.
    const std::vector<uint8_t> image = PackImage(MixedDatabase().body, 0x12345678);
    const CCliRun run = InfoOf(image);
    ASSERT_EQ(run.code, 0) << run.err;
    // The counts match the mixed database's used rows in the dump: satellites 0, 2, 3, networks 0,
    // 5, 6, and so on.
    EXPECT_EQ(run.out, HeaderLines(image) + "satellites: 3\n"
                                            "transponders: 4\n"
                                            "networks: 3\n"
                                            "tvServices: 5\n"
                                            "radioServices: 2\n"
                                            "scrambledTv: 1\n"
                                            "scrambledRadio: 1\n"
                                            "satelliteSlots: 255\n"
                                            "transponderSlots: 3000\n"
                                            "networkSlots: 256\n"
                                            "serviceSlots: 14999\n"
                                            "layout: full\n");
}

TEST(CliInfo, SlotCountsAreTheRecordsOfAShortFile)
{
    // A body that stops after 12 service slots loads with a short table.
    CBodyBuilder b = MixedDatabase();
    // Keeping 12 service slots leaves TV slots 0, 2, 3, 5 and 6, but drops the radio slots, which
    // start at 10000.
    b.KeepServiceSlots(12);
    const CCliRun run = InfoOf(PackImage(b.body));
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("\ntvServices: 5\nradioServices: 0\n"), std::string::npos) << run.out;
    // The slot count follows the records actually present, and the layout is reported as short.
    EXPECT_NE(run.out.find("\nserviceSlots: 12\nlayout: short\n"), std::string::npos) << run.out;
}
} // namespace
