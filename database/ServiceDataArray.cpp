// Service creation, deletion, ordinals and channel numbers.
#include "database/ServiceDataArray.h"

#include "database/RecordText.h"

#include <memory>

CServiceData* CServiceDataArray::CreateServiceRecord(const uint8_t* stored, int listKind)
{
    return Add(std::make_unique<CServiceData>(stored, listKind));
}

CServiceData* CServiceDataArray::CreateNewService(int listKind)
{
    const uint8_t zero[CServiceData::kSize] = {};
    CServiceData* s = CreateServiceRecord(zero, listKind);
    s->setServiceId(1);
    SetServiceName(*s, "New");
    s->setTransponderRef(static_cast<uint16_t>(s->transponderRef() | 0x4000));
    return s;
}

void CServiceDataArray::RemoveService(const CServiceData* record)
{
    RemoveAt(IndexOf(record));
}

int CServiceDataArray::DeleteService(const CServiceData* record)
{
    const int k = IndexOf(record);
    if (k < 0)
        return 0;
    const uint8_t zero[CServiceData::kSize] = {};
    CServiceData* empty = CreateServiceRecord(zero, record->listKind);
    // In the TV list the empty slot goes first to the radio list's start;
    // removing the record then makes it the TV list's last slot.
    if (k < kTvSlots)
        MoveRecord(empty, kTvSlots);
    RemoveAt(k);
    return 1;
}

int CServiceDataArray::ServiceOrdinal(const CServiceData* record, int listKind) const
{
    int ordinal = 0;
    for (const auto& s : records)
    {
        const bool counts = s->listKind == listKind && s->IsUsed();
        if (counts)
            ++ordinal;
        if (s.get() == record)
            return counts ? ordinal : kNoOrdinal;
    }
    return kNoOrdinal;
}

std::vector<int> CServiceDataArray::ServiceOrdinals() const
{
    int usedSoFar[2] = {0, 0};
    std::vector<int> ordinals;
    ordinals.reserve(records.size());
    for (const auto& s : records)
        ordinals.push_back(s->IsUsed() ? ++usedSoFar[s->listKind != kRadioList ? 1 : 0] : kNoOrdinal);
    return ordinals;
}

CServiceData* CServiceDataArray::NthUsedService(int listKind, int n) const
{
    int ordinal = 0;
    for (const auto& s : records)
    {
        if (s->listKind == listKind && s->IsUsed() && ++ordinal == n)
            return s.get();
    }
    return IsEmpty() ? nullptr : records.back().get();
}

int CServiceDataArray::CountUsedServices(int listKind) const
{
    int count = 0;
    for (const auto& s : records)
    {
        if (s->listKind == listKind && s->IsUsed())
            ++count;
    }
    return count;
}

CServiceDataArray::ScrambledCounts CServiceDataArray::CountScrambled() const
{
    ScrambledCounts counts;
    for (const auto& s : records)
    {
        if (!s->IsUsed() || !s->scrambled())
            continue;
        if (s->listKind == kTvList)
            ++counts.tv;
        else
            ++counts.radio;
    }
    return counts;
}

void CServiceDataArray::RenumberServices()
{
    uint32_t tv = 1;
    uint32_t radio = 1;
    for (const auto& s : records)
        s->setChannelNumber(s->listKind == kTvList ? tv++ : radio++);
}
