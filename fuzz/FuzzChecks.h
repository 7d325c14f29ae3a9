// What every fuzz target checks of the channel database core. A failed
// check aborts with its reason; libFuzzer then keeps the input that did it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CChannelDatabase;
class CServiceDataArray;

#define FUZZ_CHECK(condition, what)                                                                \
    ((condition) ? (void)0 : FuzzFailed(__FILE__, __LINE__, #condition, what))

[[noreturn]] void FuzzFailed(const char* file, int line, const char* condition,
                             const std::string& what);

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool IsValidUtf8(const std::string& text);

// Every text form of every used record (and of every network) is valid UTF-8.
void CheckTextForms(const CChannelDatabase& db);

// Same slot counts, stored bytes, list kinds, table headers and body parts;
// without `channelNumbers`, the services' channel numbers (which a load
// computes from the places) are left out.
bool SameTables(const CChannelDatabase& a, const CChannelDatabase& b, bool channelNumbers = true);

// Store, load and store again: the tables read back equal and the second
// store writes the same body. A database too small or too noisy to store
// may be refused, but only with the "cannot be stored" cause.
void CheckStoreLoadStore(CChannelDatabase& db);

// The same without the compression, which the load target covers: the body
// built and loaded into fresh tables reads back equal, channel numbers aside.
void CheckBodyRoundTrip(const CChannelDatabase& db);

// Every service slot holds the list its place in the file gives it.
void CheckListsInPlace(const CServiceDataArray& services);

// A copy of a database's tables (the tables themselves cannot be copied).
void CopyDatabase(const CChannelDatabase& from, CChannelDatabase& to);

// The built-in database, loaded afresh.
void LoadBuiltin(CChannelDatabase& db);

// The built-in database with every empty service slot filled: both lists full.
void MakeFull(CChannelDatabase& db);
