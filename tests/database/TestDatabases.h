// Small databases for the core tests, built in code.
#pragma once

#include "database/ChannelDatabase.h"
#include "database/RecordText.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// Writes into a slot the table already holds, as an empty layout gives; the transponder is stored
// as 0x4000 | (index + 1), so index 7 gives 0x4008, and the slot is returned for further changes.
inline CServiceData& MakeService(CChannelDatabase& db, int slot, uint16_t serviceId,
                                 int transponder, const std::string& name)
{
    CServiceData& s = db.services[slot];
    s.setServiceId(serviceId);
    s.setTransponderRef(static_cast<uint16_t>(0x4000 | (transponder + 1)));
    SetServiceName(s, name);
    return s;
}

// A file committed under tests/database/fixtures.
inline std::vector<uint8_t> Fixture(const std::string& name)
{
    // The folder comes from the QUELLORIN_FIXTURES macro; a file that cannot be opened throws, and
    // the whole file is read as raw bytes.
    std::ifstream in(std::string(QUELLORIN_FIXTURES) + "/" + name, std::ios::binary);
    if (!in)
        throw std::runtime_error("missing test fixture " + name);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}
