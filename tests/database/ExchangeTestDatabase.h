// A small database for the channel list exchange tests: two satellites,
// three transponders (one without stream ids), four TV channels and one
// radio channel.
#pragma once

#include "TestDatabases.h"

#include "database/ChannelImport.h"
#include "database/ListText.h"

#include <string>
#include <vector>

inline void MakeExchangeDatabase(CChannelDatabase& db)
{
    db.CreateEmptyLayout();
    db.satellites[0].setPosition(0x10C0);
    SetSatelliteName(db.satellites[0], "Astra 1");
    db.satellites[1].setPosition(0x1082);
    SetSatelliteName(db.satellites[1], "Hotbird");
    const struct
    {
        uint16_t position, frequency, rate;
        bool vertical;
        uint16_t onid, tsid;
    } tps[] = {{0x10C0, 11362, 22000, false, 1, 1011},
               {0x10C0, 11494, 22000, false, 1, 1019},
               {0x1082, 10971, 29700, true, 0, 0}};
    for (int i = 0; i < 3; ++i)
    {
        CTransponderData& t = db.transponders[i];
        t.setSatPosition(tps[i].position);
        t.setFrequency(tps[i].frequency);
        t.setSymbolRate(tps[i].rate);
        t.setVertical(tps[i].vertical);
        t.setOriginNetworkId(tps[i].onid);
        t.setTransportStreamId(tps[i].tsid);
    }
    MakeService(db, 0, 100, 1, "Das Erste");
    MakeService(db, 1, 200, 0, "ZDF").setFavourites(0x01);
    MakeService(db, 2, 300, 0, "3sat");
    MakeService(db, 3, 400, 2, "RAI 1");
    MakeService(db, 10000, 500, 1, "Bayern 1");
    db.ComputeDerivedValues();
}

inline std::vector<CListRow> RowsOf(const std::string& text)
{
    return ReadChannelList(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// The names of the used channels of a list, in table order.
inline std::vector<std::string> ListNames(const CChannelDatabase& db, int listKind)
{
    std::vector<std::string> names;
    for (const CServiceData* s : db.services)
    {
        if (s->listKind == listKind && s->IsUsed())
            names.push_back(ServiceNameBytes(*s));
    }
    return names;
}
