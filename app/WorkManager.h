#pragma once

#include <atomic>

#include "app/WindowsThreadPool.h"

/// The thread pool that a project's long jobs run their work units on: a
/// qxpl::WindowsThreadPool that also says in the log how it was started.
class WorkManager : public qxpl::WindowsThreadPool {
public:
    WorkManager() = default;
    ~WorkManager() override = default;

    /// Starts the pool (see qxpl::WindowsThreadPool::Start).
    void Start(int workerCount) override;
    void Stop() override;

    /// Starts the pool with `threadCount` workers (1: in order on the calling
    /// thread; 0 or less: no limit, every hardware thread). Unless `quiet`,
    /// writes one verbose line saying what was started: threading disabled,
    /// the limit, or for no limit the number of threads the pool really has.
    void Start(int threadCount, bool quiet);
    /// The count given to the last Start (0 before it and after Stop).
    int GetThreadCount() const { return GetWorkerCount(); }
    /// True from Start to Stop.
    bool IsStarted() const { return started_.load(); }

private:
    std::atomic<bool> started_{false};
};
