#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

#include "app/ThreadPoolBase.h"

namespace qxpl {

/// The thread pool over the task scheduler (oneTBB). Start with a worker count
/// other than 1 creates a task arena limited to that many threads (every
/// hardware thread for 0 or less); each run executes inside it, so parallel
/// work started by the work functions also stays within the limit. Without an
/// arena (count 1, or stopped) every run executes in order on the calling
/// thread.
///
/// Progress callbacks always run on the calling thread: in order after each
/// item, in parallel from a polling loop whenever the completed count changed.
class WindowsThreadPool : public ThreadPoolBase {
public:
    WindowsThreadPool();
    ~WindowsThreadPool() override;

    void Start(int workerCount) override;
    /// Releases the arena, then stops as the base does.
    void Stop() override;
    void ProcessWUs(WorkUnitList& units, WorkLoadType kind) override;

    /// Calls f on every element of [first, last): in parallel when the pool has
    /// an arena, else in order on the calling thread. An exception from f ends
    /// the run (in parallel, elements not yet started are skipped) and passes
    /// on to the caller.
    template <typename Iterator, typename Function>
    void ProcessForEach(Iterator first, Iterator last, Function f);

    /// True while the pool has an arena, that is runs in parallel.
    bool HasScheduler() const { return scheduler_ != nullptr; }
    /// The most threads a run uses at once: the arena's concurrency, or 1
    /// without an arena.
    int GetConcurrency() const;

private:
    struct Scheduler;

    bool RunsInParallel() const { return workerCount_ != 1 && scheduler_ != nullptr; }

    void ProcessSerially(WorkUnitList& units);

    template <typename Iterator, typename Function>
    void ProcessForEachInternal(Iterator first, Iterator last, Function& f);

    /// The parallel loop behind ProcessForEachInternal: element(i) for i in
    /// [0, count) inside the arena, with progress reports when a callback is set.
    void RunParallel(std::size_t count, const std::function<void(std::size_t)>& element);
    void RunParallelWithProgress(std::size_t count, const std::function<void(std::size_t)>& element);

    std::unique_ptr<Scheduler> scheduler_;
};

template <typename Iterator, typename Function>
void WindowsThreadPool::ProcessForEach(Iterator first, Iterator last, Function f) {
    if (first == last) {
        return;
    }
    RunMark mark(*this);
    if (RunsInParallel()) {
        ProcessForEachInternal(first, last, f);
        return;
    }
    if (!progressCallback_) {
        for (; first != last; ++first) {
            f(*first);
        }
        return;
    }
    int count = 0;
    for (; first != last; ++first) {
        f(*first);
        ++count;
        if (ReportProgress(count)) {
            break;
        }
    }
}

template <typename Iterator, typename Function>
void WindowsThreadPool::ProcessForEachInternal(Iterator first, Iterator last, Function& f) {
    using Category = typename std::iterator_traits<Iterator>::iterator_category;
    if constexpr (std::is_base_of_v<std::random_access_iterator_tag, Category>) {
        using Difference = typename std::iterator_traits<Iterator>::difference_type;
        const auto count = static_cast<std::size_t>(last - first);
        RunParallel(count, [&](std::size_t i) { f(*(first + static_cast<Difference>(i))); });
    } else {
        // The loop hands out index ranges, so other iterators are collected first.
        std::vector<Iterator> items;
        for (; first != last; ++first) {
            items.push_back(first);
        }
        RunParallel(items.size(), [&](std::size_t i) { f(*items[i]); });
    }
}

}  // namespace qxpl
