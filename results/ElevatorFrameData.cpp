#include "results/ElevatorFrameData.h"

#include "results/AgentFrameRecord.h"
#include "results/ResultNames.h"
#include "results/ResultsConnection.h"

namespace resultdb {

namespace {

constexpr int kOpen = 0;
constexpr int kClosed = 1;
constexpr int kOpening = 2;
constexpr int kClosing = 3;

}  // namespace

std::int8_t ElevatorFrameData::EncodeDoorState(int state, float openness)
{
    switch (state) {
    case kOpen:
        return 127;
    case kOpening:
        return static_cast<std::int8_t>(openness * 127.0f);
    case kClosing:
        return static_cast<std::int8_t>(openness * -128.0f);
    default:
        return 0;
    }
}

void ElevatorFrameData::DecodeDoorState(std::int8_t code, std::int32_t& state, float& openness)
{
    if (code == 0) {
        state = kClosed;
        openness = 0.0f;
    } else if (code == 127 || code == -128) {
        state = kOpen;
        openness = 1.0f;
    } else if (code < 0) {
        state = kClosing;
        openness = static_cast<float>(code) / -128.0f;
    } else {
        state = kOpening;
        openness = static_cast<float>(code) / 127.0f;
    }
}

void ElevatorFrameData::AppendRecord(std::int32_t elevatorId, float elevation, int doorState, float openness)
{
    auto position = static_cast<std::int32_t>(GetRecordCount());
    bytes_.resize(bytes_.size() + kRecordSize);
    unsigned char* record = RecordAt(position);
    WriteInt32LE(record, elevatorId);
    WriteFloatLE(record + 4, elevation);
    record[8] = static_cast<unsigned char>(EncodeDoorState(doorState, openness));
    index_.Set(elevatorId, position);
}

bool ElevatorFrameData::GetStateAt(int position, ElevatorFrameState& out) const
{
    if (position < 0 || position >= GetRecordCount()) {
        out = ElevatorFrameState();
        return false;
    }
    const unsigned char* record = RecordAt(position);
    out.ElevatorID = ReadInt32LE(record);
    out.Elevation = ReadFloatLE(record + 4);
    DecodeDoorState(static_cast<std::int8_t>(record[8]), out.DoorState, out.Openness);
    return true;
}

bool ElevatorFrameData::GetElevatorState(std::int32_t elevatorId, ElevatorFrameState& out) const
{
    return GetStateAt(FindElevatorIndex(elevatorId), out);
}

void ElevatorFrameData::ReadFromDatabase(Connection& connection, int frame, const std::string& schema)
{
    frameNumber_ = frame;
    bytes_.clear();
    index_.Clear();
    if (!connection.ReadBlob(schema, names::ElevatorFrames, names::ElevatorFrameBlob, frame, *this))
        bytes_.clear();
    // A trailing partial record is not counted.
    bytes_.resize(static_cast<std::size_t>(GetRecordCount()) * kRecordSize);
    RebuildIndex();
}

void ElevatorFrameData::Interpolate(ElevatorFrameData& out, const ElevatorFrameData& lower,
                                    const ElevatorFrameData& upper, double frame)
{
    const double t = frame - lower.frameNumber_;
    out.frameNumber_ = frame;
    out.bytes_ = lower.bytes_;
    out.index_ = lower.index_;
    int cursor = 0;
    const int upperCount = upper.GetRecordCount();
    for (int i = 0; i < lower.GetRecordCount(); ++i) {
        ElevatorFrameState s;
        lower.GetStateAt(i, s);
        while (cursor < upperCount && upper.GetElevatorIdAt(cursor) < s.ElevatorID)
            ++cursor;
        if (cursor >= upperCount || upper.GetElevatorIdAt(cursor) != s.ElevatorID)
            continue;  // lower's bytes stay
        ElevatorFrameState u;
        upper.GetStateAt(cursor, u);
        unsigned char* record = out.RecordAt(i);
        WriteFloatLE(record + 4, static_cast<float>(s.Elevation + (static_cast<double>(u.Elevation) - s.Elevation) * t));
        const double a = s.Openness;
        const double b = u.Openness;
        std::int8_t code;
        if (s.DoorState == kOpening && u.DoorState == kClosing) {
            double m = a + (2.0 - b - a) * t;
            code = m == 1.0 ? 127
                   : m < 1.0 ? EncodeDoorState(kOpening, static_cast<float>(m))
                             : EncodeDoorState(kClosing, static_cast<float>(2.0 - m));
        } else if (s.DoorState == kClosing && u.DoorState == kOpening) {
            double v = -a + (b + a) * t;
            code = v == 0.0 ? 0
                   : v < 0.0 ? EncodeDoorState(kClosing, static_cast<float>(-v))
                             : EncodeDoorState(kOpening, static_cast<float>(v));
        } else {
            double v = a + (b - a) * t;
            int state = s.DoorState;
            if (s.DoorState == kOpen)
                state = u.DoorState == kClosed ? kClosing : u.DoorState;
            else if (s.DoorState == kClosed)
                state = u.DoorState == kOpen ? kOpening : u.DoorState;
            code = EncodeDoorState(state, static_cast<float>(v));
        }
        record[8] = static_cast<unsigned char>(code);
    }
}

}  // namespace resultdb
