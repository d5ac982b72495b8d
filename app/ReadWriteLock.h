#pragma once

#include <pthread.h>

namespace qxpl {

/// Reader-writer lock over a POSIX threads read-write lock: many threads may
/// hold it for reading at once, one thread for writing. A read hold is never
/// upgraded: release it, take the write hold, and look again, because another
/// writer may have changed the data in between.
///
/// Every operation reports a platform failure only through a false result.
class ReadWriteLock {
public:
    /// Mode values of Lock.
    static constexpr int S_Read = 0;
    static constexpr int S_Write = 1;

    ReadWriteLock();
    ~ReadWriteLock();
    ReadWriteLock(const ReadWriteLock&) = delete;
    ReadWriteLock& operator=(const ReadWriteLock&) = delete;

    /// Waits for and takes a read hold; true on success.
    bool LockRead();
    /// Waits for and takes the write hold; true on success.
    bool LockWrite();
    /// The write hold when `mode` is 1 (S_Write), a read hold for any other mode.
    bool Lock(int mode);
    /// Ends the calling thread's read or write hold; true on success.
    bool Unlock();

private:
    pthread_rwlock_t lock_;
};

}  // namespace qxpl
