// The commands of quellorin9750-cli, kept apart from main() so that the
// tests run them in-process with their own output streams.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace CliExit
{
constexpr int ok = 0;
// An unexpected failure (out of memory and the like).
constexpr int internal = 1;
// Unknown command, option or table, or the wrong number of arguments.
constexpr int usage = 2;
// The input is damaged or not a channel database.
constexpr int refused = 3;
// The tables could not be stored as a channel database.
constexpr int notStored = 4;
// A file could not be opened, read or written.
constexpr int io = 5;
// validate found faults in the database (it printed one line for each).
constexpr int findings = 6;
// A channel list file (CSV or TSV) cannot be read; the message names the line.
constexpr int badList = 7;
// The file written did not read back as what was meant; the old one is kept.
constexpr int notVerified = 8;
// diff: the two files differ.
constexpr int differ = 9;
} // namespace CliExit

constexpr const char kCliName[] = "quellorin9750-cli";

// Runs one command line; `args` are the arguments after the program name.
// Results go to `out`; a failure writes one line to `err` and returns its
// exit code. An output file is written only when everything succeeded.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
