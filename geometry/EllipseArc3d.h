#pragma once

#include <array>
#include <utility>

#include "core/Vec3d.h"
#include "geometry/BoundingBox3d.h"
#include "geometry/BoundingSphere3d.h"
#include "geometry/Ellipse3d.h"

/// The part of an ellipse (see Ellipse3d) from `startAngle` to `endAngle`, in
/// radians. The end may lie below the start: the arc then runs backwards and
/// its signed length is negative.
struct EllipseArc3d {
    Vec3d center;
    Vec3d firstAxis;
    Vec3d secondAxis;
    double startAngle = 0.0;
    double endAngle = 0.0;

    /// All zero.
    EllipseArc3d() = default;
    EllipseArc3d(const Ellipse3d& ellipse, double startAngle_, double endAngle_)
        : center(ellipse.center), firstAxis(ellipse.firstAxis), secondAxis(ellipse.secondAxis),
          startAngle(startAngle_), endAngle(endAngle_) {}

    /// The full ellipse the arc is part of.
    Ellipse3d GetEllipse() const { return Ellipse3d(center, firstAxis, secondAxis); }

    /// The number of points GetSampledPoints gives.
    static constexpr int S_SampleCount = 49;

    /// 49 points from the start angle to the end angle in 48 equal steps; the
    /// last is the point at `endAngle` itself.
    std::array<Vec3d, S_SampleCount> GetSampledPoints() const;

    /// Simpson quadrature of the speed over [startAngle, endAngle] with 48
    /// intervals: negative when the arc runs backwards.
    double GetLength() const;

    /// The box of the 49 sampled points.
    BoundingBox3d GetBoundingBox() const;

    /// The empty sphere grown by the 49 sampled points in order.
    BoundingSphere3d GetBoundingSphere() const;

    /// The length-weighted centre of the arc and its (unsigned) length, from
    /// 48 Simpson pieces; (zero vector, 0) when the arc is shorter than 1e-6.
    std::pair<Vec3d, double> GetCentroid() const;
};
