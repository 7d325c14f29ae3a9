// The page layout of a channel printout on the generated full database:
// the page starts and the page count of all 10,000 TV channels, beside a
// naive layout that counts each page's rows from the table's start.
#pragma once

class CTimeCollector;

void RegisterPrintBenchmarks();
void PrintPrintTargets(const CTimeCollector& times);
