#pragma once

// The sample projects the SDK writes of itself (examples/projects/): small
// scenes that later stages simulate and that must keep loading as the
// project format grows.

class Project;

namespace samples {

/// One floor of 20 m x 4 m, a portal at each end, a profile, and a journey
/// sending agents from one portal to the other.
void BuildCorridor(Project& project);

/// Two floors joined by a stair and a ramp, a portal on each floor, a
/// profile and a journey from the ground floor to the upper one.
void BuildTwoStorey(Project& project);

}  // namespace samples
