#include "engine/sim/DatabaseWriter.h"

#include "results/ResultsConnection.h"

DatabaseWriter::DatabaseWriter() = default;

DatabaseWriter::~DatabaseWriter()
{
    Stop();
    connection_.reset();
    std::lock_guard<std::mutex> lock(queueMutex_);
    queue_.clear();
}

void DatabaseWriter::SetConnection(std::shared_ptr<resultdb::Connection> connection)
{
    std::lock_guard<std::mutex> apply(applyMutex_);
    connection_ = std::move(connection);
}

void DatabaseWriter::AddRevisions(RevisionList& revisions)
{
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        for (auto& revision : revisions) {
            if (revision)
                queue_.push_back(std::move(revision));
        }
    }
    revisions.clear();
}

void DatabaseWriter::Flush(bool now)
{
    if (!running_.load() || stopRequested_.load() || now) {
        ApplyQueue();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
    }
    wake_.notify_one();
}

int DatabaseWriter::GetQueueSize() const
{
    std::lock_guard<std::mutex> lock(queueMutex_);
    return static_cast<int>(queue_.size());
}

bool DatabaseWriter::IsQueueEmpty() const
{
    std::lock_guard<std::mutex> lock(queueMutex_);
    return queue_.empty();
}

bool DatabaseWriter::Start()
{
    if (running_.load() || thread_.joinable())
        return false;
    stopRequested_ = false;
    // Running before the thread exists, so no flush in between applies the
    // queue on the caller's thread beside it.
    running_ = true;
    try {
        thread_ = std::thread([this] { Run(); });
    } catch (...) {
        running_ = false;
        return false;
    }
    return true;
}

void DatabaseWriter::Stop()
{
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        stopRequested_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id())
        thread_.join();
}

void DatabaseWriter::Close()
{
    if (!connection_)
        return;
    Stop();
    Flush(false);
    std::lock_guard<std::mutex> apply(applyMutex_);
    connection_.reset();
}

void DatabaseWriter::Run()
{
    std::unique_lock<std::mutex> lock(queueMutex_);
    for (;;) {
        wake_.wait(lock, [this] { return !queue_.empty() || stopRequested_.load(); });
        if (queue_.empty())
            break;  // stop requested and nothing left to write
        lock.unlock();
        ApplyQueue();
        lock.lock();
    }
    stopRequested_ = true;
    running_ = false;
}

void DatabaseWriter::ApplyQueue()
{
    std::lock_guard<std::mutex> apply(applyMutex_);
    std::deque<std::unique_ptr<resultdb::DatabaseRevision>> batch;
    {
        std::lock_guard<std::mutex> lock(queueMutex_);
        batch.swap(queue_);
    }
    if (batch.empty())
        return;
    if (!connection_) {
        // Nowhere to write: the batch is lost, and that is a failure.
        failedWrites_ += static_cast<std::int64_t>(batch.size());
        return;
    }
    for (auto& revision : batch) {
        if (revision->MarksRunComplete() && HasFailed()) {
            revision.reset();
            continue;
        }
        if (connection_->WriteRevision(*revision))
            ++writtenRevisions_;
        else
            ++failedWrites_;
        revision.reset();
    }
    if (!connection_->Commit())
        ++failedWrites_;
}
