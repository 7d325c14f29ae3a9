// The channel list exchange on the generated full database: export, import
// preview, apply-order, duplicate search and the check, each beside the
// plain way of doing the same.
#pragma once

class CTimeCollector;

void RegisterExchangeBenchmarks();
void PrintExchangeTargets(const CTimeCollector& times);
