#pragma once

#include "core/Vec2f.h"

/// An infinite two-dimensional line of floats: y = slope x + intercept, or,
/// for a vertical line, x = intercept with slope the largest float.
/// A horizontal line has slope 0 and its y in the intercept.
class Line2f {
public:
    Line2f() = default;
    Line2f(const Line2f& other) = default;
    Line2f& operator=(const Line2f& other) = default;
    virtual ~Line2f();

    /// vertical = (start.x == end.x); then, first match wins: equal y gives
    /// slope 0 and intercept start.y (so a zero-length line is horizontal
    /// with the vertical flag still set); vertical gives the largest float and
    /// intercept start.x; otherwise the slope and intercept through both
    /// points. Returns the vertical flag.
    virtual bool Set(const Vec2f& start, const Vec2f& end);
    /// Copies slope, intercept and vertical flag.
    virtual void CopyFrom(const Line2f& other);
    /// The distance from the point to the infinite line.
    virtual float DistanceTo(const Vec2f& point) const;

    float GetSlope() const { return slope_; }
    float GetIntercept() const { return intercept_; }
    bool IsVertical() const { return vertical_; }

protected:
    float slope_ = 0.0f;
    float intercept_ = 0.0f;
    bool vertical_ = false;
};
