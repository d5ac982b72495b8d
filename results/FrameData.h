#pragma once

// The agent records of one frame in memory: whole 46-byte records back to
// back (AgentFrameRecord) and an index from agent ID to record position.
// Writing records in place (ResizeRecords, then GetRecordBytes) leaves the
// index alone; reading, merging and streaming rebuild it. Records of a
// stored frame are in ascending agent-ID order.

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "results/AgentFrameRecord.h"
#include "results/RecordFrame.h"

namespace resultdb {

class Connection;

class FrameData : public RecordFrame {
public:
    FrameData();
    explicit FrameData(double frameNumber);
    FrameData(const FrameData& other);
    FrameData& operator=(const FrameData& other);
    ~FrameData() override;

    void AppendRecord(const AgentFrameRecord& record);
    void ResizeRecords(int count);
    /// First and one-past-last record byte, for filling or reading in place.
    std::pair<char*, char*> GetRecordBytes();
    static int GetRecordSize() { return AgentFrameRecord::kSize; }

    bool GetRecordAt(int position, AgentFrameRecord& out) const;
    bool GetAgentRecord(int agentId, AgentFrameRecord& out) const;
    int FindAgentIndex(int agentId) const { return FindIndex(agentId); }
    /// No range check: callers stay below the record count.
    int GetAgentIdAt(int position) const { return GetIdAt(position); }

    /// Loads stored frame `frame` from table Frames of `schema`. A frame
    /// without a row or without agents reads as no records (true). False, with
    /// `errorText` set and no records, for a blob that does not decode and for
    /// a frame-data format this library cannot read: damaged data is never
    /// shown as agents.
    bool ReadFromDatabase(Connection& connection, int frame, const std::string& schema, std::string& errorText);
    bool ReadFromDatabase(Connection& connection, int frame, const std::string& schema);

    /// The frame between two consecutive frames at fractional `frame`.
    static void Interpolate(FrameData& out, const FrameData& lower, const FrameData& upper, double frame);
    /// Takes other's records (other wins for the same agent), sorted by agent ID.
    void Merge(const FrameData& other) { MergeRecords(other); }
};

}  // namespace resultdb
