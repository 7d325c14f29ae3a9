// The editor's paste placement (PasteEntries): the input is three bytes of
// request (list, favourites option, the selected slot) and a clipboard
// block, pasted into the built-in, an empty and a full database. Then: the
// tables keep their shapes, the used services grow by exactly the number
// pasted and keep their order, every slot holds its list's kind, the pasted
// channels stand together in clipboard order on transponders in use, and
// the body reads back equal.
#include "FuzzChecks.h"

#include "database/ClipboardBlock.h"
#include "database/ClipboardPaste.h"
#include "database/ChannelDatabase.h"
#include "database/RecordText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
struct CShape
{
    int satellites;
    int transponders;
    int networks;
    int services;
    int usedServices;
    int usedTransponders;

    explicit CShape(const CChannelDatabase& db)
        : satellites(db.satellites.GetCount()), transponders(db.transponders.GetCount()),
          networks(db.networks.GetCount()), services(db.services.GetCount()),
          usedServices(db.services.CountUsedServices(kTvList) +
                       db.services.CountUsedServices(kRadioList)),
          usedTransponders(static_cast<int>(
              std::count_if(db.transponders.begin(), db.transponders.end(),
                            [](const CTransponderData* t) { return t->IsUsed(); })))
    {
    }
};

void PasteInto(const CChannelDatabase& pristine, const CClipboardEntries& entries,
               const uint8_t* request)
{
    CChannelDatabase db;
    CopyDatabase(pristine, db);
    const CShape was(db);
    std::vector<const CServiceData*> used;
    for (const CServiceData* s : db.services)
    {
        if (s->IsUsed())
            used.push_back(s);
    }

    CPasteRequest r;
    r.listKind = (request[0] & 1) ? kTvList : kRadioList;
    r.clearFavourites = (request[0] & 2) != 0;
    const int selected = request[1] | (request[2] << 8);
    // 0xFFFF: no row selected; any other slot, used or not, of either list.
    if (selected != 0xFFFF)
        r.before = db.services.GetAt(selected % std::max(1, db.services.GetCount()));

    const CPasteOutcome outcome = PasteEntries(db, entries, r);
    const int pasted = static_cast<int>(outcome.pasted.size());

    const CShape is(db);
    FUZZ_CHECK(is.satellites == was.satellites && is.transponders == was.transponders &&
                   is.networks == was.networks && is.services == was.services,
               "a table changed its number of slots");
    FUZZ_CHECK(is.usedServices == was.usedServices + pasted,
               std::to_string(is.usedServices - was.usedServices) + " more used services for " +
                   std::to_string(pasted) + " pasted");
    FUZZ_CHECK(is.usedTransponders == was.usedTransponders + outcome.createdTransponders,
               "transponders made and transponders counted differ");
    FUZZ_CHECK(pasted + outcome.Skipped() + outcome.notReached == entries.services.GetCount(),
               "an entry went uncounted");
    CheckListsInPlace(db.services);
    // The channels that were there keep their order: a paste only puts new
    // ones between them.
    size_t kept = 0;
    for (const CServiceData* s : db.services)
    {
        if (kept < used.size() && s == used[kept])
        {
            FUZZ_CHECK(s->IsUsed(), "a used service was emptied");
            ++kept;
        }
    }
    FUZZ_CHECK(kept == used.size(), "a used service was lost or moved");

    int previous = -1;
    for (const CServiceData* s : outcome.pasted)
    {
        const int at = db.services.IndexOf(s);
        FUZZ_CHECK(at >= 0 && s->IsUsed(), "a pasted service is not in the table");
        FUZZ_CHECK(previous < 0 || at == previous + 1,
                   "the pasted services do not stand together in clipboard order");
        FUZZ_CHECK((s->listKind == kTvList) == (r.listKind == kTvList),
                   "a service was pasted into the other list");
        const CTransponderData* t = db.transponders.GetAt(s->TransponderIndex());
        FUZZ_CHECK(t && t->IsUsed(), "a pasted service is on no transponder in use");
        previous = at;
    }
    CheckBodyRoundTrip(db);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    CClipboardEntries entries;
    ReadClipboardBlock(data + 3, size - 3, entries);
    if (entries.services.IsEmpty())
        return 0;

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
        PasteInto(*pristine, entries, data);
    return 0;
}
