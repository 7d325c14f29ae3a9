// The counted record streams of the clipboard and paste: the input is a
// clipboard block. What was read writes back equal; pasted into the
// built-in, an empty and a full database, no list ever holds a slot of the
// other kind and no used service is lost.
#include "FuzzChecks.h"

#include "database/ByteReader.h"
#include "database/ChannelDatabase.h"
#include "database/CountedStreams.h"
#include "database/RecordText.h"

#include <algorithm>
#include <string>

namespace
{
struct CClipboard
{
    CServiceDataArray services;
    CSatelliteDataArray satellites;
    CTransponderDataArray transponders;
};

void Read(const uint8_t* data, size_t size, CClipboard& clip)
{
    CByteReader in(data, size);
    ReadServicesCounted(in, clip.services);
    ReadSatellitesCounted(in, clip.satellites);
    ReadTranspondersCounted(in, clip.transponders);
}

template <class Table> auto Pointers(const Table& table)
{
    std::vector<const std::remove_reference_t<decltype(table[0])>*> out;
    for (int i = 0; i < table.GetCount(); ++i)
        out.push_back(&table[i]);
    return out;
}

std::vector<uint8_t> Write(const CClipboard& clip)
{
    std::vector<uint8_t> out;
    WriteServicesCounted(out, Pointers(clip.services));
    WriteSatellitesCounted(out, Pointers(clip.satellites));
    WriteTranspondersCounted(out, Pointers(clip.transponders));
    return out;
}

template <class Table> bool SameRecords(const Table& a, const Table& b)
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

int UsedServices(const CChannelDatabase& db)
{
    return db.services.CountUsedServices(kTvList) + db.services.CountUsedServices(kRadioList);
}

// The paste of the channel list, on the tables alone: from the last entry
// to the first, find the satellite and the transponder (creating it when
// missing), point the copy at it and add it to its list.
void Paste(CChannelDatabase& db, const CClipboard& clip, int listKind)
{
    if (clip.services.IsEmpty() || clip.satellites.IsEmpty() || clip.transponders.IsEmpty())
        return;
    std::vector<const CServiceData*> used;
    for (int i = 0; i < db.services.GetCount(); ++i)
    {
        if (db.services[i].IsUsed())
            used.push_back(&db.services[i]);
    }
    const int slots = db.services.GetCount();
    const int transponderSlots = db.transponders.GetCount();
    int expectedUsed = static_cast<int>(used.size());

    for (int i = clip.services.GetCount() - 1; i >= 0; --i)
    {
        CServiceData c = clip.services[i];
        if (c.listKind != listKind)
            break;
        const CSatelliteData* s = clip.satellites.GetAt(i);
        const CTransponderData* t = clip.transponders.GetAt(i);
        if (!s || !t)
            continue;
        if (db.satellites.FindSatelliteForPaste(SatelliteName(*s), s->positionTenths(),
                                                s->westFlag()) < 0)
            continue;
        int target = db.transponders.FindTransponder(
            s->positionTenths(), s->westFlag(), t->frequency(), t->vertical(), t->symbolRate());
        if (target < 0)
        {
            const CTransponderData* created = db.transponders.CreateTransponder(
                s->positionTenths(), s->westFlag(), t->frequency(), t->vertical(), t->symbolRate());
            if (!created)
                continue;
            target = db.transponders.IndexOf(created);
        }
        c.setTransponderIndex(target);
        const CServiceData* added = db.AddServiceToList(c.listKind, &c);
        if (added)
        {
            expectedUsed += c.IsUsed() ? 1 : 0;
            FUZZ_CHECK(added->listKind == c.listKind, "the copy changed its list");
            FUZZ_CHECK(std::equal(added->bytes.begin(), added->bytes.begin() + 72, c.bytes.begin()),
                       "the copy changed its bytes");
        }
        FUZZ_CHECK(db.services.GetCount() == slots, "service slots");
        FUZZ_CHECK(db.transponders.GetCount() == transponderSlots, "transponder slots");
    }
    // Over the whole table once, after the last entry: a slot in the wrong
    // list or a lost service stays so.
    FUZZ_CHECK(UsedServices(db) == expectedUsed, "a used service was lost");
    CheckListsInPlace(db.services);

    std::vector<const CServiceData*> present;
    for (int i = 0; i < db.services.GetCount(); ++i)
        present.push_back(&db.services[i]);
    std::sort(present.begin(), present.end());
    for (const CServiceData* s : used)
        FUZZ_CHECK(std::binary_search(present.begin(), present.end(), s) && s->IsUsed(),
                   "a used service was lost");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CClipboard clip;
    Read(data, size, clip);
    const std::vector<uint8_t> written = Write(clip);
    CClipboard again;
    Read(written.data(), written.size(), again);
    FUZZ_CHECK(SameRecords(clip.services, again.services) &&
                   SameRecords(clip.satellites, again.satellites) &&
                   SameRecords(clip.transponders, again.transponders),
               "what was read does not write back equal");
    for (int i = 0; i < clip.services.GetCount(); ++i)
        FUZZ_CHECK(clip.services[i].listKind == again.services[i].listKind, "list kind");
    FUZZ_CHECK(Write(again) == written, "a second write differs");

    // The list shown while pasting: that of the first entry pasted.
    if (clip.services.IsEmpty())
        return 0;
    const int listKind = clip.services[clip.services.GetCount() - 1].listKind;

    static CChannelDatabase builtin, empty, full;
    static const bool ready = []
    {
        LoadBuiltin(builtin);
        empty.CreateEmptyLayout();
        MakeFull(full);
        return true;
    }();
    (void)ready;
    for (const CChannelDatabase* pristine : {&builtin, &empty, &full})
    {
        CChannelDatabase db;
        CopyDatabase(*pristine, db);
        Paste(db, clip, listKind);
    }
    return 0;
}
