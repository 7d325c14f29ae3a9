// The undo bookkeeping of an edit on the generated full database.
#include "bench/EditBenchmarks.h"

#include "bench/FullDatabase.h"
#include "bench/TimeCollector.h"
#include "database/ChannelDatabase.h"
#include "database/DatabaseDelta.h"
#include "database/RecordText.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace
{
// The most time, in milliseconds, that a step's bookkeeping may add to its edit before
// PrintEditTargets reports OVER instead of PASS.
constexpr double kStepTargetMs = 10.0;
// The ceiling for the megabytes HistoryMegabytes sums over its hundred deltas; at or above it the
// report reads OVER.
constexpr double kHistoryTargetMb = 64.0;

// PrintEditTargets looks the times up by these same strings, so each alone and step pair has to
// keep the names registered here.
const char* const kRenameAlone = "Edit/RenameOneChannel/alone";
const char* const kRenameStep = "Edit/RenameOneChannel/as a step";
const char* const kDeleteAlone = "Edit/Delete1000Channels/alone";
const char* const kDeleteStep = "Edit/Delete1000Channels/as a step";
const char* const kUndoDelete = "Edit/Delete1000Channels/undo+redo at the tables";
const char* const kFullCopy = "Edit/FullSnapshotCopy (naive step)";

// The rename by itself is the base that RenameStep is compared against; the counter gives every
// pass a different name, so each iteration is a real change.
void RenameAlone(benchmark::State& state)
{
    CChannelDatabase db;
    FillFullDatabase(db);
    int n = 0;
    for (auto _ : state)
        SetServiceName(db.services[5000], "Renamed " + std::to_string(n++));
}

void RenameStep(benchmark::State& state)
{
    CChannelDatabase db;
    FillFullDatabase(db);
    int n = 0;
    for (auto _ : state)
    {
        // The snapshot, the edit and the delta of the snapshot against the edited tables are all
        // timed, so this time minus RenameAlone's is what the step adds.
        const CDatabaseSnapshot before(db);
        SetServiceName(db.services[5000], "Renamed " + std::to_string(n++));
        benchmark::DoNotOptimize(CDatabaseDelta(before, db).IsEmpty());
    }
}

void DeleteAlone(benchmark::State& state)
{
    for (auto _ : state)
    {
        // Building and freeing the database are kept out of the timing; a fresh full database per
        // pass makes every pass delete the same 1,000 channels of the same tables.
        state.PauseTiming();
        auto db = std::make_unique<CChannelDatabase>();
        FillFullDatabase(*db);
        state.ResumeTiming();
        DeleteEveryTenthTvChannel(*db);
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
}

void DeleteStep(benchmark::State& state)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        auto db = std::make_unique<CChannelDatabase>();
        FillFullDatabase(*db);
        state.ResumeTiming();
        // Unlike DeleteAlone, the snapshot and the delta fall inside the timed span, so the
        // difference between the two is the step's bookkeeping.
        const CDatabaseSnapshot before(*db);
        DeleteEveryTenthTvChannel(*db);
        const CDatabaseDelta delta(before, *db);
        benchmark::DoNotOptimize(delta.IsEmpty());
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
}

void UndoDelete(benchmark::State& state)
{
    CChannelDatabase db;
    FillFullDatabase(db);
    // The delta is built once, before timing; each pass undoes and then redoes it, which leaves db
    // deleted again, so every pass starts from the same tables.
    const CDatabaseSnapshot before(db);
    DeleteEveryTenthTvChannel(db);
    const CDatabaseDelta delta(before, db);
    for (auto _ : state)
    {
        delta.Undo(db);
        delta.Redo(db);
    }
}

// The naive step: a whole copy of the state, as a snapshot kept per step would be.
void FullCopy(benchmark::State& state)
{
    CChannelDatabase db;
    FillFullDatabase(db);
    for (auto _ : state)
        benchmark::DoNotOptimize(CDatabaseSnapshot(db));
}

// What a hundred delete-1,000 steps hold, each deleting another 1,000
// channels of a full database.
double HistoryMegabytes()
{
    // Runs outside the benchmark loop and builds its own database, so each call costs a full fill
    // plus a hundred delete steps.
    CChannelDatabase full;
    FillFullDatabase(full);
    size_t bytes = 0;
    for (int step = 0; step < 100; ++step)
    {
        const CDatabaseSnapshot before(full);
        std::vector<const CServiceData*> doomed;
        // Step 3, for example, takes slots 3, 13, ..., 9993: exactly 1,000 of the first 10,000, so
        // each of the ten offsets removes a different tenth.
        for (int i = step % 10; i < 10000 && doomed.size() < 1000; i += 10)
            doomed.push_back(full.services.GetAt(i));
        // Pointers are gathered first and deleted afterwards, so the walk over indices never runs
        // on a table it is changing.
        for (const CServiceData* s : doomed)
            full.services.DeleteService(s);
        full.services.RenumberServices();
        const CDatabaseDelta delta(before, full);
        bytes += delta.MemoryUse();
        // Undo brings back the full database before the next step, so only the deltas' memory is
        // summed, not a shrinking table's.
        delta.Undo(full);
    }
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}
} // namespace

