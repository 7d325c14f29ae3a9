// Process ids on POSIX systems.
#include "database/Processes.h"

#include <cerrno>

#include <signal.h>
#include <unistd.h>

uint32_t CurrentProcessId()
{
    return static_cast<uint32_t>(getpid());
}

bool ProcessIsRunning(uint32_t pid)
{
    if (pid == 0 || static_cast<pid_t>(pid) <= 0)
        return false;
    // Signal 0 only asks; EPERM means a process of another user has the id.
    return kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}
