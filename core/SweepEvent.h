#pragma once

#include "core/Vec2d.h"

#include <cmath>

/// An event of the x sweeps over segment sets (segment graphs and crossings).
/// Internal to the `LineSeg2d` statics.
struct SweepEvent {
    static constexpr int kPoint = 1;
    static constexpr int kSegmentEnd = 2;
    static constexpr int kSegmentStart = 3;

    int segment = -1;  // -1 for a point event
    int point = -1;    // -1 for a segment event
    int kind = kPoint;
    Vec2d position;

    /// a < b for coordinates, with NaN after every number. Plain < is no
    /// strict weak order once a NaN is present, and sorting with it may run
    /// outside the range; the order of finite values is unchanged.
    static bool S_CoordLess(double a, double b)
    {
        if (std::isnan(a))
            return false;
        if (std::isnan(b))
            return true;
        return a < b;
    }

    /// Lexicographic order of positions: x, then y.
    static bool S_PositionLess(const Vec2d& a, const Vec2d& b)
    {
        if (S_CoordLess(a.x, b.x))
            return true;
        if (S_CoordLess(b.x, a.x))
            return false;
        return S_CoordLess(a.y, b.y);
    }

    /// Position, then kind: at one place a point comes before a segment end,
    /// and a segment end before a segment start.
    static bool S_Less(const SweepEvent& a, const SweepEvent& b)
    {
        if (S_PositionLess(a.position, b.position))
            return true;
        if (S_PositionLess(b.position, a.position))
            return false;
        return a.kind < b.kind;
    }
};
