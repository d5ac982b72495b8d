#pragma once

#include <memory>
#include <pthread.h>

namespace qxpl {

struct ThreadState;

/// The handle of a thread started by StartThread: an owning copy of the
/// platform's thread identifier plus the state shared with the running thread.
/// Copies hold their own copy of the identifier and share the state.
class ThreadHandle {
public:
    ThreadHandle();
    ThreadHandle(const ThreadHandle& other);
    ThreadHandle& operator=(const ThreadHandle& other);
    ThreadHandle(ThreadHandle&&) noexcept;
    ThreadHandle& operator=(ThreadHandle&&) noexcept;
    ~ThreadHandle();

    /// True once a thread has been started into this handle.
    bool IsSet() const { return id_ != nullptr; }

    /// The platform identifier; only meaningful while IsSet(). The thread may
    /// have ended and detached, so the identifier can name another thread.
    pthread_t GetId() const;

    /// True when the thread has run its body and exit function to the end.
    bool HasFinished() const;

    /// Used by the thread functions: the state shared with the thread (opaque
    /// outside Thread.cpp), and filling the handle for a newly started thread.
    const std::shared_ptr<ThreadState>& GetState() const { return state_; }
    /// Storage the platform's thread creation writes the identifier into.
    pthread_t* PrepareId(std::shared_ptr<ThreadState> state);
    void Clear();

private:
    std::unique_ptr<pthread_t> id_;
    std::shared_ptr<ThreadState> state_;
};

}  // namespace qxpl
