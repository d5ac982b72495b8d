#pragma once

#include "core/Vec3d.h"
#include "geometry/SpatialSetBox3d.h"
#include "geometry/SpatialSetInterval.h"

namespace opensolid {

/// The bounds of one element of a spatial set: `Type` is `Interval` or `Box3d`
/// and `Of(element)` gives the element's bounds. Other element types add
/// their own specialisation next to the type.
template <class T>
struct SpatialSetBounds;

template <>
struct SpatialSetBounds<double> {
    using Type = Interval;
    static Interval Of(double v) { return Interval::S_Singleton(v); }
};

template <>
struct SpatialSetBounds<Vec3d> {
    using Type = Box3d;
    static Box3d Of(const Vec3d& p) { return Box3d::S_FromPoint(p); }
};

}  // namespace opensolid
