#pragma once

// Starting, waiting for and stopping threads.
//
// Threads started here detach themselves when their work is done, so their
// identifiers must never be passed to a platform join or cancel afterwards: the
// identifier may by then name another thread. JoinThread therefore reports
// failure for them, and CancelThread stops them cooperatively: it raises a stop
// flag that the body reads through IsStopRequested(), instead of cancelling the
// thread asynchronously in the middle of C++ code.

#include <functional>

#include "core/ThreadHandle.h"

namespace qxpl {

/// A thread body or exit function: no arguments, no result.
using ThreadFunction = std::function<void()>;

/// Stack size meaning "not given": it selects the 64 MiB maximum.
inline constexpr unsigned kStackSizeNotGiven = ~0u;

/// Waits until the thread has ended; true when the wait succeeded. A thread
/// started by StartThread detaches itself and cannot be joined: false.
bool JoinThread(const ThreadHandle& thread);

/// Asks the thread to stop. A thread started by StartThread sees the request
/// through IsStopRequested(). With wait, then waits as JoinThread and returns
/// that result (false for self-detaching threads); without, returns whether the
/// request reached a thread that had not yet finished.
bool CancelThread(const ThreadHandle& thread, bool wait);

/// True on a thread started by StartThread once CancelThread was called for
/// it; false on any other thread.
bool IsStopRequested();

/// Starts a thread that runs body, then exitFunction (if not empty), then
/// detaches itself. priority is the scheduling priority; stackSizeMiB 0 keeps
/// the platform default, above 64 gives 64 MiB. Returns false and starts
/// nothing for an empty body or when the thread cannot be created. An exception
/// that escapes the body is swallowed and the exit function still runs, so the
/// thread always finishes its bookkeeping.
bool StartThread(ThreadFunction body, ThreadFunction exitFunction, int priority,
                 unsigned stackSizeMiB, ThreadHandle& thread);
bool StartThread(ThreadFunction body, ThreadFunction exitFunction, ThreadHandle& thread);
bool StartThread(ThreadFunction body, ThreadFunction exitFunction, int priority,
                 ThreadHandle& thread);
bool StartThread(ThreadFunction body, ThreadHandle& thread);
bool StartThread(ThreadFunction body, int priority, ThreadHandle& thread);
bool StartThread(ThreadFunction body, int priority, unsigned stackSizeMiB, ThreadHandle& thread);

}  // namespace qxpl
