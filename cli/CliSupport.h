// What the command files share with the command table: failing with an exit
// code, reading a database, writing an output file, and the parsed options.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

class CChannelDatabase;

struct CCliOptions
{
    std::vector<std::string> operands;
    std::set<std::string> flags;
    // Options with a value ("--remove OUT").
    std::map<std::string, std::string> values;

    bool Has(const std::string& flag) const { return flags.count(flag) != 0; }
};

// Ends the command with this exit code and one line on standard error.
[[noreturn]] void CliFail(int code, const std::string& message);
// A file name as it goes into a message.
std::string CliFileLabel(const std::string& path);
void CliReadDatabase(const std::string& path, CChannelDatabase& db);
// Stores the tables into `path` with the safe write, or to `out` for "-".
void CliStoreDatabase(const std::string& path, CChannelDatabase& db, std::ostream& out);
void CliWriteOutput(const std::string& path, const std::vector<uint8_t>& bytes, std::ostream& out);
// Reads a whole file of at most `maxSize` bytes; false when it is larger.
bool CliReadFile(const std::string& path, size_t maxSize, std::vector<uint8_t>& bytes);
