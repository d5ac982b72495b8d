#pragma once

// The results writer thread: producers append revisions in batches and wake
// it; it writes each revision through the results connection, deletes it and
// commits once per batch. While the thread is not running (before Start,
// after Stop) the same batch work runs on the caller's thread, so nothing
// queued is ever stranded.
//
// The thread waits on a predicate (queue not empty, or stop requested), so a
// wake-up given before the thread first waits is never lost.
//
// A write or a commit that fails marks the writer as failed; from then on a
// revision that would mark the run as complete is dropped unwritten, so a
// file whose recording lost data never claims to hold the whole run.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "results/DatabaseClient.h"
#include "results/DatabaseRevision.h"

namespace resultdb {
class Connection;
}

using RevisionList = std::vector<std::unique_ptr<resultdb::DatabaseRevision>>;

class DatabaseWriter : public resultdb::DatabaseClient {
public:
    DatabaseWriter();
    /// Stops the thread, releases the connection and deletes anything still
    /// queued unwritten.
    ~DatabaseWriter();
    DatabaseWriter(const DatabaseWriter&) = delete;
    DatabaseWriter& operator=(const DatabaseWriter&) = delete;

    void SetConnection(std::shared_ptr<resultdb::Connection> connection);
    /// Appends the revisions in order and takes them over (the list is left
    /// empty). Does not wake the thread.
    void AddRevisions(RevisionList& revisions);
    /// Applies the queue on the calling thread when the thread is not
    /// running, a stop was requested or `now` is set; otherwise wakes it.
    void Flush(bool now);
    int GetQueueSize() const;
    bool IsQueueEmpty() const;

    /// Starts the thread; false when it already runs or could not start.
    bool Start();
    /// Asks the thread to stop and waits for it. A thread busy with a batch
    /// finishes it and writes whatever is queued before it ends.
    void Stop();
    bool IsRunning() const { return running_.load(); }
    bool IsStopRequested() const { return stopRequested_.load(); }

    /// Stops, writes what is still queued on the calling thread and releases
    /// the connection. Nothing without a connection.
    void Close();

    /// True once a write or a commit failed.
    bool HasFailed() const { return failedWrites_.load() > 0; }
    std::int64_t GetFailedWriteCount() const { return failedWrites_.load(); }
    std::int64_t GetWrittenCount() const { return writtenRevisions_.load(); }

private:
    void Run();
    void ApplyQueue();

    mutable std::mutex queueMutex_;
    std::deque<std::unique_ptr<resultdb::DatabaseRevision>> queue_;
    std::condition_variable wake_;
    std::shared_ptr<resultdb::Connection> connection_;
    std::thread thread_;
    std::atomic<bool> running_{false};
    std::atomic<bool> stopRequested_{false};
    std::atomic<std::int64_t> failedWrites_{0};
    std::atomic<std::int64_t> writtenRevisions_{0};
    // Batches are applied one at a time, so revisions reach the file in the
    // order they were added even when a forced flush meets the thread.
    std::mutex applyMutex_;
};
