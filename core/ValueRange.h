#pragma once

#include <cstdint>

class EnumNameTable;

namespace xml {
class Group;
}

/// Kinds of value range. Note the numbering differs from TimeRangeType: here
/// the fully bounded kind is 4.
enum ValueRangeType : int32_t {
    ValueRangeInvalid = 0,
    ValueRangeUnbounded = 1,
    ValueRangeBoundedMin = 2,  ///< x >= minimum
    ValueRangeBoundedMax = 3,  ///< x < maximum
    ValueRangeBounded = 4,     ///< minimum <= x < maximum
};

/// An interval of single-precision values (densities, speeds), minimum
/// inclusive and maximum exclusive, possibly open at either end. A bound the
/// kind does not have holds -1 by convention. Once both bounds exist the
/// setters keep the minimum at or above zero and the maximum at or above the
/// minimum.
class ValueRange {
public:
    /// Unbounded.
    ValueRange();
    /// The same as SetBounded(minimum, maximum) on a fresh range.
    ValueRange(float minimum, float maximum);

    /// {Invalid, -1, -1}, shared; callers copy it.
    static const ValueRange& S_Invalid();
    /// {Unbounded, -1, -1}, shared; callers copy it.
    static const ValueRange& S_Unbounded();

    ValueRangeType GetType() const { return type_; }
    void SetType(ValueRangeType type) { type_ = type; }
    float GetMin() const { return min_; }
    float GetMax() const { return max_; }

    /// Both bounds become -1; the kind is left as it is.
    void ClearBounds();

    /// Kinds and both bounds equal, compared as floats whatever the kind.
    bool operator==(const ValueRange& other) const;

    /// Unlike a time range, an Invalid value range contains every value.
    bool Contains(float x) const;

    /// With a maximum: the range becomes Bounded, a minimum above the maximum
    /// or below zero becomes 0. Without one: Bounded Min at x, unclamped.
    void SetMin(float x);
    /// With a minimum: the range becomes Bounded, a minimum above x or below
    /// zero becomes 0, the maximum is at least the minimum. Without one:
    /// Bounded Max at x.
    void SetMax(float x);
    /// Bounded: a above b or below zero becomes 0; the maximum is at least the
    /// minimum.
    void SetBounded(float a, float b);

    /// Sets both bounds to -1, then reads "ValueRangeType" (missing or blank
    /// reads as Bounded Min), "BoundedMin" and "BoundedMax" (missing reads -1).
    /// False only for a missing group.
    bool ReadXml(const xml::Group* group);
    /// Writes all three elements whatever the kind; false for a missing group.
    bool WriteXml(xml::Group* group) const;

private:
    ValueRangeType type_;
    float min_;
    float max_;
};

/// The enum name table of ValueRangeType; identifiers not in it read as Invalid.
const EnumNameTable& GetValueRangeTypeNameTable();
