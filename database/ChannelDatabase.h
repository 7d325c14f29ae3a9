// One channel database in memory: the file header, the five tables and the
// operations that touch several tables at once. The GUI document derives
// from it; the command-line tool uses it directly.
#pragma once

#include "database/BodyParts.h"
#include "database/FavoritenInfoArray.h"
#include "database/HeaderData.h"
#include "database/NetworkDataArray.h"
#include "database/SatelliteDataArray.h"
#include "database/ServiceDataArray.h"
#include "database/TransponderDataArray.h"

#include <string>

// The figures the statistics dialog shows, in its order.
struct CStatisticsFigures
{
    std::string unknown = "unknown";
    int tvServices = 0;
    int radioServices = 0;
    int transponders = 0;
    int satellites = 0;
    // The receiver keeps no HD flag: the HD counts and the extra count stay 0.
    int hdServices = 0;
    int scrambledHd = 0;
    int extra = 0;
    int scrambledTv = 0;
    int scrambledRadio = 0;
};

class CChannelDatabase
{
public:
    CChannelDatabase() = default;
    CChannelDatabase(const CChannelDatabase&) = delete;
    CChannelDatabase& operator=(const CChannelDatabase&) = delete;
    virtual ~CChannelDatabase() = default;

    // Index of the service's satellite (through its transponder); 0 when it
    // has no valid transponder, -1 when no satellite is at that position.
    int SatelliteIndexOfService(const CServiceData& service) const;
    // Adds a service right after the used services of list `listKind`, as a
    // copy of `source` when given; null, with nothing changed, when the
    // table is not the receiver's 14,999 slots or the list has no empty slot.
    CServiceData* AddServiceToList(int listKind, const CServiceData* source = nullptr);
    void DeleteServicesOfTransponder(const CTransponderData* transponder);
    // Empties the transponder and its services, moves it to the end and
    // renumbers the services' transponder references.
    void DeleteTransponder(CTransponderData* transponder);
    void DeleteTranspondersOfSatellite(const CSatelliteData* satellite);
    // Deletes every transponder that no service slot refers to.
    void RemoveUnusedTransponders();
    CStatisticsFigures StatisticsFigures() const;
    // Satellite activity, channel numbers and satellite indices, as after a load.
    void ComputeDerivedValues();
    // Empties every table and fills it with the receiver's number of empty
    // slots: 255 satellites, 3,000 transponders, 256 networks, 10,000 TV and
    // 4,999 radio services, and the four favourite lists.
    void CreateEmptyLayout();

    CHeaderData header;
    CSatelliteDataArray satellites;
    CTransponderDataArray transponders;
    CNetworkDataArray networks;
    CServiceDataArray services;
    CFavoritenInfoArray favouriteLists;
    // The parts of the layout the loaded file held, written back as read.
    CBodyParts bodyParts;
};
