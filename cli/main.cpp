// quellorin9750-cli: reads, dumps and rewrites Derari 9750 channel database files.
#include "cli/CliCommands.h"
#include "cli/CommandLine.h"

#include <iostream>

int main(int argc, char** argv)
{
    // Everything goes through the C++ streams, so they need not wait for stdio.
    std::ios::sync_with_stdio(false);
    UseBinaryStandardOutput();
    return RunCli(CommandLineArguments(argc, argv), std::cout, std::cerr);
}
