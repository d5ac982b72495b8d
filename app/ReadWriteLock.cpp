#include "app/ReadWriteLock.h"

namespace qxpl {

ReadWriteLock::ReadWriteLock()
{
    pthread_rwlock_init(&lock_, nullptr);
}

ReadWriteLock::~ReadWriteLock()
{
    pthread_rwlock_destroy(&lock_);
}

bool ReadWriteLock::LockRead()
{
    return pthread_rwlock_rdlock(&lock_) == 0;
}

bool ReadWriteLock::LockWrite()
{
    return pthread_rwlock_wrlock(&lock_) == 0;
}

bool ReadWriteLock::Lock(int mode)
{
    return mode == S_Write ? LockWrite() : LockRead();
}

bool ReadWriteLock::Unlock()
{
    return pthread_rwlock_unlock(&lock_) == 0;
}

}  // namespace qxpl
