#pragma once

#include "geometry/BaseGeometryParameters.h"

namespace geometry {
class MeshGeometry;
}

/// The walking surface of a spiral stair: a helical ribbon between
/// `innerRadius` and `outerRadius` rising `height` over `sweepAngle` degrees,
/// cut into segments of at most 270 degrees, each with flat landings.
///
/// The segment count, sweep and rise are cached on first use (0 means not yet
/// computed) and never recomputed, so a set whose values change afterwards
/// keeps its old segmentation. Reading them writes the caches: one spiral must
/// not be read from two threads before its caches are filled.
class SpiralGeometryParameters : public BaseGeometryParameters {
public:
    /// Every value 0.
    SpiralGeometryParameters();
    SpiralGeometryParameters(double height, double innerRadius, double outerRadius, double sweepAngle);
    /// Copies the values, the labels and the caches.
    SpiralGeometryParameters(const SpiralGeometryParameters& other) = default;
    SpiralGeometryParameters& operator=(const SpiralGeometryParameters& other) = default;
    ~SpiralGeometryParameters() override;

    /// The kind's default instance with empty caches, built at each call so
    /// that its labels follow the translator of the moment.
    static SpiralGeometryParameters S_GetDefault();

    /// A new spiral with the same values and empty caches.
    std::shared_ptr<BaseGeometryParameters> Clone() const override;
    int32_t GetKind() const override;
    bool Validate(std::string& messages) const override;

    /// ceil(|sweep| / 270 degrees), cached when not 0. A sweep of 0 or NaN
    /// gives 0 (no segment). Throws `zr::Exception` when the count would exceed
    /// `S_MaxGeneratedCount`.
    int32_t GetSegmentCount() const;
    /// The signed sweep of one segment in radians, cached when not 0.
    double GetSegmentSweep() const;
    /// The rise of one segment in metres, cached when not 0.
    double GetSegmentRise() const;

    /// The mesh of segment `index` (owned by the caller), or null when the
    /// segment count is not cached yet (call GetSegmentCount first) or the
    /// index is outside [0, count).
    geometry::MeshGeometry* CreateSegmentGeometry(int32_t index) const;

    mutable int32_t cachedSegmentCount = 0;
    mutable double cachedSegmentSweep = 0.0;  ///< radians
    mutable double cachedSegmentRise = 0.0;   ///< metres
};
