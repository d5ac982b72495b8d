#pragma once

// The elevator cars of one frame: 9-byte records (int32 elevator ID, float
// elevation, int8 door code) back to back, uncompressed, with an index from
// elevator ID to record position. Door codes: 0 closed, 127 open, 1..126
// opening at code/127, -1..-127 closing at code/-128, -128 open.

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "results/AgentIndex.h"
#include "results/DatabaseClient.h"
#include "results/DbConnection.h"
#include "results/ElevatorFrameState.h"

namespace resultdb {

class Connection;

class ElevatorFrameData : public DatabaseClient, public db::Connection::BlobAllocator {
public:
    static constexpr int kRecordSize = 9;

    ElevatorFrameData() = default;
    explicit ElevatorFrameData(double frameNumber) : frameNumber_(frameNumber) {}

    static std::int8_t EncodeDoorState(int state, float openness);
    static void DecodeDoorState(std::int8_t code, std::int32_t& state, float& openness);

    void AppendRecord(std::int32_t elevatorId, float elevation, int doorState, float openness);
    void ReserveRecords(int count);
    void* Allocate(int size) override;

    bool GetElevatorState(std::int32_t elevatorId, ElevatorFrameState& out) const;
    bool GetStateAt(int position, ElevatorFrameState& out) const;
    int FindElevatorIndex(std::int32_t elevatorId) const;
    std::int32_t GetElevatorIdAt(int position) const;

    int GetRecordCount() const { return static_cast<int>(bytes_.size() / kRecordSize); }
    const char* GetData() const { return bytes_.empty() ? nullptr : bytes_.data(); }
    int GetByteSize() const { return static_cast<int>(bytes_.size()); }
    double GetFrameNumber() const { return frameNumber_; }
    void SetFrameNumber(double frameNumber) { frameNumber_ = frameNumber; }
    bool IsValid() const { return frameNumber_ >= 0.0; }
    void Clear();

    /// A missing row reads as no records.
    void ReadFromDatabase(Connection& connection, int frame, const std::string& schema);
    static void Interpolate(ElevatorFrameData& out, const ElevatorFrameData& lower, const ElevatorFrameData& upper,
                            double frame);
    void Merge(const ElevatorFrameData& other);

    void WriteToStream(std::ostream& out) const;
    bool ReadFromStream(std::istream& in);

private:
    void RebuildIndex();

    double frameNumber_ = -1.0;
    std::vector<char> bytes_;
    AgentIndex index_;
};

}  // namespace resultdb
