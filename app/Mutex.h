#pragma once

#include <pthread.h>

namespace qxpl {

/// Mutual-exclusion lock over a POSIX threads mutex. A normal mutex (the
/// default) deadlocks when its owner locks it again; code that may re-enter
/// itself, such as message dispatch, builds the recursive kind instead, whose
/// owner may lock it repeatedly and must unlock it as often.
///
/// Failures of the platform show only in the boolean results; nothing throws.
/// A mutex must not be destroyed while it is locked.
class Mutex {
public:
    /// A normal (non-recursive) mutex.
    Mutex();
    /// A recursive mutex when `recursive` is true, else a normal one.
    explicit Mutex(bool recursive);
    ~Mutex();
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    /// Waits for and takes the mutex; true when the platform reports success.
    bool Lock();
    /// Takes the mutex only when it is free; true when it was taken.
    bool TryLock();
    /// Releases the mutex; true when the platform reports success.
    bool Unlock();

private:
    pthread_mutex_t mutex_;
    // Kept alive as long as the mutex it initialised, destroyed after it.
    pthread_mutexattr_t attributes_;
};

}  // namespace qxpl
