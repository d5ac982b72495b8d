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

#include "results/ElevatorFrameState.h"
#include "results/RecordFrame.h"

namespace resultdb {

class Connection;

class ElevatorFrameData : public RecordFrame {
public:
    static constexpr int kRecordSize = 9;

    ElevatorFrameData() : RecordFrame(kRecordSize, -1.0) {}
    explicit ElevatorFrameData(double frameNumber) : RecordFrame(kRecordSize, frameNumber) {}

    static std::int8_t EncodeDoorState(int state, float openness);
    static void DecodeDoorState(std::int8_t code, std::int32_t& state, float& openness);

    void AppendRecord(std::int32_t elevatorId, float elevation, int doorState, float openness);

    bool GetElevatorState(std::int32_t elevatorId, ElevatorFrameState& out) const;
    bool GetStateAt(int position, ElevatorFrameState& out) const;
    int FindElevatorIndex(std::int32_t elevatorId) const { return FindIndex(elevatorId); }
    std::int32_t GetElevatorIdAt(int position) const { return GetIdAt(position); }

    /// A missing row reads as no records.
    void ReadFromDatabase(Connection& connection, int frame, const std::string& schema);
    static void Interpolate(ElevatorFrameData& out, const ElevatorFrameData& lower, const ElevatorFrameData& upper,
                            double frame);
    void Merge(const ElevatorFrameData& other) { MergeRecords(other); }
};

}  // namespace resultdb
