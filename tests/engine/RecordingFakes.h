#pragma once

// A hand-made scene for the record module: agents that walk the circles of
// the results fixtures, a results record that writes each agent's lifetime
// when it closes, a clock and an elevator.

#include <cmath>
#include <memory>
#include <vector>

#include "engine/agents/AgentResultsRecord.h"
#include "engine/agents/RecordedAgent.h"
#include "core/Clock.h"
#include "engine/sim/RecordedScene.h"
#include "results/AgentLifetimeRevision.h"
#include "results/ElevatorStopRevision.h"
#include "tests/support/ResultsFixtures.h"

namespace qxtest {

/// The simulation clock at 10 frames per second, moved by the tests.
class FakeClock : public Clock {
public:
    FakeClock() : Clock(10.0, 0, 0) {}
};

class LifetimeRecord : public AgentResultsRecord {
public:
    explicit LifetimeRecord(int agent) : agent_(agent) {}
    void Open(std::int32_t frame) override { first_ = frame; }
    void RecordFrame(std::int32_t, std::vector<std::unique_ptr<resultdb::DatabaseRevision>>&) override {}
    void Close(std::int32_t frame, bool, std::vector<std::unique_ptr<resultdb::DatabaseRevision>>& revisions) override
    {
        revisions.push_back(std::make_unique<resultdb::AgentLifetimeRevision>(agent_, first_, frame));
    }

private:
    int agent_;
    std::int32_t first_ = 0;
};

/// Agent `index` at the clock's frame holds exactly MakeAgentRecord(frame, index).
class FakeAgent : public RecordedAgent {
public:
    FakeAgent(int index, const FakeClock& clock) : index_(index), clock_(clock), record_(index) {}
    resultdb::AgentFrameRecord Now() const { return MakeAgentRecord(clock_.GetCurrentFrame(), index_); }
    std::int32_t GetIndex() const override { return index_; }
    Vec3d GetPosition() const override { auto r = Now(); return Vec3d(r.x, r.y, r.z); }
    Vec3d GetVelocity() const override { return Vec3d(Now().speed, 0.0, 0.0); }
    float GetHeading() const override { return Now().heading; }
    std::int32_t GetAvatarIndex() const override { return Now().avatar; }
    float GetAnimationPhase() const override { return Now().animationPhase; }
    Color GetColor() const override
    {
        std::uint32_t c = Now().color;
        return Color(((c >> 24) & 0xFF) / 255.0f + 1e-4f, ((c >> 16) & 0xFF) / 255.0f + 1e-4f,
                     ((c >> 8) & 0xFF) / 255.0f + 1e-4f, (c & 0xFF) / 255.0f + 1e-4f);
    }
    float GetLevelOfServiceDensity() const override { return Now().density; }
    std::int32_t GetLevelOfServiceCode() const override { return Now().levelOfServiceStandard & 15; }
    float GetRadius() const override { return Now().radius; }
    std::uint32_t GetStateWord() const override { return static_cast<std::uint32_t>(Now().movementCode & 15) << 4; }
    AgentResultsRecord& GetResultsRecord() override { return record_; }

private:
    int index_;
    const FakeClock& clock_;
    LifetimeRecord record_;
};

class FakeScene : public RecordedScene {
public:
    FakeScene(int agentCount, const FakeClock& clock)
    {
        for (int i = 0; i < agentCount; ++i)
            agents.push_back(std::make_unique<FakeAgent>(i, clock));
    }
    std::vector<RecordedAgent*> GetAgents() override
    {
        std::vector<RecordedAgent*> list;
        for (auto& agent : agents)
            list.push_back(agent.get());
        return list;
    }
    std::vector<FrameStateRecorder*> GetCirculationGateRecorders() override { return {}; }
    std::vector<FrameStateRecorder*> GetServerGateRecorders() override { return {}; }
    std::vector<FrameStateRecorder*> GetEventRecorders() override { return {}; }
    std::vector<RecordedElevatorCar> GetElevatorCars() override { return cars; }
    std::vector<FrameStateRecorder*> GetTallyRecorders() override { return {}; }

    std::vector<std::unique_ptr<FakeAgent>> agents;
    std::vector<RecordedElevatorCar> cars;
};

/// The agent records of frame f as they read back from the lossy format.
inline std::vector<char> ExpectedStoredRecords(int frame, int agents);

}  // namespace qxtest

#include "results/LossyFrameDataCompressor.h"

inline std::vector<char> qxtest::ExpectedStoredRecords(int frame, int agents)
{
    resultdb::FrameData data = MakeFrame(frame, agents);
    int size = -1;
    std::vector<char> blob = resultdb::LossyFrameDataCompressor().Compress(data, &size);
    std::vector<char> records;
    if (size > 0)
        resultdb::LossyFrameDataCompressor().Decompress(blob, size, records);
    return records;
}
