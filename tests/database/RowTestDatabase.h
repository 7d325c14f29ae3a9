// A small channel database for the row model's tests: the receiver's full
// slot counts with a few satellites, transponders, networks and services
// placed at the tables' edges.
#pragma once

#include "database/ChannelDatabase.h"
#include "database/RecordText.h"

#include <cstring>
#include <string>

inline void PlaceSatellite(CChannelDatabase& db, int slot, uint16_t position,
                           const std::string& name)
{
    CSatelliteData* s = db.satellites.GetAt(slot);
    s->setPosition(position);
    SetSatelliteName(*s, name);
}

inline void PlaceTransponder(CChannelDatabase& db, int slot, uint16_t position, int frequency,
                             bool vertical, int symbolRate)
{
    CTransponderData* t = db.transponders.GetAt(slot);
    t->setSatPosition(position);
    t->setFrequency(static_cast<uint16_t>(frequency));
    t->setVertical(vertical);
    t->setSymbolRate(static_cast<uint16_t>(symbolRate));
}

inline void PlaceNetwork(CChannelDatabase& db, int slot, const char* name)
{
    CNetworkData* n = db.networks.GetAt(slot);
    n->bytes.fill(0);
    std::memcpy(n->bytes.data(), name, std::strlen(name));
}

// `transponderRef` as stored: transponder index + 1 in bits 0-11, 0 for none.
inline CServiceData* PlaceService(CChannelDatabase& db, int slot, uint16_t serviceId,
                                  uint16_t transponderRef, uint8_t networkRef, uint8_t favourites,
                                  const std::string& name)
{
    CServiceData* s = db.services.GetAt(slot);
    s->setServiceId(serviceId);
    s->setTransponderRef(static_cast<uint16_t>(0x4000 | transponderRef));
    s->setNetworkRef(networkRef);
    s->setFavourites(favourites);
    SetServiceName(*s, name);
    return s;
}

// 278 tenths west and east are two different satellites; the satellite in
// slot 2 has the identity of slot 0 with other uninterpreted bits.
constexpr uint16_t kWest278 = 0x1916;
constexpr uint16_t kEast278 = 0x1116;
constexpr uint16_t kWest278Again = 0x1D16;
constexpr uint16_t kEast192 = 0x10C0;
constexpr int kLastTransponder = 2999;
constexpr int kFreeTransponder = 5;
constexpr int kFirstRadio = 10000;
constexpr int kLastRadio = 14998;

inline void FillRowTestDatabase(CChannelDatabase& db)
{
    db.CreateEmptyLayout();
    PlaceSatellite(db, 0, kWest278, "Sat West");
    PlaceSatellite(db, 1, kEast278, "Sat East");
    PlaceSatellite(db, 2, kWest278Again, "Sat West Twin");
    PlaceSatellite(db, 254, kEast192, "Astra 1");
    PlaceTransponder(db, 0, kWest278 | 0x4000, 11362, false, 22000);
    PlaceTransponder(db, 1, kEast278, 12188, true, 27500);
    PlaceTransponder(db, kLastTransponder, kEast192, 10744, false, 22000);
    PlaceNetwork(db, 0, "First Provider Group");
    PlaceNetwork(db, 254, "Provider 255");
    PlaceNetwork(db, 255, "Never Named");

    // TV list. Slot 1 is empty although every other field is set.
    PlaceService(db, 0, 10, 1, 1, 0x01, "Alpha");
    PlaceService(db, 1, 0, 1, 1, 0x0F, "Empty Slot");
    PlaceService(db, 2, 12, 2, 255, 0x08, "beta");
    PlaceService(db, 3, 13, kLastTransponder + 1, 0, 0x10, "Gamma");
    PlaceService(db, 4, 14, 0, 1, 0x09, "delta");
    PlaceService(db, 5, 15, kLastTransponder + 2, 0, 0x00, "Beyond");
    PlaceService(db, 6, 16, kFreeTransponder + 1, 0, 0x00, "Free Transponder");
    // Radio list, up to its last slot.
    PlaceService(db, kFirstRadio, 20, 1, 1, 0x01, "Radio A");
    PlaceService(db, kFirstRadio + 1, 21, kLastTransponder + 1, 255, 0x08, "Radio B");
    PlaceService(db, kLastRadio, 22, 2, 0, 0x02, "Radio Last");
    db.ComputeDerivedValues();
}
