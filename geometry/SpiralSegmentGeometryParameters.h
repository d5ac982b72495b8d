#pragma once

#include <cstdint>

class SpiralGeometryParameters;

/// One segment of a spiral stair. Angles are about the vertical axis: the
/// point at radius r, angle a and height y is (r sin a, y, r cos a).
class SpiralSegmentGeometryParameters {
public:
    /// Segment `index` (0-based) of the spiral; all zero when the index is not
    /// below the spiral's segment count. Throws `zr::Exception` when the
    /// segment would need more than `S_MaxGeneratedCount` steps (a sweep
    /// changed after the count was cached, or not finite).
    SpiralSegmentGeometryParameters(int32_t index, const SpiralGeometryParameters& spiral);
    virtual ~SpiralSegmentGeometryParameters();

    int32_t stepCount = 0;      ///< steps of at most 15 degrees
    double stepSweep = 0.0;     ///< radians, signed
    double stepRise = 0.0;      ///< metres
    double startAngle = 0.0;    ///< radians
    double endAngle = 0.0;      ///< radians
    double startHeight = 0.0;   ///< metres
    double endHeight = 0.0;     ///< metres
    double startLanding = 0.0;  ///< metres of flat landing before the start
    double endLanding = 0.0;    ///< metres of flat landing after the end
};
