// The benchmarks of the channel database core: loading and storing files
// against zlib's own one-shot calls on the same data, and the removal of
// transponders that carry no service.
#pragma once

#include <cstdint>
#include <string>

// The names the benchmarks are registered under; the built-in image's
// benchmarks end in "/builtin", the generated full database's in "/full".
namespace BenchName
{
inline const std::string kLoad = "LoadDatabase";
inline const std::string kUncompress = "uncompress";
inline const std::string kStore = "StoreDatabase";
inline const std::string kVerify = "verify after save";
// The save's report of what it changes against the file it replaces.
inline const std::string kChangeReport = "change report on save";
// The recovery write: the window thread's copy of the tables, and the
// worker thread's compression and write.
inline const std::string kRecoverySnapshot = "recovery snapshot (window thread)";
inline const std::string kRecoveryWrite = "recovery write (worker thread)";
inline const std::string kCompress = "compress2";
inline const std::string kRemoveUnused = "RemoveUnusedTransponders";
inline const std::string kBuiltin = "/builtin";
inline const std::string kFull = "/full";
} // namespace BenchName

struct CBenchSetup
{
    bool builtinAvailable = false;
    // Transponders of the database RemoveUnusedTransponders works on, and
    // how many of them no service refers to.
    int transponders = 0;
    int unreferencedTransponders = 0;
};

// Builds the data sets (the built-in image and the generated full
// database), checks and describes them on standard output, and registers
// the benchmarks in pairs.
CBenchSetup RegisterDatabaseBenchmarks();
