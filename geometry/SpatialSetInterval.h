#pragma once

#include <cmath>
#include <limits>

namespace opensolid {

/// A closed range of doubles [lower, upper].
///
/// The interval is empty exactly when both ends are NaN (the default). An
/// interval with a single NaN end is not empty; it takes part in comparisons
/// as it is, and every comparison with its NaN end fails.
struct Interval {
    double lower = std::numeric_limits<double>::quiet_NaN();
    double upper = std::numeric_limits<double>::quiet_NaN();

    constexpr Interval() = default;
    constexpr Interval(double lower_, double upper_) : lower(lower_), upper(upper_) {}

    /// [v, v]; the empty interval when v is NaN.
    static constexpr Interval S_Singleton(double v) { return {v, v}; }

    bool IsEmpty() const { return std::isnan(lower) && std::isnan(upper); }

    /// The smallest interval holding both. An empty operand gives the other;
    /// a NaN end of `other` never replaces an end of this one.
    Interval Hull(const Interval& other) const
    {
        if (IsEmpty()) return other;
        if (other.IsEmpty()) return *this;
        return {other.lower < lower ? other.lower : lower, other.upper > upper ? other.upper : upper};
    }

    /// True when the two ranges, each widened by `tolerance`, meet: upper + t
    /// >= other.lower and other.upper >= lower - t. Any NaN end fails.
    bool Overlaps(const Interval& other, double tolerance) const
    {
        return upper + tolerance >= other.lower && other.upper >= lower - tolerance;
    }
};

}  // namespace opensolid
