// quellorin9750-gui-bench: the editor's windows at work on a full channel
// database, each figure beside a naive way of doing the same measured in
// the same run. Needs a display: run it under
//   xvfb-run -a -s "-screen 0 1600x1000x24" build/bin/quellorin9750-gui-bench
// The benchmarks of each window register themselves (see EditBenchmarks.cpp).
#include "bench/TimeCollector.h"
#include "bench/gui/GuiBenchmarks.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!wxEntryStart(argc, argv))
    {
        std::fprintf(stderr, "The window benchmarks need a display; run them under xvfb-run -a -s "
                             "\"-screen 0 1600x1000x24\".\n");
        return 1;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);

    benchmark::ConsoleReporter console(isatty(fileno(stdout)) ? benchmark::ConsoleReporter::OO_ColorTabular
                                                              : benchmark::ConsoleReporter::OO_Tabular);
    CTimeCollector times(console);
    benchmark::RunSpecifiedBenchmarks(&times);
    std::fflush(stdout);
    PrintGuiTargets(times);

    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
