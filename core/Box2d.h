#pragma once

#include "core/Vec2d.h"

#include <limits>

/// A two-dimensional box of two intervals. An interval is empty when both of
/// its ends are NaN; a new box has both intervals empty.
struct Box2d {
    struct Interval {
        double low = std::numeric_limits<double>::quiet_NaN();
        double high = std::numeric_limits<double>::quiet_NaN();

        bool IsEmpty() const;
    };

    Interval x;
    Interval y;

    /// The box spanned by a and b. Each axis is ordered by the single test
    /// b >= a, so a NaN coordinate gives (b, a).
    static Box2d FromPoints(const Vec2d& a, const Vec2d& b);

    /// Grows the box to take p: an empty interval becomes (p, p), any other
    /// (min(p, low), max(p, high)).
    void HullWithPoint(const Vec2d& p);

    /// (width, height) = (x.high − x.low, y.high − y.low).
    Vec2d GetSize() const;

    /// width × height of a size returned by `GetSize`.
    static double GetArea(const Vec2d& size);

    /// (x.low, y.low).
    Vec2d GetLow() const;

    /// (x.high, y.high).
    Vec2d GetHigh() const;
};
