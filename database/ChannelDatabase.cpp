// The operations of a channel database that touch several tables at once.
#include "database/ChannelDatabase.h"

#include <memory>
#include <vector>

int CChannelDatabase::SatelliteIndexOfService(const CServiceData& service) const
{
    const CTransponderData* t = transponders.GetAt(service.TransponderIndex());
    if (!t)
        return 0;
    return satellites.FindSatelliteByPosition(t->positionTenths(), t->westFlag());
}

CServiceData* CChannelDatabase::AddServiceToList(int listKind, const CServiceData* source)
{
    if (services.GetCount() != CServiceDataArray::kSlots)
        return nullptr;
    const int kind = listKind != kRadioList ? kTvList : kRadioList;
    const int first = kind == kTvList ? 0 : CServiceDataArray::kTvSlots;
    const int last =
        (kind == kTvList ? CServiceDataArray::kTvSlots : CServiceDataArray::kSlots) - 1;
    // The list's last empty slot makes room (normally its very last slot);
    // a list without one takes nothing rather than drop a used service.
    int room = last;
    while (room >= first && services[room].IsUsed())
        --room;
    if (room < first)
        return nullptr;
    int used = 0;
    for (int i = first; i <= last; ++i)
        used += services[i].IsUsed() ? 1 : 0;
    // The room's own object takes the new record's bytes. The list the
    // record goes into is its list, as its place in the file will say; an
    // empty copy lands right after the used services too.
    CServiceData* record = services.GetAt(room);
    if (source)
        record->bytes = source->bytes;
    else
        MakeNewService(*record);
    record->listKind = kind;
    services.MoveRecord(record, first + used);
    services.RenumberServices();
    return record;
}

void CChannelDatabase::DeleteServicesOfTransponder(const CTransponderData* transponder)
{
    const int index = transponders.IndexOf(transponder);
    if (index < 0)
        return;
    for (int i = services.GetCount() - 1; i >= 0; --i)
    {
        if (services[i].TransponderIndex() == index)
            services.DeleteService(services.GetAt(i));
    }
}

void CChannelDatabase::DeleteTransponder(CTransponderData* transponder)
{
    DeleteServicesOfTransponder(transponder);
    const int index = transponders.IndexOf(transponder);
    if (index < 0)
        return;
    transponder->bytes.fill(0);
    transponders.MoveTransponderToEnd(transponder);
    for (CServiceData* s : services)
    {
        if (s->TransponderIndex() > index)
            s->setTransponderIndex(s->TransponderIndex() - 1);
    }
}

void CChannelDatabase::DeleteTranspondersOfSatellite(const CSatelliteData* satellite)
{
    for (int i = transponders.GetCount() - 1; i >= 0; --i)
    {
        CTransponderData& t = transponders[i];
        if (SamePosition(t.satPosition(), satellite->positionTenths(), satellite->westFlag()))
            DeleteTransponder(&t);
    }
}

void CChannelDatabase::RemoveUnusedTransponders()
{
    const int count = transponders.GetCount();
    std::vector<char> referenced(static_cast<size_t>(count), 0);
    for (const auto& s : services)
    {
        const int t = s->TransponderIndex();
        if (t >= 0 && t < count)
            referenced[static_cast<size_t>(t)] = 1;
    }

    // Deleting the unreferenced transponders one by one from the last down
    // leaves the referenced ones in their order, zeroed slots behind them,
    // and lowers every reference by the number of deleted slots below it
    // (references beyond the table included). Do that in one pass.
    std::vector<int> deletedBelow(static_cast<size_t>(count) + 1, 0);
    for (size_t i = 0; i < static_cast<size_t>(count); ++i)
        deletedBelow[i + 1] = deletedBelow[i] + (referenced[i] ? 0 : 1);
    if (deletedBelow[static_cast<size_t>(count)] == 0)
        return;
    transponders.RemoveUnreferenced(referenced);
    const int deleted = deletedBelow[static_cast<size_t>(count)];
    for (CServiceData* s : services)
    {
        const int t = s->TransponderIndex();
        if (t < 0)
            continue;
        s->setTransponderIndex(t - (t < count ? deletedBelow[static_cast<size_t>(t)] : deleted));
    }
}

CStatisticsFigures CChannelDatabase::StatisticsFigures() const
{
    CStatisticsFigures f;
    f.tvServices = services.CountUsedServices(kTvList);
    f.radioServices = services.CountUsedServices(kRadioList);
    for (const auto& t : transponders)
        f.transponders += t->IsUsed();
    for (const auto& s : satellites)
        f.satellites += s->IsUsed();
    const CServiceDataArray::ScrambledCounts scrambled = services.CountScrambled();
    f.scrambledTv = scrambled.tv;
    f.scrambledRadio = scrambled.radio;
    return f;
}

void CChannelDatabase::ComputeDerivedValues()
{
    satellites.ComputeSatelliteActivity(transponders, services);
    services.RenumberServices();
    satellites.IndexSatellites();
}

void CChannelDatabase::CreateEmptyLayout()
{
    const uint8_t zero[CServiceData::kSize] = {};
    satellites.RemoveAllRecords();
    transponders.RemoveAllRecords();
    networks.RemoveAllRecords();
    services.RemoveAllRecords();
    favouriteLists.RemoveAllRecords();
    for (int i = 0; i < CSatelliteDataArray::kSlots; ++i)
        satellites.Add(std::make_unique<CSatelliteData>(zero));
    for (int i = 0; i < CTransponderDataArray::kSlots; ++i)
        transponders.Add(std::make_unique<CTransponderData>(zero));
    for (int i = 0; i < CNetworkDataArray::kSlots; ++i)
        networks.Add(std::make_unique<CNetworkData>(zero, i));
    for (int i = 0; i < CServiceDataArray::kSlots; ++i)
        services.CreateServiceRecord(zero, i < CServiceDataArray::kTvSlots ? kTvList : kRadioList);
    favouriteLists.AddDefaultLists();
    satellites.IndexSatellites();
    bodyParts = CBodyParts::Full();
}
