// The service table: 10,000 TV slots followed by the radio slots (4,999 in
// the receiver's own files), and the 12-byte table header.
#pragma once

#include "database/RecordArray.h"
#include "database/ServiceData.h"

#include <array>
#include <vector>

class CServiceDataArray : public CRecordArray<CServiceData>
{
public:
    static constexpr int kTvSlots = 10000;
    static constexpr int kRadioSlots = 4999;
    static constexpr int kRadioSlotsReadable = 5000;
    static constexpr int kSlots = kTvSlots + kRadioSlots;
    static constexpr size_t kHeaderSize = 12;
    static constexpr int kNoOrdinal = 0xFFFF;

    // Appends a record with these stored bytes.
    CServiceData* CreateServiceRecord(const uint8_t* stored, int listKind);
    // Appends a service named "New" with service id 1.
    CServiceData* CreateNewService(int listKind);
    // Closes the record's slot (the table gets one slot shorter).
    void RemoveService(const CServiceData* record);
    // Replaces the record by an empty slot at the end of its list; 1 when
    // it was in the table, else 0. The record's object is that empty slot.
    int DeleteService(const CServiceData* record);
    // DeleteService on each record in turn, in one pass over the table:
    // the empty slots end their lists in the order the records were last
    // named. Returns how many of the calls found their record.
    int DeleteServices(const std::vector<const CServiceData*>& records);
    // 1-based place among the used services of the list, or kNoOrdinal.
    int ServiceOrdinal(const CServiceData* record, int listKind) const;
    // ServiceOrdinal of every slot, in one pass over the table.
    std::vector<int> ServiceOrdinals() const;
    const CServiceData* NthUsedService(int listKind, int n) const;
    int CountUsedServices(int listKind) const;
    struct ScrambledCounts
    {
        int tv = 0;
        int radio = 0;
    };
    ScrambledCounts CountScrambled() const;
    // Channel numbers 1, 2, 3 ... per list over all slots, used or not.
    void RenumberServices();

    std::array<uint8_t, kHeaderSize> header{};
};

// Overwrites a service with the stored bytes of a new service: service id 1,
// the name "New", bit 14 of the transponder reference, all else zero.
void MakeNewService(CServiceData& service);
