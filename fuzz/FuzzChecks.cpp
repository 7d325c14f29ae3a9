// What every fuzz target checks of the channel database core.
#include "FuzzChecks.h"

#include "database/ArchiveError.h"
#include "database/ChannelDatabase.h"
#include "database/DatabaseFile.h"
#include "database/RecordText.h"
#include "resources/BuiltinDatabase.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

// Prints the file, line, failed expression and reason to stderr, then aborts so that libFuzzer
// records the input as a crash.
void FuzzFailed(const char* file, int line, const char* condition, const std::string& what)
{
    std::fprintf(stderr, "%s:%d: check failed: %s (%s)\n", file, line, condition, what.c_str());
    std::abort();
}

// Walks the text one sequence at a time, rebuilding each multi-byte code point and checking it. An
// empty string is valid.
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
        // 0xC0 and 0xC1 are left out because they could only begin overlong two-byte forms. Stray
        // continuation bytes 0x80 to 0xBF and leads from 0xF5 up fall to the else branch and fail.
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
        // The remaining bytes, lead included, must exceed `extra`. For example, a lone 0xE2 as the
        // last byte leaves 1, which is not above 2, so the text fails.
        if (text.size() - i <= extra)
            return false;
        for (size_t k = 1; k <= extra; ++k)
        {
            const unsigned char c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80)
                return false;
            // Each continuation byte adds six payload bits below those gathered so far.
            cp = (cp << 6) | (c & 0x3Fu);
        }
        // These are the smallest code points each length may carry. E0 80 80 gives 0, below 0x800,
        // so it is overlong. ED A0 80 gives 0xD800, a surrogate. F4 90 80 80 gives 0x110000,
        // beyond the limit.
        const uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        if (cp < least[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += 1 + extra;
    }
    return true;
}

namespace
{
// `form` names the text form in the failure message.
void CheckText(const std::string& text, const char* form)
{
    FUZZ_CHECK(IsValidUtf8(text), form);
}

// Compares only each record's stored bytes, slot by slot. Other members such as listKind are not
// looked at here.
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
    // Unused satellite, transponder and service slots are skipped. Every network slot is checked.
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

bool SameTables(const CChannelDatabase& a, const CChannelDatabase& b, bool channelNumbers)
{
    if (!SameBytes(a.satellites, b.satellites) || !SameBytes(a.transponders, b.transponders) ||
        !SameBytes(a.networks, b.networks) || a.services.GetCount() != b.services.GetCount())
        return false;
    // The channel number follows the name.
    const size_t compared =
        channelNumbers ? CServiceData::kSize : CServiceData::kNameOffset + CServiceData::kNameSize;
    for (int i = 0; i < a.services.GetCount(); ++i)
    {
        const CServiceData& sa = a.services[i];
        const CServiceData& sb = b.services[i];
        if (sa.listKind != sb.listKind ||
            !std::equal(sa.bytes.begin(), sa.bytes.begin() + compared, sb.bytes.begin()))
            return false;
    }
    const CBodyParts& pa = a.bodyParts;
    const CBodyParts& pb = b.bodyParts;
    // The parts of the file outside the records must match too: the table headers, the
    // transponders' reserved block, the format word and the body parts.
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
        // A store that throws passes only with the cause `none`, and the check then ends without a
        // load.
        first = StoreDatabase(db);
    }
    catch (const CArchiveException& e)
    {
        FUZZ_CHECK(e.cause == CArchiveException::none, e.what());
        return;
    }
    // The stored bytes load into a fresh database, so leftover records cannot hide a difference.
    CChannelDatabase again;
    try
    {
        LoadDatabase(first.data(), first.size(), again);
    }
    catch (const CArchiveException& e)
    {
        // Any exception while loading bytes that were just stored aborts the run.
        FUZZ_CHECK(false, std::string("a stored file does not load: ") + e.what());
    }
    // Equal tables, headers and parts make the second store's body the same.
    FUZZ_CHECK(SameTables(db, again), "the tables read back differ");
}

void CheckBodyRoundTrip(const CChannelDatabase& db)
{
    // The header is copied before LoadBody so that the format word, which SameTables compares,
    // matches. Channel numbers are left out of the comparison.
    const std::vector<uint8_t> body = BuildBody(db);
    CChannelDatabase again;
    again.header = db.header;
    LoadBody(body.data(), body.size(), again);
    FUZZ_CHECK(SameTables(db, again, false), "the tables read back from the body differ");
}

void CheckListsInPlace(const CServiceDataArray& services)
{
    for (int i = 0; i < services.GetCount(); ++i)
    {
        // Slots below kTvSlots must hold TV services and every later slot radio. For example, slot
        // kTvSlots itself must be radio.
        const int expected = i < CServiceDataArray::kTvSlots ? kTvList : kRadioList;
        FUZZ_CHECK(services[i].listKind == expected,
                   "slot " + std::to_string(i) + " holds a slot of the other list");
    }
}

void CopyDatabase(const CChannelDatabase& from, CChannelDatabase& to)
{
    // Every table of `to` is emptied first, so a database that already holds records can be
    // reused.
    to.satellites.RemoveAllRecords();
    to.transponders.RemoveAllRecords();
    to.networks.RemoveAllRecords();
    to.services.RemoveAllRecords();
    to.favouriteLists.RemoveAllRecords();
    // In blocks, as a load makes them: a copy per input must stay cheap.
    to.satellites.AddBlock(static_cast<size_t>(from.satellites.GetCount()),
                           [&](size_t i) { return from.satellites[static_cast<int>(i)]; });
    to.transponders.AddBlock(static_cast<size_t>(from.transponders.GetCount()),
                             [&](size_t i) { return from.transponders[static_cast<int>(i)]; });
    to.networks.AddBlock(static_cast<size_t>(from.networks.GetCount()),
                         [&](size_t i) { return from.networks[static_cast<int>(i)]; });
    to.services.AddBlock(static_cast<size_t>(from.services.GetCount()),
                         [&](size_t i) { return from.services[static_cast<int>(i)]; });
    // Favourite lists are not copied; `to` gets the default lists instead.
    to.favouriteLists.AddDefaultLists();
    to.header = from.header;
    to.satellites.header = from.satellites.header;
    to.transponders.header = from.transponders.header;
    to.transponders.reserved = from.transponders.reserved;
    to.services.header = from.services.header;
    to.bodyParts = from.bodyParts;
    // IndexSatellites runs last, after the satellite records and their header are in place.
    to.satellites.IndexSatellites();
}

void LoadBuiltin(CChannelDatabase& db)
{
    // Each call reads the built-in bytes again, so every caller gets its own fresh tables.
    LoadDatabase(BuiltinDatabaseData(), BuiltinDatabaseSize(), db);
}

void MakeFull(CChannelDatabase& db)
{
    LoadBuiltin(db);
    for (int i = 0; i < db.services.GetCount(); ++i)
    {
        CServiceData& s = db.services[i];
        // Only empty slots are filled; used services keep their data. Service ids cycle through 1
        // to 60000, so they stay within uint16_t and are never 0. For example, slot 59999 gets
        // 60000 and slot 60000 gets 1.
        if (!s.IsUsed())
        {
            s.setServiceId(static_cast<uint16_t>(1 + i % 60000));
            SetServiceName(s, "Full " + std::to_string(i));
        }
    }
}
