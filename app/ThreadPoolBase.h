#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <pthread.h>

#include <tbb/concurrent_vector.h>

#include "app/WorkUnit.h"

/// The library-wide default worker count of a thread pool: 0, no limit.
inline constexpr int DefaultThreadCount = 0;

namespace qxpl {

/// A pool that runs batches of work units: the work functions concurrently,
/// then the finish functions in list order on the calling thread. Both kinds of
/// run report the number of completed items to an optional progress callback
/// on the calling thread, which may ask a cancellable run to stop; callers then
/// read IsCancelled() to discard partial results.
///
/// One thread drives a pool at a time; busy is a mark, not a lock.
class ThreadPoolBase {
public:
    /// Passed to the processing operations; no pool distinguishes the kinds.
    /// Queries pass Normal, the navigation network's build passes Heavy.
    enum class WorkLoadType : int { Normal = 0, Light = 1, Heavy = 2 };

    using WorkUnitList = tbb::concurrent_vector<WorkUnit*>;
    /// Called with the number of completed items; false asks for a stop.
    using ProgressCallback = std::function<bool(int)>;

    ThreadPoolBase();
    /// Deletes any units still queued.
    virtual ~ThreadPoolBase();
    ThreadPoolBase(const ThreadPoolBase&) = delete;
    ThreadPoolBase& operator=(const ThreadPoolBase&) = delete;

    /// Stops the pool, then keeps workerCount (1: in order on the calling
    /// thread; 0 or less: no limit; n > 1: at most n workers) and records the
    /// calling thread as the owner.
    virtual void Start(int workerCount);
    /// Deletes the queued units, sets the worker count to 0 and clears busy.
    virtual void Stop();
    /// Runs the queued units through ProcessWUs.
    virtual void ProcessQueuedWUs(WorkLoadType kind);
    /// Runs every unit of units and then finishes and deletes them; on return
    /// the list is empty. When a work or finish function throws, the remaining
    /// units are deleted unfinished, the list is emptied and the exception
    /// passes on to the caller.
    virtual void ProcessWUs(WorkUnitList& units, WorkLoadType kind) = 0;
    /// A new copy of the handle of the thread that last called Start, or null
    /// before the first Start.
    virtual std::unique_ptr<pthread_t> GetOwnerThread() const;

    /// The pool's own list. Callers append units (created with new) directly;
    /// the pool owns every unit in it.
    WorkUnitList& GetQueuedWUs() { return queuedUnits_; }

    const ProgressCallback& GetProgressCallback() const { return progressCallback_; }
    void SetProgressCallback(ProgressCallback callback) { progressCallback_ = std::move(callback); }

    /// Whether a false answer of the progress callback stops the run.
    bool IsCancellable() const { return cancellable_; }
    void SetCancellable(bool cancellable) { cancellable_ = cancellable; }

    /// True after a run was stopped through the progress callback; cleared when
    /// the next run starts on an idle pool.
    bool IsCancelled() const { return cancelled_.load(); }
    /// True while a run is in progress.
    bool IsBusy() const { return busy_; }
    int GetWorkerCount() const { return workerCount_; }

protected:
    /// Marks a run for its scope: on an idle pool sets busy and clears
    /// cancelled; a nested run leaves both alone. The scope's end restores busy,
    /// also when the run ends by an exception.
    class RunMark {
    public:
        explicit RunMark(ThreadPoolBase& pool);
        ~RunMark();
        RunMark(const RunMark&) = delete;
        RunMark& operator=(const RunMark&) = delete;

    private:
        ThreadPoolBase& pool_;
        bool wasBusy_;
    };

    /// Calls the progress callback, when set, with completed. Returns true when
    /// the run should stop: the callback answered false on a cancellable pool;
    /// cancelled is then set.
    bool ReportProgress(int completed);
    void MarkCancelled() { cancelled_.exchange(true); }

    /// Unless the run was cancelled, calls Finish of each unit that has one, in
    /// list order; deletes every unit and empties the list. Null entries are
    /// skipped.
    void FinishPass(WorkUnitList& units);
    /// Deletes every unit of the list unfinished and empties it.
    static void DiscardUnits(WorkUnitList& units);

    WorkUnitList queuedUnits_;
    ProgressCallback progressCallback_;
    bool cancellable_ = false;
    std::atomic<bool> cancelled_{false};
    bool busy_ = false;
    int workerCount_ = DefaultThreadCount;
    std::unique_ptr<pthread_t> ownerThread_;
};

}  // namespace qxpl
