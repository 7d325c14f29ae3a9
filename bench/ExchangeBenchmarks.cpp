// The channel list exchange on the generated full database.
#include "bench/ExchangeBenchmarks.h"

#include "bench/FullDatabase.h"
#include "bench/TimeCollector.h"
#include "database/ChannelDatabase.h"
#include "database/ChannelExport.h"
#include "database/ChannelImport.h"
#include "database/ChannelMatch.h"
#include "database/Duplicates.h"
#include "database/ListText.h"
#include "database/RecordText.h"
#include "database/ReferenceOrder.h"
#include "database/Validate.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace
{
// PrintExchangeTargets finds the times by these strings, each fast name paired with its naive one.
const char* const kExport = "Exchange/Export CSV";
const char* const kExportNaive = "Exchange/Export CSV (naive: ordinal per row)";
const char* const kPreview = "Exchange/Import preview";
const char* const kPreviewNaive = "Exchange/Import preview (naive: quadratic name match)";
const char* const kApply = "Exchange/Apply order";
const char* const kApplyNaive = "Exchange/Apply order (naive: scan and move per TV channel)";
const char* const kDuplicates = "Exchange/Duplicate search";
const char* const kDuplicatesNaive = "Exchange/Duplicate search (naive: every pair)";
const char* const kValidate = "Exchange/Validate";
const char* const kValidateNaive =
    "Exchange/Validate (naive: ordinal and satellite scan per channel)";

// Built on first use and never freed, so every benchmark reads the same database; the static's
// initialisation happens once even across threads.
const CChannelDatabase& Full()
{
    static CChannelDatabase* db = []
    {
        auto* d = new CChannelDatabase;
        FillFullDatabase(*d);
        return d;
    }();
    return *db;
}

// The full database with each list in reverse: a reference whose order
// moves every channel.
const CChannelDatabase& Reversed()
{
    static CChannelDatabase* db = []
    {
        auto* d = new CChannelDatabase;
        FillFullDatabase(*d);
        // The first 10,000 entries of the order are the TV list and the rest radio, so each list
        // is reversed within itself and no channel changes list.
        std::vector<CServiceData*> order(d->services.Order());
        std::reverse(order.begin(), order.begin() + 10000);
        std::reverse(order.begin() + 10000, order.end());
        d->services.SetOrder(order);
        // Renumbering after SetOrder makes the channel numbers follow the reversed order.
        d->services.RenumberServices();
        return d;
    }();
    return *db;
}

// The export of the reversed database: an import that moves every channel.
const std::string& ReversedCsv()
{
    // Exported once and shared by both preview benchmarks, so neither times the export.
    static const std::string text =
        ExportChannelList(Reversed(), ExportLists::both, ChannelListFormat::csv);
    return text;
}

void Export(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ExportChannelList(Full(), ExportLists::both, ChannelListFormat::csv));
}

// A stream per row and the number asked of the table for each channel.
void ExportNaive(benchmark::State& state)
{
    // Asks the table for each channel's ordinal row by row; unused slots are skipped, a missing
    // transponder writes frequency 0, and a non-zero listKind is written as TV.
    const CChannelDatabase& db = Full();
    for (auto _ : state)
    {
        std::ostringstream out;
        for (const CServiceData* s : db.services)
        {
            if (!s->IsUsed())
                continue;
            const CTransponderData* t = db.transponders.GetAt(s->TransponderIndex());
            out << (s->listKind ? "TV" : "Radio") << ','
                << db.services.ServiceOrdinal(s, s->listKind) << ','
                << EscapeListText(ServiceNameBytes(*s)) << ',' << (t ? t->frequency() : 0) << ','
                << s->serviceId() << "\r\n";
        }
        benchmark::DoNotOptimize(out.str());
    }
}

