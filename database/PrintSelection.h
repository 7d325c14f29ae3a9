// Which services a channel printout prints: the kind of the tree's selected
// node, restricted to the list kind the document window shows. Plain C++ on
// the database core, so the page layout and its tests need no toolkit.
#pragma once

#include "database/ServiceData.h"

#include <string>

class CChannelDatabase;
class CFavoritenInfo;
class CNetworkData;
class CSatelliteData;
class CTransponderData;

enum class PrintKind
{
    All,
    FavouriteList,
    Network,
    Satellite,
    Transponder,
};

// What the tree's selection offers. More than one record may be given; the
// printout takes the first of transponder, satellite, network and favourite
// list, and all services of the list kind when none is given.
struct CPrintSelection
{
    const CTransponderData* transponder = nullptr;
    const CSatelliteData* satellite = nullptr;
    const CNetworkData* network = nullptr;
    const CFavoritenInfo* favouriteList = nullptr;
    // 1 television, 0 radio: the document window's switch.
    int listKind = kTvList;

    PrintKind Kind() const;
};

// The words of the language library the printout's heading is made of.
struct CPrintTitleWords
{
    std::string favouriteList; // 151
    std::string satellite;     // 152
    std::string provider;      // 153
    std::string transponder;   // 154
};

// Decides service by service whether the printout prints it, with the
// selected record looked up in its table once.
class CPrintFilter
{
  public:
    CPrintFilter(const CChannelDatabase& db, const CPrintSelection& selection);

    PrintKind Kind() const { return kind; }
    int ListKind() const { return selection.listKind; }
    // A used service of the list kind that belongs to the selected record.
    // A record no longer in its table prints nothing.
    bool Prints(const CServiceData& service) const;
    // "word: label" of the selected record; empty for all services.
    std::string Title(const CPrintTitleWords& words) const;

  private:
    const CChannelDatabase& db;
    CPrintSelection selection;
    PrintKind kind;
    // The record's table index (the favourite list's position), -1 when it
    // is not in its table.
    int index = -1;
    int tenths = 0;
    bool west = false;
};

// A row prints the service's name; a service without one is left out of
// the pages altogether.
bool HasPrintableName(const CServiceData& service);
