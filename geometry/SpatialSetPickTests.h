#pragma once

// Node-bounds predicates for walking a spatial set of boxes with a pick ray or
// a selection beam. They only prune: an element they pass may still miss.

#include "core/Vec3d.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "geometry/SpatialSetBox3d.h"

namespace opensolid {

/// Passes the boxes the ray may hit. The ray must outlive the walk.
struct PickRayBoxTest {
    const geometry::PickRay* ray;
    bool operator()(const Box3d& bounds) const { return ray->MayHitBox(bounds.ToBoundingBox()); }
};

/// As `PickRayBoxTest` for a set shown with a scale per axis: both corners of
/// each box are scaled before the test.
struct ScaledPickRayBoxTest {
    const geometry::PickRay* ray;
    Vec3d scale;
    bool operator()(const Box3d& bounds) const { return ray->MayHitBox(bounds.ToScaledBoundingBox(scale)); }
};

/// Passes the boxes the beam may select. The beam must outlive the walk.
struct PickBeamBoxTest {
    const geometry::PickBeam* beam;
    bool operator()(const Box3d& bounds) const { return beam->OverlapsBox(bounds.ToBoundingBox()); }
};

/// As `PickBeamBoxTest` with the boxes scaled per axis first.
struct ScaledPickBeamBoxTest {
    const geometry::PickBeam* beam;
    Vec3d scale;
    bool operator()(const Box3d& bounds) const { return beam->OverlapsBox(bounds.ToScaledBoundingBox(scale)); }
};

}  // namespace opensolid
