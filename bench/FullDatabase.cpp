// A channel database with every slot in use, made from a fixed seed.
#include "bench/FullDatabase.h"

#include "bench/SampleNames.h"
#include "database/ChannelDatabase.h"
#include "database/RecordText.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
// SplitMix64: the same numbers on every compiler and library, which the
// standard distributions do not promise.
class CSeededNumbers
{
public:
    // The same seed always yields the same sequence, which is what makes FillFullDatabase
    // repeatable.
    explicit CSeededNumbers(uint64_t seed) : state(seed) {}

    uint64_t Next()
    {
        // The state moves by a fixed constant on every call; the two multiply-and-shift rounds mix
        // that state into the returned number.
        uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 .. bound-1.
    int Below(int bound) { return static_cast<int>(Next() % static_cast<uint64_t>(bound)); }
    // True in `percent` of the calls.
    bool Chance(int percent) { return Below(100) < percent; }
    // Takes a name by Below over the pool's count, so the pool must hold at least one name.
    const char* Pick(const CNamePool& pool)
    {
        return pool.names[Below(static_cast<int>(pool.count))];
    }

private:
    uint64_t state;
};

// The position words as the receiver stores them: bits 0-11 the position in
// tenths of a degree as a 12-bit two's-complement number (west negative),
// bit 12 set. Every identity (bits 0-9 and 11) is different, none is 0.
std::vector<uint16_t> SatellitePositions(CSeededNumbers& numbers)
{
    std::vector<uint16_t> words;
    // For i = 0 the east word is 0x1000 | 5, 0.5 E; for the first west one tenthsWest is 8 and
    // (0x1000 - 8) & 0xFFF is 0xFF8, the 12-bit form of -8, giving 0x1FF8.
    for (int i = 0; i < 170; ++i)
        words.push_back(static_cast<uint16_t>(0x1000 | (5 + 6 * i))); // 0.5 E .. 101.9 E
    for (int i = 0; i < CSatelliteDataArray::kSlots - 170; ++i)
    {
        const int tenthsWest = 8 + 12 * i; // 0.8 W .. 101.6 W
        words.push_back(static_cast<uint16_t>(0x1000 | ((0x1000 - tenthsWest) & 0xFFF)));
    }
    // A seeded Fisher-Yates shuffle: the slot order is mixed yet fixed by the seed.
    for (size_t i = words.size() - 1; i > 0; --i)
        std::swap(words[i], words[static_cast<size_t>(numbers.Below(static_cast<int>(i) + 1))]);
    return words;
}

void FillSatellites(CChannelDatabase& db, CSeededNumbers& numbers)
{
    // The receiver's own table header: two zero bytes and a date.
    const char kStamp[] = "20100228";
    db.satellites.header.fill(0);
    // Copies the stamp without its terminating null, from byte 2 on.
    std::memcpy(&db.satellites.header[2], kStamp, sizeof kStamp - 1);

    const CNamePool pool = SatelliteNames();
    const std::vector<uint16_t> words = SatellitePositions(numbers);
    for (int i = 0; i < CSatelliteDataArray::kSlots; ++i)
    {
        auto satellite = std::make_unique<CSatelliteData>();
        satellite->setPosition(words[static_cast<size_t>(i)]);
        // The pool's names are reused in a cycle; from the second round on, the position text and
        // E or W are added to tell the repeats apart.
        std::string name = pool.names[static_cast<size_t>(i) % pool.count];
        if (static_cast<size_t>(i) >= pool.count)
            name += " " + PositionValueText(satellite->position()) +
                    (satellite->westFlag() ? "W" : "E");
        SetSatelliteName(*satellite, name);
        db.satellites.Add(std::move(satellite));
    }
}

// Transponders lie in one block per satellite, in satellite order, as a
// scan leaves them; some satellites carry many, most a handful.
void FillTransponders(CChannelDatabase& db, CSeededNumbers& numbers)
{
    const int satellites = db.satellites.GetCount();
    std::vector<int> weight(static_cast<size_t>(satellites));
    int total = 0;
    for (int& w : weight)
    {
        // About one satellite in twenty gets a weight of 60 to 119, the rest 1 to 20.
        w = numbers.Chance(5) ? 60 + numbers.Below(60) : 1 + numbers.Below(20);
        total += w;
    }
    // Every satellite starts with one transponder and gets its weighted share of the spare slots,
    // rounded down; for spare 1,000, weight 10 and total 500 that is 1 + 20 = 21. The rounding
    // remainder is then dealt one at a time from the first satellite on until the table is full.
    std::vector<int> count(static_cast<size_t>(satellites), 1);
    const int spare = CTransponderDataArray::kSlots - satellites;
    int given = 0;
    for (size_t s = 0; s < count.size(); ++s)
    {
        count[s] += spare * weight[s] / total;
        given += count[s];
    }
    for (size_t s = 0; given < CTransponderDataArray::kSlots; s = (s + 1) % count.size(), ++given)
        ++count[s];

    static const uint16_t kSymbolRates[] = {22000, 27500, 29900, 30000, 27000, 7200, 5632, 45000};
    for (int s = 0; s < satellites; ++s)
    {
        const uint16_t position = db.satellites[s].position();
        for (int k = 0; k < count[static_cast<size_t>(s)]; ++k)
        {
            auto t = std::make_unique<CTransponderData>();
            // A tenth of the transponders carry their satellite's position word with bit 0x4000
            // added.
            t->setSatPosition(numbers.Chance(10) ? static_cast<uint16_t>(position | 0x4000)
                                                 : position);
            // Frequencies fall in 10,700 to 12,749, symbol rates are drawn from the eight listed.
            t->setFrequency(static_cast<uint16_t>(10700 + numbers.Below(2050)));
            t->setSymbolRate(kSymbolRates[numbers.Below(8)]);
            t->bytes[6] = static_cast<uint8_t>(numbers.Below(4));
            t->bytes[7] = static_cast<uint8_t>(numbers.Below(8)); // plane bit and two more
            // Half of the transponders get network id 1, the others 1 to 9,000.
            t->setOriginNetworkId(
                static_cast<uint16_t>(numbers.Chance(50) ? 1 : 1 + numbers.Below(9000)));
            t->setTransportStreamId(static_cast<uint16_t>(1 + numbers.Below(65000)));
            db.transponders.Add(std::move(t));
        }
    }
}

void FillNetworks(CChannelDatabase& db)
{
    const CNamePool pool = NetworkNames();
    for (int k = 0; k < CNetworkDataArray::kSlots; ++k)
    {
        // Names cycle through the pool, with a round number from the second round on: k equal to
        // the pool's count gets " 2".
        std::string name = pool.names[static_cast<size_t>(k) % pool.count];
        if (static_cast<size_t>(k) >= pool.count)
            name += " " + std::to_string(k / static_cast<int>(pool.count) + 1);
        // The record starts zeroed and at most kSize - 1 bytes of the name are copied, so its last
        // byte stays zero.
        uint8_t stored[CNetworkData::kSize] = {};
        std::memcpy(stored, name.data(), std::min(name.size(), CNetworkData::kSize - 1));
        db.networks.Add(std::make_unique<CNetworkData>(stored, k));
    }
}

std::string ChannelName(CSeededNumbers& numbers, bool tv)
{
    // TV names take a suffix in 40 of 100 draws, radio in 15; 30 in 100 of either get a number
    // from 1 to 99.
    std::string name = numbers.Pick(tv ? TvNames() : RadioNames());
    if (numbers.Chance(tv ? 40 : 15))
        name += numbers.Pick(ChannelSuffixes());
    if (numbers.Chance(30))
        name += " " + std::to_string(1 + numbers.Below(99));
    return name;
}

// Services come in runs that share a transponder and a provider, with
// service ids counting up, as a transponder scan adds them.
void FillServices(CChannelDatabase& db, CSeededNumbers& numbers, int referencedTransponders)
{
    // The referenced transponders, spread evenly over the table, visited in
    // a shuffled order and round again, so each of them gets services.
    const int transponders = db.transponders.GetCount();
    // Spreads the picks evenly: 2,000 transponders with 500 referenced give 0, 4, 8 and so on; the
    // product is taken in 64 bits so it cannot overflow int. The transponders between the picks
    // get no services.
    std::vector<int> order(static_cast<size_t>(referencedTransponders));
    for (size_t j = 0; j < order.size(); ++j)
        order[j] =
            static_cast<int>(static_cast<int64_t>(j) * transponders / referencedTransponders);
    for (size_t i = order.size() - 1; i > 0; --i)
        std::swap(order[i], order[static_cast<size_t>(numbers.Below(static_cast<int>(i) + 1))]);
    size_t nextRun = 0;

    db.services.Reserve(CServiceDataArray::kSlots);
    int runLeft = 0;
    int transponder = 0;
    int network = 1;
    int serviceId = 1;
    for (int k = 0; k < CServiceDataArray::kSlots; ++k)
    {
        const bool tv = k < CServiceDataArray::kTvSlots;
        if (runLeft == 0)
        {
            runLeft = 1 + numbers.Below(8);
            // Each run takes the next transponder in the shuffled order, wrapping round once all
            // of them have had one.
            transponder = order[nextRun++ % order.size()];
            // Networks are drawn from 1 up to kSlots - 1, never 0.
            network = 1 + numbers.Below(CNetworkDataArray::kSlots - 1);
            serviceId = 1 + numbers.Below(60000);
        }
        --runLeft;

        uint8_t stored[CServiceData::kSize] = {};
        CServiceData* s = db.services.CreateServiceRecord(stored, tv ? kTvList : kRadioList);
        // The reference is the transponder index plus one, with 0x4000 added for TV and 0x8000 for
        // radio.
        s->setTransponderRef(static_cast<uint16_t>((tv ? 0x4000 : 0x8000) | (transponder + 1)));
        s->setServiceId(static_cast<uint16_t>(serviceId));
        // Ids rise by 1 to 3 within a run; the modulo wraps them, so they stay between 1 and
        // 65,002, within 16 bits.
        serviceId = serviceId % 65000 + 1 + numbers.Below(3);
        s->bytes[4] = static_cast<uint8_t>(numbers.Below(3));
        s->bytes[5] = static_cast<uint8_t>(numbers.Below(2));
        s->setScrambled(numbers.Chance(tv ? 35 : 6));
        for (size_t b = 6; b < 9; ++b)
            s->bytes[b] = static_cast<uint8_t>(numbers.Next());
        s->setNetworkRef(static_cast<uint8_t>(network));
        uint8_t favourites = 0;
        // Each of the four favourite bits is set in 8 of 100 draws.
        for (int n = 0; n < 4; ++n)
            favourites = static_cast<uint8_t>(favourites | (numbers.Chance(8) ? 1 << n : 0));
        s->setFavourites(favourites);
        s->setMarked(numbers.Chance(2));
        SetServiceName(*s, ChannelName(numbers, tv));
    }
}
} // namespace

