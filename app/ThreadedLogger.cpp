#include "app/ThreadedLogger.h"

ThreadedLogger::~ThreadedLogger()
{
    // Closes the streams while the spin lock still guards them; the log's own
    // destructor then finds nothing left to do.
    RemoveAllStreams();
}

void ThreadedLogger::Lock()
{
    spinLock_.Lock();
}

void ThreadedLogger::Unlock()
{
    spinLock_.Unlock();
}

namespace zr {

Log& GlobalLog()
{
    static ThreadedLogger S_GlobalLogger;
    return S_GlobalLogger;
}

}  // namespace zr

namespace {

// Builds the global logger while the library loads, so it exists before any
// thread of the host program can race to build it.
[[maybe_unused]] const bool S_GlobalLoggerBuilt = (zr::GlobalLog(), true);

}  // namespace
