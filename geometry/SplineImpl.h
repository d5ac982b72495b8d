#pragma once

#include <cstdint>
#include <vector>

#include "core/Vec2d.h"
#include "core/Vec3d.h"
#include "geometry/BSplineBasis.h"

namespace geometry {

/// A rational B-spline curve over V (Vec2d in a drawing's plane, Vec3d in
/// model space): control points P0 ... Pn-1, each with a weight, and the
/// basis (degree and knots). `degree` repeats the basis degree as given to
/// the constructor; evaluation uses the basis.
///
/// The empty value has no points and no knots; geometries without curve
/// segments answer it, and it measures 0.
///
/// Spline data comes from project files, so nothing here trusts the lists to
/// agree: `IsValid` tells whether they do, and evaluation refuses a spline
/// whose weight or point list does not match its basis with a zr::Exception
/// instead of reading past a list.
template <class V>
struct SplineImpl {
    std::vector<V> controlPoints;
    std::int32_t degree = 0;
    std::vector<double> weights;
    BSplineBasis basis;

    SplineImpl() = default;
    /// Takes the lists over (pass them moved to avoid copies).
    SplineImpl(std::vector<V> controlPoints_, std::int32_t degree_, std::vector<double> weights_,
               std::vector<double> knots_);

    /// True when the basis is valid (n > 0, knots never decrease), the degree
    /// is not negative and there are exactly n weights and n control points.
    bool IsValid() const;

    /// Throws zr::Exception with a sentence naming the fault when the spline
    /// cannot be evaluated: a negative degree, or (for n > 0) a weight or
    /// control point count other than n. A spline with n <= 0 passes: it
    /// evaluates to its start vector.
    void CheckEvaluable() const;

    /// start + sum_i (wi Ni(t) / S) Pi with S = sum_i wi Ni(t); `start`
    /// unchanged when S is exactly 0 (t outside the knot range). Throws as
    /// CheckEvaluable does.
    V Evaluate(double t, const V& start = V()) const;
};

extern template struct SplineImpl<Vec2d>;
extern template struct SplineImpl<Vec3d>;

}  // namespace geometry
