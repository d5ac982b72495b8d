#pragma once

#include <pthread.h>

namespace qxpl {

/// A process-private spin lock for critical sections of a few instructions:
/// flipping a flag, pushing a queue entry. It busy-waits, so it is wrong for
/// anything that may block, and it is not recursive: a thread must not take it
/// twice. Every operation reports failure by its result and never throws.
class SpinLock {
public:
    SpinLock();
    ~SpinLock();
    SpinLock(const SpinLock&) = delete;
    SpinLock& operator=(const SpinLock&) = delete;

    /// Spins until the lock is held; true when the platform reports success.
    bool Lock();
    /// Takes the lock only if it is free; false when it is busy or on error.
    bool TryLock();
    /// Releases the lock; true on success.
    bool Unlock();

private:
    pthread_spinlock_t lock_;
};

}  // namespace qxpl
