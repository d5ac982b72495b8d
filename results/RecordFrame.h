#pragma once

// The records of one frame in memory, the common part of the agent and the
// elevator frames: fixed-size records back to back, each beginning with its
// int32 ID (little-endian), and an index from ID to record position. The
// frame number is -1 for a frame that holds nothing yet.

#include <cstdint>
#include <istream>
#include <ostream>
#include <vector>

#include "results/AgentIndex.h"
#include "results/DatabaseClient.h"
#include "results/DbConnection.h"

namespace resultdb {

class RecordFrame : public DatabaseClient, public db::Connection::BlobAllocator {
public:
    /// Resizes the record bytes to exactly `size` (new bytes zero); null for 0 or less.
    void* Allocate(int size) override;

    void ReserveRecords(int count);

    const char* GetData() const { return bytes_.empty() ? nullptr : bytes_.data(); }
    int GetByteSize() const { return static_cast<int>(bytes_.size()); }
    int GetRecordCount() const { return static_cast<int>(bytes_.size() / static_cast<std::size_t>(recordSize_)); }

    double GetFrameNumber() const { return frameNumber_; }
    void SetFrameNumber(double frameNumber) { frameNumber_ = frameNumber; }
    bool IsValid() const { return frameNumber_ >= 0.0; }
    void Clear();

    void WriteToStream(std::ostream& out) const;
    bool ReadFromStream(std::istream& in);

protected:
    RecordFrame(int recordSize, double frameNumber);

    /// The position of the record with `id`, or -1.
    int FindIndex(std::int32_t id) const { return index_.Find(id); }
    /// No range check: callers stay below the record count.
    std::int32_t GetIdAt(int position) const;
    /// The first byte of the record at `position`.
    unsigned char* RecordAt(int position);
    const unsigned char* RecordAt(int position) const;
    void RebuildIndex();
    /// Takes other's records (other wins for the same ID), sorted by ID.
    void MergeRecords(const RecordFrame& other);

    int recordSize_;
    double frameNumber_;
    std::vector<char> bytes_;
    AgentIndex index_;
};

}  // namespace resultdb
