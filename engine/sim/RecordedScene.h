#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "results/DatabaseRevision.h"

class RecordedAgent;

/// Stand-in for the per-object state recorders of gates, servers, events,
/// elevator stops and tallies, which their subsystems do not provide yet.
class FrameStateRecorder {
public:
    virtual ~FrameStateRecorder() = default;
    /// Appends rows for states that changed in `frame`.
    virtual void RecordChange(std::int32_t frame, std::vector<std::unique_ptr<resultdb::DatabaseRevision>>& revisions) = 0;
    /// Appends the closing rows of every open span at the end of recording.
    virtual void RecordFinal(std::int32_t frame, std::vector<std::unique_ptr<resultdb::DatabaseRevision>>& revisions) = 0;
};

/// One elevator car as the record module stores it per frame.
struct RecordedElevatorCar {
    std::int32_t index = -1;  ///< the elevator actor's object index
    float elevation = 0.0f;
    int doorState = 1;  ///< 0 open, 1 closed, 2 opening, 3 closing
    float openness = 0.0f;
    FrameStateRecorder* stopRecorder = nullptr;  ///< may be null
};

/// Stand-in for the run-time scene (crowd, actors, events, tallies), which
/// the engine does not provide yet: the lists the record module walks each
/// frame, in the order it walks them. Agents come in ascending index.
class RecordedScene {
public:
    virtual ~RecordedScene() = default;
    virtual std::vector<RecordedAgent*> GetAgents() = 0;
    virtual std::vector<FrameStateRecorder*> GetCirculationGateRecorders() = 0;
    virtual std::vector<FrameStateRecorder*> GetServerGateRecorders() = 0;
    virtual std::vector<FrameStateRecorder*> GetEventRecorders() = 0;
    virtual std::vector<RecordedElevatorCar> GetElevatorCars() = 0;
    virtual std::vector<FrameStateRecorder*> GetTallyRecorders() = 0;
};
