// The command line and the standard streams as the platform hands them over.
#pragma once

#include <string>
#include <vector>

// The arguments after the program's name, file names as the core takes
// them (on Windows UTF-8, whatever the console's code page).
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Standard output carries database bytes (`-`): no newline translation.
void UseBinaryStandardOutput();
