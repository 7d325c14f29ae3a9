// Any bytes as a channel database file: either refused as damaged, leaving
// the database untouched, or loaded with valid texts and stable through
// store, load and store.
#include "FuzzChecks.h"

#include "database/ArchiveError.h"
#include "database/ChannelDatabase.h"
#include "database/DatabaseFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CChannelDatabase db;
    db.header.formatWord = 0x5A5A5A5A;
    try
    {
        LoadDatabase(data, size, db);
    }
    catch (const CArchiveException& e)
    {
        FUZZ_CHECK(e.cause == CArchiveException::badSchema, e.what());
        FUZZ_CHECK(db.header.formatWord == 0x5A5A5A5A && db.satellites.IsEmpty() &&
                       db.transponders.IsEmpty() && db.networks.IsEmpty() &&
                       db.services.IsEmpty() && db.favouriteLists.IsEmpty(),
                   "a refused file changed the database");
        return 0;
    }
    FUZZ_CHECK(db.favouriteLists.GetCount() == 4, "favourite lists");
    CheckTextForms(db);
    CheckStoreLoadStore(db);
    return 0;
}
