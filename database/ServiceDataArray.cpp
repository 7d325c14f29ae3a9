// Service creation, deletion, ordinals and channel numbers.
#include "database/ServiceDataArray.h"

#include "database/RecordText.h"

#include <algorithm>
#include <memory>

CServiceData* CServiceDataArray::CreateServiceRecord(const uint8_t* stored, int listKind)
{
    return Add(std::make_unique<CServiceData>(stored, listKind));
}

void MakeNewService(CServiceData& s)
{
    s.bytes.fill(0);
    s.setServiceId(1);
    SetServiceName(s, "New");
    s.setTransponderRef(0x4000);
}

CServiceData* CServiceDataArray::CreateNewService(int listKind)
{
    const uint8_t zero[CServiceData::kSize] = {};
    CServiceData* s = CreateServiceRecord(zero, listKind);
    MakeNewService(*s);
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
    // The record's own object becomes the empty slot that takes its place
    // at the end of its list: the TV list's last slot (the first slot after
    // it shifted down), or the table's last slot in the radio list.
    CServiceData& emptied = (*this)[k];
    emptied.bytes.fill(0);
    MoveRecord(&emptied, k < kTvSlots ? std::min(kTvSlots, GetCount()) - 1 : GetCount() - 1);
    return 1;
}

int CServiceDataArray::DeleteServices(const std::vector<const CServiceData*>& records)
{
    // Where each record stands, by its object number; -1 for none.
    const int count = GetCount();
    std::vector<int> at(ObjectCount(), -1);
    for (int i = 0; i < count; ++i)
        at[ObjectNumber(order[static_cast<size_t>(i)])] = i;

    // One call after another leaves each record where its last call put it:
    // the records taken by their last naming, then in the order named.
    int found = 0;
    std::vector<char> taken(at.size(), 0);
    std::vector<CServiceData*> emptied;
    for (auto r = records.rbegin(); r != records.rend(); ++r)
    {
        CServiceData* record = Writable(*r);
        if (!record)
            continue;
        const uint32_t number = ObjectNumber(record);
        if (at[number] < 0)
            continue;
        ++found;
        if (!taken[number])
        {
            taken[number] = 1;
            emptied.push_back(record);
        }
    }
    if (emptied.empty())
        return found;
    std::reverse(emptied.begin(), emptied.end());

    // Each list: the records kept, in their order, then its emptied slots.
    const int tvEnd = std::min(kTvSlots, count);
    std::vector<CServiceData*> result;
    result.reserve(order.size());
    auto list = [&](int from, int to)
    {
        for (int i = from; i < to; ++i)
        {
            CServiceData* record = order[static_cast<size_t>(i)];
            if (!taken[ObjectNumber(record)])
                result.push_back(record);
        }
        for (CServiceData* record : emptied)
        {
            const int was = at[ObjectNumber(record)];
            if (was >= from && was < to)
            {
                record->bytes.fill(0);
                result.push_back(record);
            }
        }
    };
    list(0, tvEnd);
    list(tvEnd, count);
    order = std::move(result);
    return found;
}

int CServiceDataArray::ServiceOrdinal(const CServiceData* record, int listKind) const
{
    int ordinal = 0;
    for (const CServiceData* s : order)
    {
        const bool counts = s->listKind == listKind && s->IsUsed();
        if (counts)
            ++ordinal;
        if (s == record)
            return counts ? ordinal : kNoOrdinal;
    }
    return kNoOrdinal;
}

std::vector<int> CServiceDataArray::ServiceOrdinals() const
{
    int usedSoFar[2] = {0, 0};
    std::vector<int> ordinals;
    ordinals.reserve(order.size());
    for (const CServiceData* s : order)
        ordinals.push_back(s->IsUsed() ? ++usedSoFar[s->listKind != kRadioList ? 1 : 0] : kNoOrdinal);
    return ordinals;
}

const CServiceData* CServiceDataArray::NthUsedService(int listKind, int n) const
{
    int ordinal = 0;
    for (const CServiceData* s : order)
    {
        if (s->listKind == listKind && s->IsUsed() && ++ordinal == n)
            return s;
    }
    return IsEmpty() ? nullptr : order.back();
}

int CServiceDataArray::CountUsedServices(int listKind) const
{
    int count = 0;
    for (const CServiceData* s : order)
    {
        if (s->listKind == listKind && s->IsUsed())
            ++count;
    }
    return count;
}

CServiceDataArray::ScrambledCounts CServiceDataArray::CountScrambled() const
{
    ScrambledCounts counts;
    for (const CServiceData* s : order)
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
    for (CServiceData* s : order)
        s->setChannelNumber(s->listKind == kTvList ? tv++ : radio++);
}
