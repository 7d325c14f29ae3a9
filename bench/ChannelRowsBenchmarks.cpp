// The channel list's row model on the full database.
#include "bench/ChannelRowsBenchmarks.h"

#include "bench/FullDatabase.h"
#include "bench/TimeCollector.h"
#include "database/ChannelCells.h"
#include "database/ChannelRows.h"
#include "database/ChannelDatabase.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>

namespace
{
// A list must show any content within this time after a click in the tree.
constexpr double kBuildTargetMs = 20.0;

// One database shared by the setup and every benchmark here; RegisterChannelRowsBenchmarks fills
// it once before anything reads it.
CChannelDatabase& FullDatabase()
{
    static CChannelDatabase db;
    return db;
}

// One list content to build: its label in the benchmark name, its filter, and the value
// SetFavouritesNumbering gets (the cases pass 1 or 0).
struct CBuildCase
{
    std::string label;
    CRowFilter filter;
    int favouritesNumbering;
};

// The record of a kind that most TV services name: the heaviest list of
// that content.
template <class KeyOf> int Busiest(KeyOf keyOf)
{
    // std::map keeps its keys ordered and max_element returns the first largest count, so on a tie
    // the lowest key wins.
    std::map<int, int> counts;
    const CServiceDataArray& services = FullDatabase().services;
    for (int i = 0; i < services.GetCount(); ++i)
    {
        const CServiceData* s = services.GetAt(i);
        // Only used TV services count; radio services and unused slots do not.
        if (s->IsUsed() && s->listKind == kTvList)
            ++counts[keyOf(*s)];
    }
    // Needs at least one used TV service, since an empty map leaves no element to return.
    return std::max_element(counts.begin(), counts.end(),
                            [](const auto& a, const auto& b) { return a.second < b.second; })
        ->first;
}

std::vector<CBuildCase> BuildCases()
{
    const CChannelDatabase& db = FullDatabase();
    const int transponder = Busiest([](const CServiceData& s) { return s.TransponderIndex(); });
    // The key is networkRef() minus one, so a reference of 3 counts under 2, the value then passed
    // to CRowFilter::Network.
    const int network = Busiest([](const CServiceData& s) { return s.networkRef() - 1; });
    const int satellite = Busiest(
        [&db](const CServiceData& s)
        {
            // A service whose transponder slot GetAt does not give counts under -1; otherwise its
            // satellite is found by the transponder's position and west flag.
            const CTransponderData* t = db.transponders.GetAt(s.TransponderIndex());
            return t ? db.satellites.FindSatelliteByPosition(t->positionTenths(), t->westFlag())
                     : -1;
        });
    // The two favourites cases build the same list 0 and differ only in the numbering value.
    return {
        {"all TV", CRowFilter::AllServices(kTvList), 1},
        {"all radio", CRowFilter::AllServices(kRadioList), 1},
        {"satellite", CRowFilter::Satellite(satellite, kTvList), 1},
        {"transponder", CRowFilter::Transponder(transponder, kTvList), 1},
        {"network", CRowFilter::Network(network, kTvList), 1},
        {"favourites 1..n", CRowFilter::FavouriteList(0, kTvList), 1},
        {"favourites by position", CRowFilter::FavouriteList(0, kTvList), 0},
    };
}

// The case is taken by value, so each registered benchmark keeps its own copy of it.
void BuildBenchmark(benchmark::State& state, CBuildCase c)
{
    CChannelRows rows(FullDatabase());
    rows.SetFavouritesNumbering(c.favouritesNumbering);
    // Each iteration rebuilds on the same rows object, so the time is that of Build alone.
    for (auto _ : state)
    {
        rows.Build(c.filter);
        benchmark::DoNotOptimize(rows.Rows().data());
    }
    // The row count of the last build is reported as a counter beside the time.
    state.counters["rows"] = rows.Count();
}

// The list and icon presentations take every row's cell in one pass.
void ListCellsBenchmark(benchmark::State& state)
{
    CChannelRows rows(FullDatabase());
    rows.Build(CRowFilter::AllServices(kTvList));
    for (auto _ : state)
    {
        for (int r = 0; r < rows.Count(); ++r)
            benchmark::DoNotOptimize(rows.ListCell(r));
    }
}

void SortBenchmark(benchmark::State& state, int column)
{
    CChannelRows rows(FullDatabase());
    for (auto _ : state)
    {
        // The rebuild is kept out of the timing so each iteration sorts the same unsorted list and
        // only Sort is measured.
        state.PauseTiming();
        rows.Build(CRowFilter::AllServices(kTvList));
        state.ResumeTiming();
        rows.Sort(column, true, false);
        benchmark::DoNotOptimize(rows.Rows().data());
    }
}

// Every other row of the 10,000, as deleting a large selection does.
void RemoveRowsBenchmark(benchmark::State& state)
{
    CChannelRows rows(FullDatabase());
    std::vector<int> everyOther;
    // Indices 0, 2, 4 and on, half the TV slots: 5,000 rows as the benchmark name counts them.
    for (int r = 0; r < CServiceDataArray::kTvSlots; r += 2)
        everyOther.push_back(r);
    for (auto _ : state)
    {
        state.PauseTiming();
        // RemoveRows shrinks the list, so every iteration starts from a fresh, untimed build.
        rows.Build(CRowFilter::AllServices(kTvList));
        state.ResumeTiming();
        rows.RemoveRows(everyOther);
    }
}

// Every tenth row of the 10,000 dragged to the middle.
void MoveRowsBenchmark(benchmark::State& state)
{
    CChannelRows rows(FullDatabase());
    std::vector<int> dragged;
    // Indices 0, 10, 20 and on: every tenth TV slot, 1,000 rows as the name counts them.
    for (int r = 0; r < CServiceDataArray::kTvSlots; r += 10)
        dragged.push_back(r);
    for (auto _ : state)
    {
        state.PauseTiming();
        rows.Build(CRowFilter::AllServices(kTvList));
        state.ResumeTiming();
        // The rows are moved to position 5001, the middle; the returned value is kept from being
        // optimised away.
        benchmark::DoNotOptimize(rows.MoveRows(dragged, 5001));
    }
}
} // namespace

