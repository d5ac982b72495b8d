#pragma once

#include <cstdint>
#include <vector>

namespace geometry {

/// An integer-keyed priority queue of cells for Dial's algorithm: a ring of
/// buckets indexed by key modulo the bucket count, read from a cursor that
/// only moves forward. Correct only while every queued key lies in
/// [cursor, cursor + highest bucket index]; the distance propagation's step
/// costs keep to that. Popped buckets keep their capacity.
class CyclicBucketQueue {
public:
    struct Cell {
        int32_t column = 0;
        int32_t row = 0;
    };

    /// Cursor at `startKey`, highestBucket + 1 empty buckets; a highest bucket
    /// index below -1 throws std::length_error.
    CyclicBucketQueue(uint64_t startKey, int64_t highestBucket);

    bool IsEmpty() const { return count_ == 0; }
    uint64_t GetCount() const { return count_; }
    /// The key of the last entry popped (the start key before any).
    uint64_t GetCursor() const { return cursor_; }

    void Push(uint64_t key, Cell cell) {
        buckets_[key % buckets_.size()].cells.push_back(cell);
        ++count_;
    }

    /// Takes the entry with the smallest key; its key becomes the cursor.
    /// False, taking nothing, when the queue is empty.
    bool Pop(Cell& cell) {
        if (count_ == 0) {
            return false;
        }
        const std::size_t n = buckets_.size();
        Bucket* bucket = &buckets_[cursor_ % n];
        while (bucket->read == bucket->cells.size()) {
            ++cursor_;
            bucket = &buckets_[cursor_ % n];
        }
        cell = bucket->cells[bucket->read++];
        if (bucket->read == bucket->cells.size()) {
            bucket->cells.clear();
            bucket->read = 0;
        }
        --count_;
        return true;
    }

private:
    struct Bucket {
        std::size_t read = 0;
        std::vector<Cell> cells;
    };

    uint64_t cursor_ = 0;
    std::vector<Bucket> buckets_;
    uint64_t count_ = 0;
};

}  // namespace geometry
