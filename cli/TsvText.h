// Tab-separated output of the dump command: one escaped field per column,
// so that any stored name stays on its own row and in its own column.
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Backslash, tab, newline and carriage return become \\, \t, \n and \r;
// every other byte (blanks at either end included) is kept as it is.
std::string EscapeTsvField(const std::string& field);

// Writes the escaped fields joined by tabs and ended by a newline.
void WriteTsvRow(std::ostream& out, const std::vector<std::string>& fields);
