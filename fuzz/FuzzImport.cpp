// The channel list importer: the input is a CSV or TSV file. It is refused
// with an error naming a line of the file, or read and planned onto the
// built-in database; applying the plan keeps every list in its slots, every
// record object and every used channel, and an export of the result reads
// back as a plan that changes nothing.
#include "FuzzChecks.h"

#include "database/ChannelDatabase.h"
#include "database/ChannelExport.h"
#include "database/ChannelImport.h"
#include "database/ChannelMatch.h"
#include "database/DatabaseFile.h"

#include <algorithm>

namespace
{
std::vector<const CServiceData*> SortedObjects(const CServiceDataArray& services)
{
    std::vector<const CServiceData*> objects(services.Order().begin(), services.Order().end());
    std::sort(objects.begin(), objects.end());
    return objects;
}

CChannelPlan PlanText(const CChannelDatabase& db, const std::string& text)
{
    return PlanChannelList(
        db, ReadChannelList(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CChannelDatabase db;
    LoadBuiltin(db);
    // Every input starts from the same tables.
    static const std::vector<uint8_t> before = BuildBody(db);
    const int lines = 1 + static_cast<int>(std::count(data, data + size, '\n'));
    CChannelPlan plan;
    try
    {
        plan = PlanChannelList(db, ReadChannelList(data, size));
    }
    catch (const CChannelListError& e)
    {
        FUZZ_CHECK(e.line >= 1 && e.line <= lines, e.what());
        FUZZ_CHECK(BuildBody(db) == before, "a refused file changed the database");
        return 0;
    }
    FUZZ_CHECK(plan.Matched() + static_cast<int>(plan.unmatched.size()) == plan.rows,
               "rows lost in the plan");

    const auto objects = SortedObjects(db.services);
    const int tv = db.services.CountUsedServices(kTvList);
    const int radio = db.services.CountUsedServices(kRadioList);
    ApplyChannelPlan(db, plan);
    if (plan.IsEmpty())
        FUZZ_CHECK(BuildBody(db) == before, "a plan that changes nothing changed the database");
    FUZZ_CHECK(SortedObjects(db.services) == objects, "the service table lost or gained a record");
    FUZZ_CHECK(db.services.CountUsedServices(kTvList) == tv &&
                   db.services.CountUsedServices(kRadioList) == radio,
               "used channels lost");
    CheckListsInPlace(db.services);
    CheckTextForms(db);

    for (const ChannelListFormat format : {ChannelListFormat::csv, ChannelListFormat::tsv})
        FUZZ_CHECK(PlanText(db, ExportChannelList(db, ExportLists::both, format)).IsEmpty(),
                   "the export of the result does not read back unchanged");
    return 0;
}
