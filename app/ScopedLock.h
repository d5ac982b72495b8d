#pragma once

namespace qxpl {

/// Holds a lock for the rest of a scope: locks it on construction when the
/// pointer is not null and unlocks it when the scope ends, also when the scope
/// is left by an exception. Works with anything that has Lock() and Unlock()
/// (qxpl::Mutex, qxpl::SpinLock, zr::Log); their results are ignored.
///
///     qxpl::ScopedLock guard(&mutex_);
template <typename Lockable>
class ScopedLock {
public:
    explicit ScopedLock(Lockable* lock) : lock_(lock)
    {
        if (lock_ != nullptr) {
            lock_->Lock();
        }
    }
    ~ScopedLock()
    {
        if (lock_ != nullptr) {
            lock_->Unlock();
        }
    }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

private:
    Lockable* lock_;
};

}  // namespace qxpl