CRowsBenchSetup RegisterChannelRowsBenchmarks()
{
    // The database must be filled before BuildCases runs, since Busiest reads it to pick the
    // satellite, transponder and network.
    FillFullDatabase(FullDatabase());
    CRowsBenchSetup setup;
    for (const CBuildCase& c : BuildCases())
    {
        const std::string name = BenchName::kRowsBuild + "/" + c.label;
        benchmark::RegisterBenchmark(name.c_str(), BuildBenchmark, c)
            ->Unit(benchmark::kMillisecond);
        // Each case is built once here, untimed, to record its row count for
        // PrintChannelRowsTargets.
        CChannelRows rows(FullDatabase());
        rows.SetFavouritesNumbering(c.favouritesNumbering);
        rows.Build(c.filter);
        // Both vectors grow together, so index i of the names matches index i of the row counts.
        setup.buildNames.push_back(name);
        setup.buildRows.push_back(rows.Count());
    }
    benchmark::RegisterBenchmark("ChannelRows::ListCell/all TV", ListCellsBenchmark)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ChannelRows::Sort/all TV by name", SortBenchmark,
                                 ChannelColumn::Name)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ChannelRows::Sort/all TV by satellite", SortBenchmark,
                                 ChannelColumn::Satellite)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ChannelRows::Sort/all TV by number", SortBenchmark,
                                 ChannelColumn::Number)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ChannelRows::RemoveRows/5,000 of 10,000", RemoveRowsBenchmark)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("ChannelRows::MoveRows/1,000 of 10,000", MoveRowsBenchmark)
        ->Unit(benchmark::kMillisecond);
    return setup;
}

void PrintChannelRowsTargets(const CTimeCollector& times, const CRowsBenchSetup& setup)
{
    for (size_t i = 0; i < setup.buildNames.size(); ++i)
    {
        const std::string& name = setup.buildNames[i];
        const double seconds = times.SecondsPerIteration(name);
        // A non-positive time is reported as not measured rather than judged.
        if (seconds <= 0)
        {
            std::printf("  %-44s not measured in this run\n", name.c_str());
            continue;
        }
        // The time per iteration in milliseconds against the 20 ms target: 0.0153 s prints 15.300
        // ms and PASS, 0.025 s prints 25.000 ms and OVER.
        std::printf("  %-44s %9.3f ms  (%5d rows; target < %.0f ms)  %s\n", name.c_str(),
                    seconds * 1e3, setup.buildRows[i], kBuildTargetMs,
                    seconds * 1e3 < kBuildTargetMs ? "PASS" : "OVER");
    }
}
