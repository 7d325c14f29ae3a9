// Undo and redo of edits by the deltas they leave.
#include "TestDatabases.h"

#include "database/DatabaseDelta.h"
#include "database/DatabaseFile.h"
#include "resources/BuiltinDatabase.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

namespace
{
// Loads the built-in database bytes; LoadDatabase's result is ignored.
void LoadBuiltin(CChannelDatabase& db)
{
    LoadDatabase(BuiltinDatabaseData(), BuiltinDatabaseSize(), db);
}

// What a window may hold: the record objects, in table order.
std::vector<const CServiceData*> ServiceObjects(const CChannelDatabase& db)
{
    // Record pointers in table order, so undo and redo are checked for reusing the same objects
    // and not only for equal bytes.
    return std::vector<const CServiceData*>(db.services.Order().begin(), db.services.Order().end());
}

// Each slot's list kind, checked beside the body bytes.
std::vector<int> ListKinds(const CChannelDatabase& db)
{
    std::vector<int> kinds;
    for (const CServiceData* s : db.services)
        kinds.push_back(s->listKind);
    return kinds;
}

struct Edit
{
    const char* name;
    std::function<void(CChannelDatabase&)> change;
};

// The edits cover services, transponders, satellites and the transponders' reserved block. Each
// one must change the built body.
const Edit kEdits[] = {
    {"rename a service", [](CChannelDatabase& db) { SetServiceName(db.services[3], "Renamed"); }},
    {"delete a TV and a radio service",
     [](CChannelDatabase& db) {
         db.services.DeleteService(db.services.GetAt(0));
         db.services.DeleteService(db.services.GetAt(10002));
         // The numbers are reassigned after the deletes; this is part of the edit that the delta
         // records.
         db.services.RenumberServices();
     }},
    {"add services", [](CChannelDatabase& db) {
         db.AddServiceToList(kTvList);
         db.AddServiceToList(kRadioList, db.services.GetAt(1));
     }},
    {"move a service", [](CChannelDatabase& db) { db.services.MoveRecord(db.services.GetAt(25), 2); }},
    {"remove unused transponders", [](CChannelDatabase& db) { db.RemoveUnusedTransponders(); }},
    {"delete a transponder", [](CChannelDatabase& db) { db.DeleteTransponder(db.transponders.GetAt(778)); }},
    {"rename a satellite", [](CChannelDatabase& db) { SetSatelliteName(db.satellites[0], "Elsewhere"); }},
    {"create a transponder", [](CChannelDatabase& db) { db.transponders.CreateTransponder(192, false, 1, true, 1); }},
    {"change the reserved block", [](CChannelDatabase& db) { db.transponders.reserved[7] = 1; }},
};
} // namespace

// For each edit, two rounds of undo and redo must give back the before and after body, objects and
// list kinds. This shows that a delta can be applied more than once.
TEST(DatabaseDelta, UndoAndRedoGiveBothStatesBackByteForByteWithTheSameObjects)
{
    for (const Edit& edit : kEdits)
    {
        SCOPED_TRACE(edit.name);
        CChannelDatabase db;
        LoadBuiltin(db);
        const std::vector<uint8_t> beforeBody = BuildBody(db);
        const auto beforeObjects = ServiceObjects(db);
        const auto beforeKinds = ListKinds(db);

        // The snapshot is taken before the edit. The delta is the difference between it and the
        // edited database.
        const CDatabaseSnapshot snapshot(db);
        edit.change(db);
        const CDatabaseDelta delta(snapshot, db);
        const std::vector<uint8_t> afterBody = BuildBody(db);
        const auto afterObjects = ServiceObjects(db);
        const auto afterKinds = ListKinds(db);
        // A delta that records nothing, or an edit that leaves the body unchanged, would make the
        // round trips prove nothing.
        ASSERT_FALSE(delta.IsEmpty());
        ASSERT_NE(beforeBody, afterBody);

        for (int round = 0; round < 2; ++round)
        {
            delta.Undo(db);
            EXPECT_EQ(BuildBody(db), beforeBody);
            EXPECT_EQ(ServiceObjects(db), beforeObjects);
            EXPECT_EQ(ListKinds(db), beforeKinds);
            delta.Redo(db);
            EXPECT_EQ(BuildBody(db), afterBody);
            EXPECT_EQ(ServiceObjects(db), afterObjects);
            EXPECT_EQ(ListKinds(db), afterKinds);
        }
    }
}

TEST(DatabaseDelta, AnEditThatChangesNothingLeavesAnEmptyDelta)
{
    CChannelDatabase db;
    LoadBuiltin(db);
    const CDatabaseSnapshot snapshot(db);
    db.services.RenumberServices(); // the numbers are already so after a load
    EXPECT_TRUE(CDatabaseDelta(snapshot, db).IsEmpty());
}

// Forty steps, each with five random moves, deletes, adds or renames. Every step gets its own
// snapshot and delta, and the body after each step is kept.
TEST(DatabaseDelta, ChainedRandomEditsUndoInReverseOrder)
{
    // Each step moves, deletes, adds and renames at random; undoing all of
    // them in reverse gives every intermediate state back.
    CChannelDatabase db;
    db.CreateEmptyLayout();
    // Fills the first 300 slots. The random indices below range over the first 320, so some
    // operations hit slots no MakeService filled.
    for (int i = 0; i < 300; ++i)
        MakeService(db, i, static_cast<uint16_t>(i + 1), i % 40, "S" + std::to_string(i));
    // The fixed seed makes every run perform the same edits.
    std::mt19937 random(7);
    std::vector<std::vector<uint8_t>> states{BuildBody(db)};
    std::vector<std::unique_ptr<CDatabaseDelta>> deltas;
    for (int step = 0; step < 40; ++step)
    {
        const CDatabaseSnapshot snapshot(db);
        for (int k = 0; k < 5; ++k)
        {
            const int a = static_cast<int>(random() % 320);
            switch (random() % 4)
            {
            case 0:
                db.services.MoveRecord(db.services.GetAt(a), static_cast<int>(random() % 320));
                break;
            case 1:
                db.services.DeleteService(db.services.GetAt(a));
                break;
            case 2:
                db.AddServiceToList(random() % 2 ? kTvList : kRadioList, db.services.GetAt(a));
                break;
            default:
                SetServiceName(db.services[a], "R" + std::to_string(random() % 1000));
                break;
            }
        }
        // The delta covers all five operations of this step.
        deltas.push_back(std::make_unique<CDatabaseDelta>(snapshot, db));
        states.push_back(BuildBody(db));
    }
    // Counts down from the last delta to 0 without wrapping the unsigned index. Undoing delta i
    // must give back the body saved before step i.
    for (size_t i = deltas.size(); i-- > 0;)
    {
        deltas[i]->Undo(db);
        ASSERT_EQ(BuildBody(db), states[i]) << "after undoing step " << i;
    }
    // Redoing in order from the first state must give every later saved body back.
    for (size_t i = 0; i < deltas.size(); ++i)
    {
        deltas[i]->Redo(db);
        ASSERT_EQ(BuildBody(db), states[i + 1]) << "after redoing step " << i;
    }
}
