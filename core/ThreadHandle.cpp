#include "core/ThreadHandle.h"

#include <utility>

#include "core/ThreadState.h"

namespace qxpl {

ThreadHandle::ThreadHandle() = default;

ThreadHandle::ThreadHandle(const ThreadHandle& other)
    : id_(other.id_ ? std::make_unique<pthread_t>(*other.id_) : nullptr), state_(other.state_) {}

ThreadHandle& ThreadHandle::operator=(const ThreadHandle& other) {
    if (this != &other) {
        id_ = other.id_ ? std::make_unique<pthread_t>(*other.id_) : nullptr;
        state_ = other.state_;
    }
    return *this;
}

ThreadHandle::ThreadHandle(ThreadHandle&&) noexcept = default;
ThreadHandle& ThreadHandle::operator=(ThreadHandle&&) noexcept = default;
ThreadHandle::~ThreadHandle() = default;

pthread_t ThreadHandle::GetId() const {
    return id_ ? *id_ : pthread_t{};
}

bool ThreadHandle::HasFinished() const {
    return state_ && state_->finished.load(std::memory_order_acquire);
}

pthread_t* ThreadHandle::PrepareId(std::shared_ptr<ThreadState> state) {
    id_ = std::make_unique<pthread_t>();
    state_ = std::move(state);
    return id_.get();
}

void ThreadHandle::Clear() {
    id_.reset();
    state_.reset();
}

}  // namespace qxpl
