#pragma once

#include <cstdint>

#include "core/Color.h"
#include "core/Vec3d.h"

class AgentResultsRecord;

/// Stand-in for the run-time agent, which the agent subsystem does not
/// provide yet: only what the record module reads to fill an agent's frame
/// record. The real agent implements it (or replaces it).
class RecordedAgent {
public:
    virtual ~RecordedAgent() = default;
    /// The agent's object index: its identifier in the run.
    virtual std::int32_t GetIndex() const = 0;
    virtual Vec3d GetPosition() const = 0;
    virtual Vec3d GetVelocity() const = 0;
    /// Radians, a rotation about the vertical axis.
    virtual float GetHeading() const = 0;
    /// The avatar's object index, -1 for none.
    virtual std::int32_t GetAvatarIndex() const = 0;
    /// Fraction of the current animation cycle already played, in [0, 1).
    virtual float GetAnimationPhase() const = 0;
    virtual Color GetColor() const = 0;
    /// Density of the agent's level-of-service reading over its surroundings.
    virtual float GetLevelOfServiceDensity() const = 0;
    /// The reading's code word; its low 4 bits are the standard.
    virtual std::int32_t GetLevelOfServiceCode() const = 0;
    virtual float GetRadius() const = 0;
    /// The agent's state word; bits 4 to 7 hold its movement state.
    virtual std::uint32_t GetStateWord() const = 0;
    virtual AgentResultsRecord& GetResultsRecord() = 0;
};
