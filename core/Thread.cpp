#include "core/Thread.h"

#include <cxxabi.h>
#include <memory>
#include <sched.h>
#include <utility>

#include "core/ThreadState.h"

namespace qxpl {

namespace {

constexpr unsigned kMaxStackSizeMiB = 64;

/// Owned by the new thread from the moment it starts.
struct StartRecord {
    ThreadFunction body;
    ThreadFunction exitFunction;
    std::shared_ptr<ThreadState> state;
};

thread_local ThreadState* t_currentState = nullptr;

/// Marks the thread finished and detaches it on every way out of ThreadMain,
/// including forced unwinding by pthread_exit inside the body.
class FinishGuard {
public:
    explicit FinishGuard(std::shared_ptr<ThreadState> state) : state_(std::move(state)) {}
    ~FinishGuard() {
        t_currentState = nullptr;
        state_->finished.store(true, std::memory_order_release);
        pthread_detach(pthread_self());
    }
    FinishGuard(const FinishGuard&) = delete;
    FinishGuard& operator=(const FinishGuard&) = delete;

private:
    std::shared_ptr<ThreadState> state_;
};

void RunSwallowingErrors(const ThreadFunction& function) {
    if (!function) {
        return;
    }
    try {
        function();
    } catch (abi::__forced_unwind&) {
        throw;  // pthread_exit: must go on unwinding
    } catch (...) {
        // Nobody could receive the error on this thread; letting it escape would
        // terminate the whole process.
    }
}

void* ThreadMain(void* argument) {
    auto* raw = static_cast<StartRecord*>(argument);
    FinishGuard guard(raw->state);
    std::unique_ptr<StartRecord> record(raw);  // destroyed before the guard runs
    t_currentState = record->state.get();
    RunSwallowingErrors(record->body);
    RunSwallowingErrors(record->exitFunction);
    return nullptr;
}

}  // namespace

bool JoinThread(const ThreadHandle& thread) {
    // Every thread of ours detaches itself: joining its identifier would be
    // undefined, and the identifier may already name an unrelated thread.
    (void)thread;
    return false;
}

bool CancelThread(const ThreadHandle& thread, bool wait) {
    const auto& state = thread.GetState();
    if (!thread.IsSet() || !state) {
        return false;
    }
    // Cooperative: an asynchronous cancel would tear through C++ code holding
    // locks and half-built objects, and the identifier of a detached thread may
    // be reused.
    state->stopRequested.store(true, std::memory_order_release);
    if (wait) {
        return JoinThread(thread);
    }
    return !state->finished.load(std::memory_order_acquire);
}

bool IsStopRequested() {
    return t_currentState != nullptr && t_currentState->stopRequested.load(std::memory_order_acquire);
}

bool StartThread(ThreadFunction body, ThreadFunction exitFunction, int priority,
                 unsigned stackSizeMiB, ThreadHandle& thread) {
    if (!body) {
        return false;
    }
    auto state = std::make_shared<ThreadState>();
    auto record = std::make_unique<StartRecord>(
        StartRecord{std::move(body), std::move(exitFunction), state});

    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) {
        return false;
    }
    sched_param schedule{};
    schedule.sched_priority = priority;
    // The default policy takes its priority from the creating thread; a value it
    // does not accept is refused here and the default stays.
    pthread_attr_setschedparam(&attributes, &schedule);
    if (stackSizeMiB != 0) {
        const unsigned mib = stackSizeMiB > kMaxStackSizeMiB ? kMaxStackSizeMiB : stackSizeMiB;
        pthread_attr_setstacksize(&attributes, static_cast<size_t>(mib) << 20);
    }

    pthread_t* id = thread.PrepareId(state);
    const int created = pthread_create(id, &attributes, &ThreadMain, record.get());
    pthread_attr_destroy(&attributes);
    if (created != 0) {
        thread.Clear();
        return false;
    }
    record.release();  // the thread owns it now
    return true;
}

bool StartThread(ThreadFunction body, ThreadFunction exitFunction, ThreadHandle& thread) {
    return StartThread(std::move(body), std::move(exitFunction), 0, kStackSizeNotGiven, thread);
}

bool StartThread(ThreadFunction body, ThreadFunction exitFunction, int priority,
                 ThreadHandle& thread) {
    return StartThread(std::move(body), std::move(exitFunction), priority, kStackSizeNotGiven,
                       thread);
}

bool StartThread(ThreadFunction body, ThreadHandle& thread) {
    return StartThread(std::move(body), ThreadFunction{}, 0, kStackSizeNotGiven, thread);
}

bool StartThread(ThreadFunction body, int priority, ThreadHandle& thread) {
    return StartThread(std::move(body), ThreadFunction{}, priority, kStackSizeNotGiven, thread);
}

bool StartThread(ThreadFunction body, int priority, unsigned stackSizeMiB, ThreadHandle& thread) {
    return StartThread(std::move(body), ThreadFunction{}, priority, stackSizeMiB, thread);
}

}  // namespace qxpl
