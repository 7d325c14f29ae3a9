// A channel database with every slot of the receiver in use, made in code
// from a fixed seed, so the benchmarks measure the heaviest file the
// receiver can hold and every run measures the same one.
#pragma once

#include <cstdint>

class CChannelDatabase;

struct CFullDatabaseShape
{
    // The services refer to this many transponders, spread evenly over the
    // table; the rest carry no service. 3,000 lets every transponder be a
    // candidate, as in a receiver that has scanned everything.
    int referencedTransponders = 3000;
    uint64_t seed = 0x9750D15EA5EULL;
};

// Fills an empty database with 255 satellites, 3,000 transponders, 256
// networks and 14,999 services (10,000 TV, 4,999 radio), all of them used,
// then computes the derived values as a load would.
void FillFullDatabase(CChannelDatabase& db, const CFullDatabaseShape& shape = {});

// Deletes every tenth TV channel of the first 10,000 slots (1,000 of them)
// and renumbers, as a large delete in the list would.
void DeleteEveryTenthTvChannel(CChannelDatabase& db);
