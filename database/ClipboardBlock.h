// The byte block of copied channels that travels on the clipboard, even
// between two running editors: the services, then one satellite and one
// transponder per service, each table a little-endian count and the stored
// records. Plain C++ on the database core.
#pragma once

#include "database/SatelliteDataArray.h"
#include "database/ServiceDataArray.h"
#include "database/TransponderDataArray.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CChannelDatabase;

// The three tables of one copy, cut or paste. Entry i of the satellites and
// transponders belongs to service i.
struct CClipboardEntries
{
    CServiceDataArray services;
    CSatelliteDataArray satellites;
    CTransponderDataArray transponders;

    // Entry i is complete when each table has its record i.
    bool IsComplete(int i) const
    {
        return i >= 0 && i < services.GetCount() && i < satellites.GetCount() &&
               i < transponders.GetCount();
    }
};

// The block for `selected` (services of `db`, in this order): each service
// with its transponder and that transponder's satellite. A service without
// a transponder in use, or whose transponder has no satellite, gets an
// all-zero transponder and satellite entry, which a paste skips.
std::vector<uint8_t> WriteClipboardBlock(const CChannelDatabase& db,
                                         const std::vector<const CServiceData*>& selected);

// Reads a block that may come from anywhere: the counts and the data's real
// length decide together, so a damaged block gives the complete records that
// are there and nothing is read past its end or allocated from a count.
void ReadClipboardBlock(const uint8_t* data, size_t size, CClipboardEntries& entries);
