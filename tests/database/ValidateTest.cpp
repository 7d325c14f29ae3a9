// The database check: one finding per fault, each naming its record.
#include "ExchangeTestDatabase.h"

#include "database/DatabaseFile.h"
#include "database/Validate.h"
#include "resources/BuiltinDatabase.h"

#include <gtest/gtest.h>

namespace
{
// Both starting databases give no findings, so in the cases below the single finding can only come
// from the spoiled record.
TEST(Validate, CleanDatabasesHaveNoFindings)
{
    CChannelDatabase db;
    MakeExchangeDatabase(db);
    EXPECT_TRUE(ValidateDatabase(db).empty());
    CChannelDatabase builtin;
    LoadDatabase(BuiltinDatabaseData(), BuiltinDatabaseSize(), builtin);
    EXPECT_TRUE(ValidateDatabase(builtin).empty());
}

TEST(Validate, EachFaultIsOneFindingOnItsRecord)
{
    using Kind = CFinding::Kind;
    // Each case spoils one thing in a fresh exchange database and names the finding expected: its
    // kind, the index of the record it belongs to and its exact text.
    const struct
    {
        const char* what;
        void (*spoil)(CChannelDatabase&);
        Kind kind;
        int index;
        std::string text;
    } cases[] = {
        {"reference to an empty transponder",
         [](CChannelDatabase& db) { db.services[2].setTransponderIndex(5); },
         Kind::serviceWithoutTransponder, 2,
         "TV 3 \"3sat\": its transponder reference 6 names no used transponder"},
        {"no transponder at all",
         [](CChannelDatabase& db) { db.services[10000].setTransponderRef(0x8000); },
         Kind::serviceWithoutTransponder, 10000,
         "radio 1 \"Bayern 1\": its transponder reference 0 names no used transponder"},
        // A short file can hold fewer provider slots than the references name.
        {"provider beyond the table",
         [](CChannelDatabase& db)
         {
             // With the provider table emptied, reference 1 points past its end.
             db.networks.RemoveAllRecords();
             db.services[0].setNetworkRef(1);
         },
         Kind::serviceWithoutNetwork, 0,
         "TV 1 \"Das Erste\": its provider reference 1 lies beyond the provider table"},
        {"hole in the TV list", [](CChannelDatabase& db) { db.services[1].setServiceId(0); },
         Kind::holeInList, 2, "TV list slot 2: empty slot before the channel TV 2 \"3sat\""},
        {"numbers out of step",
         [](CChannelDatabase& db)
         {
             // Two slots out of step still make one numbering finding, indexed at the first of
             // them, slot 3, with a text that counts both.
             db.services[3].setChannelNumber(9);
             db.services[7].setChannelNumber(1);
         },
         Kind::numbering, 3,
         "TV list: 2 slots carry a channel number other than their place, the first at slot 4"},
        {"transponder without satellite",
         [](CChannelDatabase& db) { db.transponders[2].setSatPosition(0x1100); },
         Kind::transponderWithoutSatellite, 2,
         "transponder 2 (10971 V 29700 ): no satellite at its position, 25.6E"},
        {"frequency", [](CChannelDatabase& db) { db.transponders[0].setFrequency(9000); },
         Kind::frequencyRange, 0,
         "transponder 0 (9000 H 22000 ): frequency 9000 MHz lies outside the satellite bands"},
        {"symbol rate", [](CChannelDatabase& db) { db.transponders[1].setSymbolRate(999); },
         Kind::symbolRateRange, 1,
         "transponder 1 (11494 H 999 ): symbol rate 999 lies outside 1000 to 45000"},
        {"service name", [](CChannelDatabase& db) { db.services[0].bytes[12] = 0xFC; },
         Kind::serviceNameNotUtf8, 0, "TV 1 \"\\xFCas Erste\": its name is not valid UTF-8"},
        {"satellite name", [](CChannelDatabase& db) { db.satellites[1].bytes[2] = 0xC3; },
         Kind::satelliteNameNotUtf8, 1, "satellite 1 \"\\xC3otbird\": its name is not valid UTF-8"},
    };
    for (const auto& c : cases)
    {
        // A fresh database per case, so no spoil carries over to the next.
        CChannelDatabase db;
        MakeExchangeDatabase(db);
        c.spoil(db);
        const std::vector<CFinding> findings = ValidateDatabase(db);
        // Exactly one finding is required; on failure the first finding's text, if any, is printed
        // to show what was found instead.
        ASSERT_EQ(findings.size(), 1u)
            << c.what << ": " << (findings.empty() ? "" : findings[0].text);
        // Kind, index and text are checked apart so a failure shows which of them differs.
        EXPECT_EQ(findings[0].kind, c.kind) << c.what;
        EXPECT_EQ(findings[0].index, c.index) << c.what;
        EXPECT_EQ(findings[0].text, c.text) << c.what;
    }
}
} // namespace
