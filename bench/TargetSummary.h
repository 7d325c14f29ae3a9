// The speed targets of the database core, judged from a finished run.
#pragma once

#include "bench/DatabaseBenchmarks.h"

class CTimeCollector;

// Prints each target with its measured figure and PASS or OVER. A missed
// target is reported, never turned into a failure of the program.
void PrintTargetSummary(const CTimeCollector& times, const CBenchSetup& setup);
