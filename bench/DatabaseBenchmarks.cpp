// The benchmarks of the channel database core and the data they run on.
#include "bench/DatabaseBenchmarks.h"

#include "bench/FullDatabase.h"
#include "database/ArchiveError.h"
#include "database/ChangeReport.h"
#include "database/ByteOrder.h"
#include "database/ChannelDatabase.h"
#include "database/DatabaseFile.h"
#include "database/Recovery.h"
#include "database/SafeFile.h"
#include "database/SafeSave.h"
#include "database/UserFolders.h"
#include "resources/BuiltinDatabase.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

namespace
{
// One file image with the database it holds and its plain body.
struct CDataSet
{
    std::vector<uint8_t> image;
    std::vector<uint8_t> body;
    CChannelDatabase db;
};

// A full database whose services sit on a tenth of the transponders, and
// its stored bytes, to put it back as it was before every removal.
struct CSparseSet
{
    CChannelDatabase db;
    std::vector<std::array<uint8_t, CTransponderData::kSize>> transponderBytes;
    std::vector<std::array<uint8_t, CServiceData::kSize>> serviceBytes;

    void Snapshot()
    {
        transponderBytes.clear();
        for (const auto& t : db.transponders)
            transponderBytes.push_back(t->bytes);
        serviceBytes.clear();
        for (const auto& s : db.services)
            serviceBytes.push_back(s->bytes);
    }
    // The removal only moves records and rewrites bytes, never changes the
    // slot counts, so writing the bytes back gives the database as it was.
    void Restore()
    {
        for (int i = 0; i < db.transponders.GetCount(); ++i)
            db.transponders[i].bytes = transponderBytes[static_cast<size_t>(i)];
        for (int i = 0; i < db.services.GetCount(); ++i)
            db.services[i].bytes = serviceBytes[static_cast<size_t>(i)];
    }
};

CDataSet builtinSet;
CDataSet fullSet;
CSparseSet sparseSet;

constexpr int kSparseReferenced = 300;

void LoadBenchmark(benchmark::State& state, const CDataSet* set)
{
    for (auto _ : state)
    {
        auto db = std::make_unique<CChannelDatabase>();
        LoadDatabase(set->image.data(), set->image.size(), *db);
        benchmark::DoNotOptimize(db.get());
        // Closing the document is not part of loading it.
        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(set->body.size()));
}

// zlib alone: the same stream into a buffer of the header's body length.
void UncompressBenchmark(benchmark::State& state, const CDataSet* set)
{
    const uint8_t* stream = set->image.data() + CHeaderData::kSize;
    const uLong streamSize = static_cast<uLong>(set->image.size() - CHeaderData::kSize);
    std::vector<uint8_t> body(GetLe32(set->image.data() + 8));
    for (auto _ : state)
    {
        uLongf size = static_cast<uLongf>(body.size());
        if (uncompress(body.data(), &size, stream, streamSize) != Z_OK)
        {
            state.SkipWithError("uncompress failed");
            break;
        }
        benchmark::DoNotOptimize(body.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(set->body.size()));
}

void StoreBenchmark(benchmark::State& state, CDataSet* set)
{
    for (auto _ : state)
    {
        std::vector<uint8_t> image = StoreDatabase(set->db);
        benchmark::DoNotOptimize(image.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(set->body.size()));
}

// What a save adds after its write: the file read back from disk, loaded
// with the loader, its body built and compared with what was meant.
void VerifyBenchmark(benchmark::State& state, const CDataSet* set)
{
    const std::string path = "quellorin9750-bench-verify.cdb";
    WriteFileSafely(path, set->image);
    CChannelDatabase db;
    LoadDatabase(set->image.data(), set->image.size(), db);
    const std::vector<uint8_t> body = BuildBody(db);
    for (auto _ : state)
        VerifyImage(ReadWholeFile(path, DatabaseLayout::kMaxFileSize), set->image, body);
    RemoveFile(path);
}

// What the editor's save adds for the status bar's report: the file it
// replaces loaded and compared with the tables being saved.
void ChangeReportBenchmark(benchmark::State& state, const CDataSet* set)
{
    for (auto _ : state)
    {
        CChannelDatabase before;
        LoadDatabase(set->image.data(), set->image.size(), before);
        const CChangeReport report = CompareDatabases(before, set->db);
        benchmark::DoNotOptimize(report.bodiesEqual);
    }
}

// The recovery write's part on the window thread: the tables copied out as
// they would be saved, nothing compressed.
void RecoverySnapshotBenchmark(benchmark::State& state, const CDataSet* set)
{
    for (auto _ : state)
    {
        CRecoveryState snapshot = RecoverySnapshot(set->db, "/home/user/channels.cdb", "channels.cdb");
        benchmark::DoNotOptimize(snapshot.body.data());
    }
}

// The worker's part: the snapshot compressed into a recovery file and
// written safely.
void RecoveryWriteBenchmark(benchmark::State& state, const CDataSet* set)
{
    const CRecoveryFolder folder(".");
    const std::string file = folder.NewFile();
    const CRecoveryState snapshot = RecoverySnapshot(set->db, "/home/user/channels.cdb", "channels.cdb");
    for (auto _ : state)
        folder.Write(file, PackRecovery(snapshot));
    RemoveFile(file);
}

// zlib alone: the built body at level 6 into a buffer 1,024 bytes longer.
void CompressBenchmark(benchmark::State& state, const CDataSet* set)
{
    std::vector<uint8_t> packed(set->body.size() + 1024);
    for (auto _ : state)
    {
        uLongf size = static_cast<uLongf>(packed.size());
        if (compress2(packed.data(), &size, set->body.data(), static_cast<uLong>(set->body.size()),
                      6) != Z_OK)
        {
            state.SkipWithError("compress2 failed");
            break;
        }
        benchmark::DoNotOptimize(packed.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(set->body.size()));
}

void RemoveUnusedBenchmark(benchmark::State& state, CSparseSet* set)
{
    for (auto _ : state)
    {
        state.PauseTiming();
        set->Restore();
        state.ResumeTiming();
        set->db.RemoveUnusedTransponders();
        benchmark::ClobberMemory();
    }
}

// Used slots in the way the program counts them.
struct CUsedCounts
{
    int satellites = 0;
    int transponders = 0;
    int networks = 0;
    int tv = 0;
    int radio = 0;
};

CUsedCounts CountUsed(const CChannelDatabase& db)
{
    CUsedCounts c;
    for (const auto& s : db.satellites)
        c.satellites += s->IsUsed();
    for (const auto& t : db.transponders)
        c.transponders += t->IsUsed();
    for (const auto& n : db.networks)
        c.networks += n->bytes[0] != 0 && n->bytes[0] != 0xFF;
    c.tv = db.services.CountUsedServices(kTvList);
    c.radio = db.services.CountUsedServices(kRadioList);
    return c;
}

int CountReferenced(const CChannelDatabase& db)
{
    std::vector<char> referenced(static_cast<size_t>(db.transponders.GetCount()), 0);
    for (const auto& s : db.services)
    {
        const int t = s->TransponderIndex();
        if (t >= 0 && t < db.transponders.GetCount())
            referenced[static_cast<size_t>(t)] = 1;
    }
    int count = 0;
    for (char r : referenced)
        count += r;
    return count;
}

void Describe(const char* what, const CDataSet& set)
{
    const CUsedCounts c = CountUsed(set.db);
    std::printf("%-22s file %8zu bytes, body %8zu bytes; used: %d satellites, %d transponders "
                "(%d with services), %d networks, %d TV + %d radio services\n",
                what, set.image.size(), set.body.size(), c.satellites, c.transponders,
                CountReferenced(set.db), c.networks, c.tv, c.radio);
}

// Loads `image` into the set; false (with a message) when it is refused.
bool Prepare(CDataSet& set, std::vector<uint8_t> image, const char* what)
{
    set.image = std::move(image);
    try
    {
        LoadDatabase(set.image.data(), set.image.size(), set.db);
        set.body = BuildBody(set.db);
    }
    catch (const CArchiveException& e)
    {
        std::printf("%-22s cannot be loaded (%s); its benchmarks are left out\n", what, e.what());
        return false;
    }
    Describe(what, set);
    return true;
}

void Register(const std::string& name, void (*fn)(benchmark::State&, const CDataSet*),
              const CDataSet* set)
{
    benchmark::RegisterBenchmark(name.c_str(), fn, set)->Unit(benchmark::kMicrosecond);
}

void Register(const std::string& name, void (*fn)(benchmark::State&, CDataSet*), CDataSet* set)
{
    benchmark::RegisterBenchmark(name.c_str(), fn, set)->Unit(benchmark::kMicrosecond);
}
} // namespace

CBenchSetup RegisterDatabaseBenchmarks()
{
    using namespace BenchName;
    CBenchSetup setup;

    const uint8_t* builtin = BuiltinDatabaseData();
    setup.builtinAvailable =
        Prepare(builtinSet, std::vector<uint8_t>(builtin, builtin + BuiltinDatabaseSize()),
                "built-in image");

    // The full database goes through its file image once, so the benchmarks
    // store what a load of that file gives, channel numbers and all.
    CChannelDatabase made;
    FillFullDatabase(made);
    Prepare(fullSet, StoreDatabase(made), "full database");

    CFullDatabaseShape sparse;
    sparse.referencedTransponders = kSparseReferenced;
    FillFullDatabase(sparseSet.db, sparse);
    sparseSet.Snapshot();
    setup.transponders = sparseSet.db.transponders.GetCount();
    setup.unreferencedTransponders = setup.transponders - CountReferenced(sparseSet.db);
    // One removal outside the benchmark, to see that it does its work and
    // that putting the bytes back really gives the database as it was.
    const std::vector<uint8_t> before = BuildBody(sparseSet.db);
    sparseSet.db.RemoveUnusedTransponders();
    const int left = CountUsed(sparseSet.db).transponders;
    sparseSet.Restore();
    const bool restored = BuildBody(sparseSet.db) == before;
    std::printf("%-22s %d of %d transponders carry no service; one removal leaves %d used "
                "transponders%s\n\n",
                "removal database", setup.unreferencedTransponders, setup.transponders, left,
                restored ? "" : " (WARNING: the database could not be restored between runs)");

    if (setup.builtinAvailable)
    {
        Register(kLoad + kBuiltin, LoadBenchmark, &builtinSet);
        Register(kUncompress + kBuiltin, UncompressBenchmark, &builtinSet);
    }
    Register(kLoad + kFull, LoadBenchmark, &fullSet);
    Register(kUncompress + kFull, UncompressBenchmark, &fullSet);
    if (setup.builtinAvailable)
    {
        Register(kStore + kBuiltin, StoreBenchmark, &builtinSet);
        Register(kCompress + kBuiltin, CompressBenchmark, &builtinSet);
    }
    Register(kStore + kFull, StoreBenchmark, &fullSet);
    Register(kVerify + kFull, VerifyBenchmark, &fullSet);
    Register(kChangeReport + kFull, ChangeReportBenchmark, &fullSet);
    Register(kRecoverySnapshot + kFull, RecoverySnapshotBenchmark, &fullSet);
    Register(kRecoveryWrite + kFull, RecoveryWriteBenchmark, &fullSet);
    Register(kCompress + kFull, CompressBenchmark, &fullSet);
    benchmark::RegisterBenchmark((kRemoveUnused + kFull).c_str(), RemoveUnusedBenchmark, &sparseSet)
        ->Unit(benchmark::kMicrosecond);
    return setup;
}