void RegisterEditBenchmarks()
{
    // Every benchmark reports milliseconds of wall-clock time.
    benchmark::RegisterBenchmark(kRenameAlone, RenameAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(kRenameStep, RenameStep)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(kDeleteAlone, DeleteAlone)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(kDeleteStep, DeleteStep)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(kUndoDelete, UndoDelete)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(kFullCopy, FullCopy)->Unit(benchmark::kMillisecond)->UseRealTime();
}

void PrintEditTargets(const CTimeCollector& times)
{
    std::printf("\nUndo bookkeeping on the full database (10,000 TV, 4,999 radio channels)\n");
    // Subtracts the alone time from the step time: 12.5 ms with the step and 4.0 ms alone give
    // 8.50 ms added, within the 10 ms target, so PASS; a time of zero or below for either name
    // prints "not measured".
    auto line = [&](const char* what, const char* step, const char* alone) {
        const double withStep = times.SecondsPerIteration(step);
        const double without = times.SecondsPerIteration(alone);
        if (withStep <= 0 || without <= 0)
        {
            std::printf("  %-44s not measured in this run\n", what);
            return;
        }
        const double added = (withStep - without) * 1e3;
        std::printf("  %-44s %8.2f ms added (%.2f -> %.2f ms)  (target <= %.0f ms)  %s\n", what, added,
                    without * 1e3, withStep * 1e3, kStepTargetMs, added <= kStepTargetMs ? "PASS" : "OVER");
    };
    line("bookkeeping of a one-channel rename", kRenameStep, kRenameAlone);
    line("bookkeeping of a 1,000-channel delete", kDeleteStep, kDeleteAlone);
    const double undo = times.SecondsPerIteration(kUndoDelete);
    if (undo > 0)
        std::printf("  %-44s %8.2f ms (undo and redo together, tables only)\n", "undo + redo of that delete",
                    undo * 1e3);
    const double copy = times.SecondsPerIteration(kFullCopy);
    if (copy > 0)
        std::printf("  %-44s %8.2f ms (a whole snapshot per step, the naive way)\n", "copying the whole state",
                    copy * 1e3);
    // The history figure is measured here, each time the report is printed, not as a registered
    // benchmark; the 240 MB in the line is fixed text.
    const double megabytes = HistoryMegabytes();
    std::printf("  %-44s %8.1f MB  (target < %.0f MB)  %s   raw snapshots of both states: about 240 MB\n",
                "100 delete-1,000 steps held", megabytes, kHistoryTargetMb,
                megabytes < kHistoryTargetMb ? "PASS" : "OVER");
}
