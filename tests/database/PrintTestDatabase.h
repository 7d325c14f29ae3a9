// Channel databases for the printing tests: the receiver's full slot
// counts, a few satellites, transponders and providers, and runs of
// numbered channels.
#pragma once

#include "database/ChannelDatabase.h"
#include "database/RecordText.h"

#include <cstring>
#include <string>

namespace print_test
{
constexpr uint16_t kEast192 = 0x00C0;
constexpr uint16_t kEast130 = 0x0082;
// A position no satellite has.
constexpr uint16_t kEast50 = 0x0032;
constexpr int kFirstRadio = 10000;

// Satellites 0 "Astra" (19.2 E), 1 "Hotbird" (13.0 E) and 2 "Astra Twin" at
// the position of 0; transponders 0 at 19.2 E, 1 at 13.0 E and 2 where no
// satellite is; providers 0 "Alpha Media" and 1 "Beta Media".
inline void FillPrintTestTables(CChannelDatabase& db)
{
    db.CreateEmptyLayout();
    const struct
    {
        uint16_t position;
        const char* name;
    } satellites[] = {{kEast192, "Astra"}, {kEast130, "Hotbird"}, {kEast192, "Astra Twin"}};
    for (int i = 0; i < 3; ++i)
    {
        db.satellites[i].setPosition(satellites[i].position);
        SetSatelliteName(db.satellites[i], satellites[i].name);
    }
    const uint16_t transponderPositions[] = {kEast192, kEast130, kEast50};
    for (int i = 0; i < 3; ++i)
    {
        CTransponderData& t = db.transponders[i];
        t.setSatPosition(transponderPositions[i]);
        t.setFrequency(static_cast<uint16_t>(11000 + 100 * i));
        t.setVertical(i == 1);
        t.setSymbolRate(27500);
    }
    const char* networks[] = {"Alpha Media", "Beta Media"};
    for (int i = 0; i < 2; ++i)
    {
        db.networks[i].bytes.fill(0);
        std::memcpy(db.networks[i].bytes.data(), networks[i], std::strlen(networks[i]));
    }
}

// A used channel in `slot`: "Channel <slot>" unless a name is given.
inline CServiceData& PlaceChannel(CChannelDatabase& db, int slot, int transponder = 0,
                                  int network = 0, uint8_t favourites = 0,
                                  const char* name = nullptr)
{
    CServiceData& s = db.services[slot];
    s.setServiceId(static_cast<uint16_t>(100 + slot));
    s.setTransponderIndex(transponder);
    s.setNetworkRef(static_cast<uint8_t>(network + 1));
    s.setFavourites(favourites);
    SetServiceName(s, name ? std::string(name) : "Channel " + std::to_string(slot));
    return s;
}

// `count` used channels from `first` on, on transponder 0 and provider 0.
inline void PlaceChannels(CChannelDatabase& db, int first, int count, uint8_t favourites = 0)
{
    for (int slot = first; slot < first + count; ++slot)
        PlaceChannel(db, slot, 0, 0, favourites);
}
} // namespace print_test
