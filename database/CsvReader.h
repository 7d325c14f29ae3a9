// Splits the text of a channel list file into records of fields: CSV as
// RFC 4180 has it (comma or semicolon, quoted fields), or TSV (tabs, no
// quoting). Checks first that the bytes are UTF-8 text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

// A channel list that cannot be read. The message names the line.
class CChannelListError : public std::runtime_error
{
  public:
    CChannelListError(int line, const std::string& message);
    int line;
};

struct CCsvRecord
{
    // The line the record starts on, 1-based.
    int line = 0;
    std::vector<std::string> fields;
};

class CCsvReader
{
  public:
    // Throws CChannelListError when the bytes are no UTF-8 text (a byte
    // order mark at the start is skipped).
    CCsvReader(const uint8_t* data, size_t size);

    // The next record; false at the end. A record whose quoted field does
    // not close throws.
    bool Next(CCsvRecord& record);
    char Delimiter() const { return delimiter; }

  private:
    const char* text;
    size_t size;
    size_t at = 0;
    int line = 1;
    char delimiter = ',';
};