void FillFullDatabase(CChannelDatabase& db, const CFullDatabaseShape& shape)
{
    // Every table is emptied and every header reset first, so a database that already holds data
    // can be filled again.
    CSeededNumbers numbers(shape.seed);
    db.satellites.RemoveAllRecords();
    db.transponders.RemoveAllRecords();
    db.networks.RemoveAllRecords();
    db.services.RemoveAllRecords();
    db.favouriteLists.RemoveAllRecords();
    db.header = CHeaderData();
    db.transponders.header.fill(0);
    db.transponders.reserved.fill(0);
    db.services.header.fill(0);

    FillSatellites(db, numbers);
    FillTransponders(db, numbers);
    FillNetworks(db);
    FillServices(db, numbers,
                 std::clamp(shape.referencedTransponders, 1, db.transponders.GetCount()));
    db.favouriteLists.AddDefaultLists();
    // Derived values are computed last, once every table is filled.
    db.ComputeDerivedValues();
}

void DeleteEveryTenthTvChannel(CChannelDatabase& db)
{
    // On a full table this takes slots 0, 10, ..., 9,990, 1,000 TV channels; the pointers are
    // gathered before any delete, and numbering is redone once at the end.
    std::vector<const CServiceData*> doomed;
    for (int i = 0; i < CServiceDataArray::kTvSlots && i < db.services.GetCount(); i += 10)
        doomed.push_back(db.services.GetAt(i));
    for (const CServiceData* s : doomed)
        db.services.DeleteService(s);
    db.services.RenumberServices();
}
