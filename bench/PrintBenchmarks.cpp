// The page layout of a channel printout on the generated full database.
#include "bench/PrintBenchmarks.h"

#include "bench/FullDatabase.h"
#include "bench/TimeCollector.h"
#include "database/ChannelDatabase.h"
#include "database/PrintPages.h"
#include "database/PrintSelection.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace
{
// The printout begins, and its preview shows, without a noticeable wait.
constexpr double kPaginateTargetMs = 20.0;
const char* const kPaginate = "CPrintPages::Paginate/10,000 TV";
const char* const kNaive = "NaivePageStarts/10,000 TV (naive)";
// An A4 page at 600 dots per inch in a 12-point font.
const int kLinesPerPage = LinesPerPage(6800, 100);

CChannelDatabase& FullDatabase()
{
    static CChannelDatabase db;
    return db;
}

void Paginate(benchmark::State& state)
{
    const CChannelDatabase& db = FullDatabase();
    CPrintPages pages;
    for (auto _ : state)
    {
        const CPrintFilter filter(db, CPrintSelection{});
        pages.Paginate(db, filter, kLinesPerPage);
        benchmark::DoNotOptimize(pages.PageCount());
    }
    state.counters["pages"] = pages.PageCount();
}

// Each page's start found by counting the printed rows from the table's
// start again, as a layout that asks page by page would.
void NaivePageStarts(benchmark::State& state)
{
    const CChannelDatabase& db = FullDatabase();
    std::vector<unsigned> starts;
    for (auto _ : state)
    {
        const CPrintFilter filter(db, CPrintSelection{});
        starts.clear();
        for (int page = 0;; ++page)
        {
            int rows = 0;
            int start = -1;
            for (int i = 0; i < db.services.GetCount() && start < 0; ++i)
            {
                const CServiceData& s = db.services[i];
                if (filter.Prints(s) && HasPrintableName(s) && rows++ == page * kLinesPerPage)
                    start = i;
            }
            if (start < 0)
                break;
            starts.push_back(static_cast<unsigned>(start));
        }
        benchmark::DoNotOptimize(starts.data());
    }
    state.counters["pages"] = static_cast<double>(starts.size());
}
} // namespace

void RegisterPrintBenchmarks()
{
    FillFullDatabase(FullDatabase());
    benchmark::RegisterBenchmark(kPaginate, Paginate)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark(kNaive, NaivePageStarts)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

void PrintPrintTargets(const CTimeCollector& times)
{
    std::printf("\nChannel printout on the full database (10,000 TV channels, %d rows a page)\n",
                kLinesPerPage);
    const double seconds = times.SecondsPerIteration(kPaginate);
    const double naive = times.SecondsPerIteration(kNaive);
    if (seconds <= 0)
    {
        std::printf("  %-44s not measured in this run\n", "page starts and page count");
        return;
    }
    std::printf("  %-44s %9.3f ms  (target < %.0f ms)  %s", "page starts and page count",
                seconds * 1e3, kPaginateTargetMs,
                seconds * 1e3 < kPaginateTargetMs ? "PASS" : "OVER");
    if (naive > 0)
        std::printf("   counting each page from the start: %.3f ms", naive * 1e3);
    std::printf("\n");
}
