#pragma once

#include "core/Vec2d.h"

/// An unbounded line in the plan: a base point and a unit direction.
///
/// A parameter t in length units names the point start + t * direction.
/// `LineSeg2d` derives from it; where the segment overrides an operation,
/// parameters become fractions of the segment (0 at the start, 1 at the end).
/// Degenerate input never throws: it gives the documented fall-back values.
class Line2d {
public:
    /// The base point; for a segment its start.
    Vec2d start;
    /// Unit vector towards the second defining point; (0, 0) when both
    /// defining points coincide.
    Vec2d direction;

    Line2d() = default;
    Line2d(const Line2d&) = default;
    Line2d& operator=(const Line2d&) = default;
    virtual ~Line2d();

    /// The line through p0 towards p1.
    virtual void Set(const Vec2d& p0, const Vec2d& p1);
    /// Copies start and direction only.
    virtual void CopyFrom(const Line2d& other);
    virtual void Translate(const Vec2d& offset);
    /// (p - start) . direction; 0 when the direction is (near) zero.
    virtual double GetParameter(const Vec2d& p) const;
    /// start + t * direction.
    virtual Vec2d GetPoint(double t) const;
    /// Where this line meets `other` (only other's start and direction are
    /// read). False, with t unchanged, when either direction is exactly zero or
    /// the lines are parallel within 1e-6; otherwise t is the parameter along
    /// this line in length units.
    virtual bool Intersect(const Line2d& other, double& t) const;
    /// Distance of p from the unbounded line (exact for a unit direction).
    virtual double GetDistance(const Vec2d& p) const;
};
