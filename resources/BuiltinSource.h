// Reads the reviewable text source of the built-in database (builtin/*.tsv).
#pragma once

#include <string>

class CChannelDatabase;

// Fills `db` with the receiver's full table layout (255 satellite, 3,000
// transponder, 256 network and 14,999 service slots) and the records of the
// source files in `folder`. Throws std::runtime_error naming file and line
// for anything the receiver could not store.
void ReadBuiltinSource(const std::string& folder, CChannelDatabase& db);
