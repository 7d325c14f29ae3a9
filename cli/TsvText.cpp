// Tab-separated output of the dump command.
#include "cli/TsvText.h"

// Backslash is escaped too, so a stored backslash followed by t stays distinct from a real tab.
std::string EscapeTsvField(const std::string& field)
{
    std::string escaped;
    escaped.reserve(field.size());
    for (const char c : field)
    {
        switch (c)
        {
        case '\\':
            escaped += "\\\\";
            break;
        case '\t':
            escaped += "\\t";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

void WriteTsvRow(std::ostream& out, const std::vector<std::string>& fields)
{
    // The row is built whole and written with a single insertion; an empty field list writes just
    // a newline.
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i)
    {
        if (i > 0)
            line += '\t';
        line += EscapeTsvField(fields[i]);
    }
    line += '\n';
    out << line;
}