void Preview(benchmark::State& state)
{
    const std::string& text = ReversedCsv();
    for (auto _ : state)
    {
        // Parsing sits inside the timed loop, so the preview time includes reading the CSV text.
        const auto rows =
            ReadChannelList(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        benchmark::DoNotOptimize(PlanChannelList(Full(), rows).Matched());
    }
}

// Each row looks through the whole table for the first unmatched channel
// of its name.
void PreviewNaive(benchmark::State& state)
{
    const std::string& text = ReversedCsv();
    const CChannelDatabase& db = Full();
    for (auto _ : state)
    {
        const auto rows =
            ReadChannelList(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        // One mark per slot, so two rows of the same name take two different channels, the first
        // unmatched one each; the cost grows as rows times slots, about 15,000 by 15,000.
        std::vector<char> taken(static_cast<size_t>(db.services.GetCount()), 0);
        int matched = 0;
        for (const CListRow& row : rows)
        {
            for (int i = 0; i < db.services.GetCount(); ++i)
            {
                if (!taken[static_cast<size_t>(i)] && db.services[i].IsUsed() &&
                    ServiceNameBytes(db.services[i]) == *row.name)
                {
                    taken[static_cast<size_t>(i)] = 1;
                    ++matched;
                    break;
                }
            }
        }
        benchmark::DoNotOptimize(matched);
    }
}

// Alternates between the reversed and the plain order, so every run moves
// every channel of the database it works on.
void Apply(benchmark::State& state)
{
    // db changes on every pass while plain stays a full database in the original order, so passes
    // alternate: reversed first, then back to plain.
    CChannelDatabase db;
    FillFullDatabase(db);
    CChannelDatabase plain;
    FillFullDatabase(plain);
    bool reversed = true;
    for (auto _ : state)
    {
        ApplyChannelPlan(db, PlanReferenceOrder(db, reversed ? Reversed() : plain, true));
        reversed = !reversed;
    }
}

// Each reference channel is looked for by SID and name and moved to its
// place with the table's move.
void ApplyNaive(benchmark::State& state)
{
    CChannelDatabase db;
    FillFullDatabase(db);
    CChannelDatabase plain;
    FillFullDatabase(plain);
    bool reversed = true;
    for (auto _ : state)
    {
        const CChannelDatabase& reference = reversed ? Reversed() : plain;
        // place is the next TV position to fill; the search starts there because the slots before
        // it are already settled, and only the first 10,000 slots, the TV list, are searched.
        int place = 0;
        for (const CServiceData* r : reference.services)
        {
            if (!r->IsUsed() || r->listKind != kTvList)
                continue;
            for (int i = place; i < 10000; ++i)
            {
                const CServiceData& s = db.services[i];
                if (s.serviceId() == r->serviceId() && ServiceNameBytes(s) == ServiceNameBytes(*r))
                {
                    // Moves the first channel matching both SID and name into the current place
                    // and advances place; a reference channel with no match leaves place where it
                    // is.
                    db.services.MoveRecord(&s, place++);
                    break;
                }
            }
        }
        // Numbering is redone once, after every move, rather than per move.
        db.services.RenumberServices();
        reversed = !reversed;
    }
}

void Duplicates(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(FindDuplicates(Full()).size());
}

void DuplicatesNaive(benchmark::State& state)
{
    const CChannelDatabase& db = Full();
    // The names are taken outside the timing, so only the pair comparisons are measured: 14,999
    // slots give about 112 million pairs.
    std::vector<std::string> names;
    for (const CServiceData* s : db.services)
        names.push_back(ServiceNameBytes(*s));
    for (auto _ : state)
    {
        int pairs = 0;
        for (int a = 0; a < db.services.GetCount(); ++a)
        {
            const CServiceData& sa = db.services[a];
            for (int b = a + 1; b < db.services.GetCount(); ++b)
            {
                const CServiceData& sb = db.services[b];
                // A pair counts once when both are in the same list and they share transponder
                // reference and SID, or share a name; the bool adds as 0 or 1.
                pairs += sa.listKind == sb.listKind &&
                         ((sa.transponderRef() == sb.transponderRef() &&
                           sa.serviceId() == sb.serviceId()) ||
                          names[static_cast<size_t>(a)] == names[static_cast<size_t>(b)]);
            }
        }
        benchmark::DoNotOptimize(pairs);
    }
}

void Validate(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(ValidateDatabase(Full()).size());
}

void ValidateNaive(benchmark::State& state)
{
    const CChannelDatabase& db = Full();
    for (auto _ : state)
    {
        int faults = 0;
        // Counts up to two faults per used channel: a channel number other than its ordinal, and a
        // missing transponder or a transponder with no satellite.
        for (const CServiceData* s : db.services)
        {
            if (!s->IsUsed())
                continue;
            faults += static_cast<uint32_t>(db.services.ServiceOrdinal(s, s->listKind)) !=
                      s->channelNumber();
            const CTransponderData* t = db.transponders.GetAt(s->TransponderIndex());
            faults += !t || !db.satellites.SatelliteOf(*t);
        }
        benchmark::DoNotOptimize(faults);
    }
}
} // namespace

void RegisterExchangeBenchmarks()
{
    // Each name and function pair is registered alike, in milliseconds of wall-clock time.
    const std::pair<const char*, void (*)(benchmark::State&)> all[] = {
        {kExport, Export},         {kExportNaive, ExportNaive},
        {kPreview, Preview},       {kPreviewNaive, PreviewNaive},
        {kApply, Apply},           {kApplyNaive, ApplyNaive},
        {kDuplicates, Duplicates}, {kDuplicatesNaive, DuplicatesNaive},
        {kValidate, Validate},     {kValidateNaive, ValidateNaive}};
    for (const auto& b : all)
        benchmark::RegisterBenchmark(b.first, b.second)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
}

void PrintExchangeTargets(const CTimeCollector& times)
{
    std::printf("\nChannel list exchange on the full database (10,000 TV, 4,999 radio channels)\n");
    // Only the fast time is judged, strictly below the target: 30 ms export against 50 ms gives
    // PASS; the naive time is printed beside it only when it is above zero.
    auto line = [&](const char* what, const char* fast, const char* naive, double targetMs)
    {
        const double ms = times.SecondsPerIteration(fast) * 1e3;
        const double naiveMs = times.SecondsPerIteration(naive) * 1e3;
        if (ms <= 0)
        {
            std::printf("  %-22s not measured in this run\n", what);
            return;
        }
        std::printf("  %-22s %8.2f ms  (target < %.0f ms)  %s", what, ms, targetMs,
                    ms < targetMs ? "PASS" : "OVER");
        if (naiveMs > 0)
            std::printf("   the plain way: %.2f ms", naiveMs);
        std::printf("\n");
    };
    line("export", kExport, kExportNaive, 50);
    line("import preview", kPreview, kPreviewNaive, 200);
    line("apply-order", kApply, kApplyNaive, 200);
    line("duplicate search", kDuplicates, kDuplicatesNaive, 50);
    line("validate", kValidate, kValidateNaive, 20);
}
