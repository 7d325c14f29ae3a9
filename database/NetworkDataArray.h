// The network (programme provider) table: 256 slots, no header.
#pragma once

#include "database/NetworkData.h"
#include "database/RecordArray.h"

class CNetworkDataArray : public CRecordArray<CNetworkData>
{
public:
    static constexpr int kSlots = 256;
};
