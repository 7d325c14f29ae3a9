// Splits a channel list file into records of fields.
#include "database/CsvReader.h"

#include "database/ListText.h"

#include <cstdio>

namespace
{
std::string Hex(uint8_t b)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", b);
    return text;
}

// Throws for the first byte that is no text: a control byte other than
// tab and line ends, or bytes that are not UTF-8.
void CheckText(const uint8_t* data, size_t size)
{
    int line = 1;
    size_t i = 0;
    while (i < size)
    {
        const uint8_t b = data[i];
        if (b == '\n')
            ++line;
        if (b < 0x80)
        {
            if ((b < 0x20 && b != '\t' && b != '\n' && b != '\r') || b == 0x7F)
                throw CChannelListError(line, "holds the control byte " + Hex(b) +
                                                  ": this is not a text file");
            ++i;
            continue;
        }
        // A zero length is taken as a byte that starts no UTF-8 sequence; otherwise the whole
        // sequence is stepped over at once.
        const size_t length = Utf8SequenceLength(data + i, size - i);
        if (length == 0)
            throw CChannelListError(line,
                                    "the byte " + Hex(b) +
                                        " is not UTF-8; the file may be saved in "
                                        "Windows-1252 or another code page: save it as UTF-8");
        i += length;
    }
}
} // namespace

CChannelListError::CChannelListError(int line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), line(line)
{
}

CCsvReader::CCsvReader(const uint8_t* data, size_t size)
    : text(reinterpret_cast<const char*>(data)), size(size)
{
    // Starting at 3 skips the UTF-8 byte order mark for the check, the delimiter scan and every
    // record.
    if (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF)
        at = 3;
    CheckText(data + at, size - at);
    // The header line tells the delimiter: tab for TSV, else a comma, or a
    // semicolon as spreadsheets write CSV where the comma is the decimal sign.
    size_t commas = 0;
    size_t semicolons = 0;
    // Only the first line is scanned. One tab there makes the file TSV whatever else it holds, and
    // a tie such as "a;b,c" gives the comma.
    for (size_t i = at; i < size && text[i] != '\n'; ++i)
    {
        if (text[i] == '\t')
        {
            delimiter = '\t';
            return;
        }
        commas += text[i] == ',';
        semicolons += text[i] == ';';
    }
    delimiter = semicolons > commas ? ';' : ',';
}

bool CCsvReader::Next(CCsvRecord& record)
{
    if (at >= size)
        return false;
    record.line = line;
    // Each record starts with one empty field, so an empty line gives one empty field and "a,"
    // gives two fields.
    record.fields.assign(1, std::string());
    const bool quoting = delimiter != '\t';
    bool fieldStart = true;
    while (at < size)
    {
        const char c = text[at++];
        // A quote opens a quoted field only at the field's start. Elsewhere it is kept as a plain
        // character, and in TSV it always is.
        if (quoting && c == '"' && fieldStart)
        {
            const int opened = line;
            std::string& field = record.fields.back();
            for (;;)
            {
                if (at >= size)
                    throw CChannelListError(opened, "a quoted field is not closed");
                const char q = text[at++];
                if (q == '\n')
                    ++line;
                // Within quotes, line ends and delimiters are kept, and two quotes in a row give
                // one, so "a""b" reads as a"b.
                if (q != '"')
                    field += q;
                else if (at < size && text[at] == '"')
                {
                    field += '"';
                    ++at;
                }
                else
                    break;
            }
            // After the closing quote, only the delimiter, a line end or the end of the data may
            // follow.
            if (at < size && text[at] != delimiter && text[at] != '\r' && text[at] != '\n')
                throw CChannelListError(line, "text follows a closing quote");
            fieldStart = false;
            continue;
        }
        if (c == '\n')
        {
            ++line;
            break;
        }
        // A CR is dropped only before an LF or at the end of the data; a lone CR elsewhere stays
        // in the field.
        if (c == '\r' && (at >= size || text[at] == '\n'))
            continue;
        if (c == delimiter)
        {
            record.fields.emplace_back();
            fieldStart = true;
            continue;
        }
        record.fields.back() += c;
        fieldStart = false;
    }
    // Data that ends without a line end still gives its last record. A final LF leaves at equal to
    // size, so no empty record follows.
    return true;
}
