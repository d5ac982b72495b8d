#pragma once

#include "core/Line2f.h"

/// A two-dimensional segment of floats: the line through its ends (same rule
/// as `Line2f::Set`) plus the end points.
class LineSeg2f : public Line2f {
public:
    LineSeg2f() = default;
    LineSeg2f(const Vec2f& start, const Vec2f& end) { LineSeg2f::Set(start, end); }
    LineSeg2f(const LineSeg2f& other) = default;
    LineSeg2f& operator=(const LineSeg2f& other) = default;
    ~LineSeg2f() override;

    /// Computes the line as `Line2f::Set` and stores the ends; returns the
    /// vertical flag.
    bool Set(const Vec2f& start, const Vec2f& end) override;
    using Line2f::CopyFrom;
    /// The distance from the point to the segment (to the start for a
    /// zero-length segment).
    float DistanceTo(const Vec2f& point) const override;
    /// Copies the line and both ends.
    virtual void CopyFrom(const LineSeg2f& other);

    const Vec2f& GetStart() const { return start_; }
    const Vec2f& GetEnd() const { return end_; }

private:
    Vec2f start_;
    Vec2f end_;
};
