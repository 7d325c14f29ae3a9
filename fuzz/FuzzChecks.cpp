// What every fuzz target checks of the channel database core.
#include "FuzzChecks.h"

#include "database/ArchiveError.h"
#include "database/ChannelDatabase.h"
#include "database/DatabaseFile.h"
#include "database/RecordText.h"
#include "resources/BuiltinDatabase.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

void FuzzFailed(const char* file, int line, const char* condition, const std::string& what)
{
    std::fprintf(stderr, "%s:%d: check failed: %s (%s)\n", file, line, condition, what.c_str());
    std::abort();
}

bool IsValidUtf8(const std::string& text)
{
    size_t i = 0;
    while (i < text.size())
    {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        size_t extra;
        uint32_t cp;
        if (b < 0x80)
        {
            ++i;
            continue;
        }
        if (b >= 0xC2 && b <= 0xDF)
        {
            extra = 1;
            cp = b & 0x1Fu;
        }
        else if (b >= 0xE0 && b <= 0xEF)
        {
            extra = 2;
            cp = b & 0x0Fu;
        }
        else if (b >= 0xF0 && b <= 0xF4)
        {
            extra = 3;
            cp = b & 0x07u;
        }
        else
        {
            return false;
        }
        if (text.size() - i <= extra)
            return false;
        for (size_t k = 1; k <= extra; ++k)
        {
            const unsigned char c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (c & 0x3Fu);
        }
        const uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += 1 + extra;
    }
    return true;
}

namespace
{
void CheckText(const std::string& text, const char* form)
{
    FUZZ_CHECK(IsValidUtf8(text), form);
}

template <class Table> bool SameBytes(const Table& a, const Table& b)
{
    if (a.GetCount() != b.GetCount())
        return false;
    for (int i = 0; i < a.GetCount(); ++i)
    {
        if (a[i].bytes != b[i].bytes)
            return false;
    }
    return true;
}
} // namespace

void CheckTextForms(const CChannelDatabase& db)
{
    for (int i = 0; i < db.satellites.GetCount(); ++i)
    {
        const CSatelliteData& s = db.satellites[i];
        if (!s.IsUsed())
            continue;
        CheckText(PositionText(s), "PositionText");
        CheckText(PositionValueText(s.position()), "PositionValueText");
        CheckText(SatelliteName(s), "SatelliteName");
        CheckText(SatelliteLabel(s), "SatelliteLabel");
    }
    for (int i = 0; i < db.transponders.GetCount(); ++i)
    {
        const CTransponderData& t = db.transponders[i];
        if (!t.IsUsed())
            continue;
        CheckText(TransponderLabel(t), "TransponderLabel");
        CheckText(PositionText(t.satPosition()), "PositionText of a transponder");
    }
    for (int i = 0; i < db.networks.GetCount(); ++i)
        CheckText(NetworkName(db.networks[i]), "NetworkName");
    for (int i = 0; i < db.services.GetCount(); ++i)
    {
        const CServiceData& s = db.services[i];
        if (!s.IsUsed())
            continue;
        CheckText(ServiceName(s), "ServiceName");
        CheckText(ServiceIdText(s), "ServiceIdText");
        CheckText(ScrambledText(s), "ScrambledText");
        CheckText(MarkedText(s), "MarkedText");
        CheckText(ListKindName(s), "ListKindName");
    }
}

bool SameTables(const CChannelDatabase& a, const CChannelDatabase& b)
{
    if (!SameBytes(a.satellites, b.satellites) || !SameBytes(a.transponders, b.transponders) ||
        !SameBytes(a.networks, b.networks) || !SameBytes(a.services, b.services))
        return false;
    for (int i = 0; i < a.services.GetCount(); ++i)
    {
        if (a.services[i].listKind != b.services[i].listKind)
            return false;
    }
    const CBodyParts& pa = a.bodyParts;
    const CBodyParts& pb = b.bodyParts;
    return a.satellites.header == b.satellites.header &&
           a.transponders.header == b.transponders.header &&
           a.transponders.reserved == b.transponders.reserved &&
           a.services.header == b.services.header && a.header.formatWord == b.header.formatWord &&
           pa.satelliteHeader == pb.satelliteHeader &&
           pa.transponderHeader == pb.transponderHeader && pa.reservedBlock == pb.reservedBlock &&
           pa.serviceHeader == pb.serviceHeader;
}

void CheckStoreLoadStore(CChannelDatabase& db)
{
    std::vector<uint8_t> first;
    try
    {
        first = StoreDatabase(db);
    }
    catch (const CArchiveException& e)
    {
        FUZZ_CHECK(e.cause == CArchiveException::none, e.what());
        return;
    }
    CChannelDatabase again;
    try
    {
        LoadDatabase(first.data(), first.size(), again);
    }
    catch (const CArchiveException& e)
    {
        FUZZ_CHECK(false, std::string("a stored file does not load: ") + e.what());
    }
    // Equal tables, headers and parts make the second store's body the same.
    FUZZ_CHECK(SameTables(db, again), "the tables read back differ");
}

void CheckListsInPlace(const CServiceDataArray& services)
{
    for (int i = 0; i < services.GetCount(); ++i)
    {
        const int expected = i < CServiceDataArray::kTvSlots ? kTvList : kRadioList;
        FUZZ_CHECK(services[i].listKind == expected,
                   "slot " + std::to_string(i) + " holds a slot of the other list");
    }
}

void CopyDatabase(const CChannelDatabase& from, CChannelDatabase& to)
{
    to.satellites.RemoveAllRecords();
    to.transponders.RemoveAllRecords();
    to.networks.RemoveAllRecords();
    to.services.RemoveAllRecords();
    to.favouriteLists.RemoveAllRecords();
    for (int i = 0; i < from.satellites.GetCount(); ++i)
        to.satellites.Add(std::make_unique<CSatelliteData>(from.satellites[i].bytes.data()));
    for (int i = 0; i < from.transponders.GetCount(); ++i)
        to.transponders.Add(std::make_unique<CTransponderData>(from.transponders[i].bytes.data()));
    for (int i = 0; i < from.networks.GetCount(); ++i)
        to.networks.Add(std::make_unique<CNetworkData>(from.networks[i].bytes.data(), i));
    for (int i = 0; i < from.services.GetCount(); ++i)
        to.services.CreateServiceRecord(from.services[i].bytes.data(), from.services[i].listKind);
    to.favouriteLists.AddDefaultLists();
    to.header = from.header;
    to.satellites.header = from.satellites.header;
    to.transponders.header = from.transponders.header;
    to.transponders.reserved = from.transponders.reserved;
    to.services.header = from.services.header;
    to.bodyParts = from.bodyParts;
    to.satellites.IndexSatellites();
}

void LoadBuiltin(CChannelDatabase& db)
{
    LoadDatabase(BuiltinDatabaseData(), BuiltinDatabaseSize(), db);
}
