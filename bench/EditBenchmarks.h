// The undo bookkeeping of an edit on the generated full database: what a
// step adds to an edit, what undo and redo cost at the tables, and what a
// hundred steps hold.
#pragma once

class CTimeCollector;

void RegisterEditBenchmarks();
void PrintEditTargets(const CTimeCollector& times);
