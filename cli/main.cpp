// quellorin9750-cli: reads, dumps and rewrites Derari 9750 channel database files.
#include "cli/CliCommands.h"

#include <iostream>

int main(int argc, char** argv)
{
    // Everything goes through the C++ streams, so they need not wait for stdio.
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return RunCli(args, std::cout, std::cerr);
}
