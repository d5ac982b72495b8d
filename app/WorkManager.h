#pragma once

#include <atomic>

/// The scheduler of a project's parallel work. Least form: it keeps the thread
/// count it was started with and reports it; the pool, the progress bar and
/// the stop and cancel flags come with the work units that use them.
class WorkManager {
public:
    WorkManager() = default;
    WorkManager(const WorkManager&) = delete;
    WorkManager& operator=(const WorkManager&) = delete;

    /// Starts with `threadCount` workers (0 or less: no limit, one per
    /// processor). Unless `quiet`, writes the threading line to the log.
    void Start(int threadCount, bool quiet);
    /// The count given to Start (0 before it); 0 or less means no limit.
    int GetThreadCount() const { return threadCount_.load(); }
    bool IsStarted() const { return started_.load(); }

private:
    std::atomic<int> threadCount_{0};
    std::atomic<bool> started_{false};
};
