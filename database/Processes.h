// Which editor processes are running, so that a recovery file is offered
// only once the process that wrote it is gone. Each platform has its own
// file behind this header.
#pragma once

#include <cstdint>

uint32_t CurrentProcessId();
// True while a process of that id runs (or may run: when the system does
// not tell, the answer is yes, so another editor's file is never taken).
bool ProcessIsRunning(uint32_t pid);
