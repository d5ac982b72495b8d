#include "app/WindowsThreadPool.h"

#include <atomic>
#include <exception>
#include <thread>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_arena.h>
#include <tbb/task_group.h>

namespace qxpl {

struct WindowsThreadPool::Scheduler {
    explicit Scheduler(int workerCount)
        : arena(workerCount > 0 ? workerCount : tbb::task_arena::automatic) {
        // Created now so that a failure shows in Start, not in the first run.
        arena.initialize();
    }

    tbb::task_arena arena;
};

namespace {

// Completed-item counters, one per arena slot on its own cache line, so that
// workers do not contend; only the polling thread adds them up.
struct alignas(64) SlotCounter {
    std::atomic<int> value{0};
};

class SlotCounters {
public:
    explicit SlotCounters(int slots) : counters_(static_cast<std::size_t>(slots) + 1) {}

    void Increment() {
        const int slot = tbb::this_task_arena::current_thread_index();
        // A thread outside the arena's slots shares the spare counter; the
        // counters are atomic, so that stays correct.
        const std::size_t index = (slot >= 0 && static_cast<std::size_t>(slot) + 1 < counters_.size())
                                      ? static_cast<std::size_t>(slot)
                                      : counters_.size() - 1;
        counters_[index].value.fetch_add(1, std::memory_order_relaxed);
    }

    int Sum() const {
        int sum = 0;
        for (const SlotCounter& counter : counters_) {
            sum += counter.value.load(std::memory_order_relaxed);
        }
        return sum;
    }

private:
    std::vector<SlotCounter> counters_;
};

}  // namespace

WindowsThreadPool::WindowsThreadPool() = default;

WindowsThreadPool::~WindowsThreadPool() {
    WindowsThreadPool::Stop();
}

void WindowsThreadPool::Start(int workerCount) {
    ThreadPoolBase::Start(workerCount);
    if (workerCount != 1) {
        scheduler_ = std::make_unique<Scheduler>(workerCount);
    }
}

int WindowsThreadPool::GetConcurrency() const {
    return scheduler_ ? scheduler_->arena.max_concurrency() : 1;
}

void WindowsThreadPool::Stop() {
    scheduler_.reset();
    ThreadPoolBase::Stop();
}

void WindowsThreadPool::ProcessWUs(WorkUnitList& units, WorkLoadType /*kind*/) {
    if (units.empty()) {
        return;
    }
    if (!RunsInParallel()) {
        ProcessSerially(units);
        return;
    }
    RunMark mark(*this);
    try {
        auto work = [](WorkUnit* unit) {
            if (unit != nullptr) {
                unit->DoWork();
            }
        };
        ProcessForEachInternal(units.begin(), units.end(), work);
    } catch (...) {
        DiscardUnits(units);
        throw;
    }
    FinishPass(units);
}

void WindowsThreadPool::ProcessSerially(WorkUnitList& units) {
    RunMark mark(*this);
    const bool hadCallback = static_cast<bool>(progressCallback_);
    try {
        // The size is read afresh: a work function may append to the list.
        for (std::size_t i = 0; i < units.size(); ++i) {
            if (units[i] != nullptr) {
                units[i]->DoWork();
            }
            if (hadCallback && ReportProgress(static_cast<int>(i + 1))) {
                break;
            }
        }
    } catch (...) {
        DiscardUnits(units);
        throw;
    }
    FinishPass(units);
}

void WindowsThreadPool::RunParallel(std::size_t count,
                                    const std::function<void(std::size_t)>& element) {
    if (count == 0) {
        return;
    }
    if (progressCallback_) {
        RunParallelWithProgress(count, element);
        return;
    }
    // The calling thread joins the arena and works in the loop itself.
    scheduler_->arena.execute([&] {
        tbb::parallel_for(
            tbb::blocked_range<std::size_t>(0, count),
            [&](const tbb::blocked_range<std::size_t>& range) {
                for (std::size_t i = range.begin(); i != range.end(); ++i) {
                    element(i);
                }
            },
            tbb::auto_partitioner());
    });
}

void WindowsThreadPool::RunParallelWithProgress(std::size_t count,
                                                const std::function<void(std::size_t)>& element) {
    tbb::task_arena& arena = scheduler_->arena;
    SlotCounters counters(arena.max_concurrency());
    std::atomic<int> stop{0};
    std::atomic<bool> finished{false};
    std::exception_ptr error;

    // The loop runs on a helper thread that joins the arena, while the calling
    // thread only polls and reports. Handing the loop to the arena's own
    // workers instead would never start it when the arena has no worker slot
    // (one hardware thread, or a process-wide limit of one thread), and the
    // calling thread would poll for ever.
    std::thread loop([&] {
        try {
            arena.execute([&] {
                tbb::task_group group;
                group.run([&] {
                    tbb::parallel_for(
                        tbb::blocked_range<std::size_t>(0, count),
                        [&](const tbb::blocked_range<std::size_t>& range) {
                            for (std::size_t i = range.begin(); i != range.end(); ++i) {
                                if (stop.load(std::memory_order_relaxed) == 0) {
                                    element(i);
                                }
                                // Skipped elements count too, so the count
                                // always reaches the total.
                                counters.Increment();
                            }
                        },
                        tbb::auto_partitioner());
                });
                group.wait();
            });
        } catch (...) {
            error = std::current_exception();
        }
        finished.store(true, std::memory_order_release);
    });

    const int total = static_cast<int>(count);
    int done = counters.Sum();
    int previous = 0;  // nothing reported yet: a loop that ends before the first poll still reports its total
    bool stopSignalled = false;
    try {
        // Also ends when the loop ended early by an exception: the count then
        // never reaches the total.
        while (done < total && !finished.load(std::memory_order_acquire)) {
            if (done != previous) {
                if (!stopSignalled && ReportProgress(done)) {
                    stop.exchange(1);
                    stopSignalled = true;
                }
                previous = done;
            }
            std::this_thread::yield();
            done = counters.Sum();
        }
    } catch (...) {
        // The callback threw: skip what is left and wait for the loop, which
        // must not outlive this frame.
        stop.exchange(1);
        loop.join();
        throw;
    }
    loop.join();
    if (error) {
        std::rethrow_exception(error);
    }
    done = counters.Sum();
    if (done != previous && !stopSignalled && progressCallback_) {
        progressCallback_(done);  // the answer no longer matters
    }
}

}  // namespace qxpl
