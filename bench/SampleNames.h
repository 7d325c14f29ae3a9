// Name material for the generated database: the kind of satellite, network
// and channel names a European receiver collects in a full scan, in several
// scripts and lengths.
#pragma once

#include <cstddef>

struct CNamePool
{
    const char* const* names;
    size_t count;
};

// UTF-8 satellite names, some longer than the 33 characters the field keeps.
CNamePool SatelliteNames();
// Programme provider names in Windows-1252, as the receiver stores them.
CNamePool NetworkNames();
// UTF-8 channel names.
CNamePool TvNames();
CNamePool RadioNames();
// What a channel name gets appended: " HD", regional windows, time shifts.
CNamePool ChannelSuffixes();
