#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/TimeRange.h"

namespace xml {
class Group;
}

/// A union of time ranges kept as an ordered sequence of TimeRange values.
///
/// Normal form, which every editing operation keeps when its inputs are in
/// it: ranges sorted by time, pairwise disjoint, and no range ending exactly
/// where the next starts (touching ranges are merged). The empty set covers no
/// time; the set of one Unbounded range covers all time. A set holds an
/// Invalid range only when one was put in directly (the one-range
/// constructor, a static builder given an Invalid range, or ReadXml); such a
/// set is not valid.
class TimeRangeSet {
public:
    /// Empty.
    TimeRangeSet();
    /// Exactly that range, even when it is Invalid.
    explicit TimeRangeSet(const TimeRange& range);
    TimeRangeSet(const TimeRangeSet& other);
    TimeRangeSet& operator=(const TimeRangeSet& other);
    /// Leaves `other` empty.
    TimeRangeSet(TimeRangeSet&& other) noexcept;
    /// Leaves `other` empty.
    TimeRangeSet& operator=(TimeRangeSet&& other) noexcept;
    ~TimeRangeSet();

    /// No ranges, shared; callers copy it.
    static const TimeRangeSet& S_Empty();
    /// One Unbounded range, shared; callers copy it.
    static const TimeRangeSet& S_Unbounded();

    /// The ranges in order.
    const std::vector<TimeRange>& GetRanges() const { return ranges_; }
    std::size_t Size() const { return ranges_.size(); }
    bool IsEmpty() const { return ranges_.empty(); }

    /// Empties the set, then holds the range unless it is Invalid.
    void Set(const TimeRange& range);
    void SetUnbounded();
    void Clear();

    // --- queries
    /// Same number of ranges and equal ranges position by position.
    bool operator==(const TimeRangeSet& other) const;
    /// At least one range and no Invalid range.
    bool IsValid() const;
    /// Exactly one range, which is Unbounded.
    bool IsUnbounded() const;
    /// Exactly one range, which is an Instant.
    bool IsInstant() const;
    /// The first range has a start; false for an empty set.
    bool HasStart() const;
    /// The last range has an end; false for an empty set.
    bool HasEnd() const;
    bool IsBounded() const;
    bool IsPartlyBounded() const;
    /// The first range's start field (-1 when it has none), -1 when empty.
    int32_t GetStart() const;
    /// The last range's end field (-1 when it has none), -1 when empty.
    int32_t GetEnd() const;
    /// One range covering the whole set, gaps included; Invalid when empty.
    TimeRange GetSpan() const;
    bool Contains(int32_t t) const;

    // --- editing
    void Offset(int32_t d);
    /// Opens the start of the first range, when it has one.
    void OpenStart();
    /// Opens the end of the last range, when it has one.
    void OpenEnd();
    /// Union with one range.
    void Add(const TimeRange& range);
    /// Union with every range of `other`, one by one in order.
    void Add(const TimeRangeSet& other);
    /// Intersection with one range. A set holding an Invalid range is left
    /// unchanged; an Invalid range empties the set.
    void Intersect(const TimeRange& range);
    /// Intersection with a set; an empty `other` empties this set.
    void Intersect(const TimeRangeSet& other);
    /// Complement. An empty set, or one holding an Invalid range, becomes
    /// Unbounded.
    void Invert();

    // --- builders
    /// The complement of one range, built directly (Invalid gives Unbounded).
    static TimeRangeSet S_Complement(const TimeRange& range);
    static TimeRangeSet S_Union(const TimeRange& a, const TimeRange& b);
    /// Empty for an empty list.
    static TimeRangeSet S_Union(const std::vector<TimeRange>& ranges);
    static TimeRangeSet S_Intersection(const TimeRange& a, const TimeRange& b);
    /// Empty for an empty list.
    static TimeRangeSet S_Intersection(const std::vector<TimeRange>& ranges);

    /// Reads the child groups "TimeRange0", "TimeRange1", ...; the ranges take
    /// the order of the indices in the names. A missing group gives false; a
    /// child group whose name carries no index from 0 to (child groups - 1)
    /// gives false and an empty set.
    bool ReadXml(const xml::Group* group);
    /// Adds one child group "TimeRange<i>" per range (replacing a child of that
    /// name; the group is not emptied first). Nothing for a missing group.
    void WriteXml(xml::Group* group) const;

private:
    /// Replaces the ranges with `ranges`, merging each range into the previous
    /// one where it starts exactly at that one's end.
    void RebuildMerged(const std::vector<TimeRange>& ranges);
    bool HoldsInvalid() const;

    std::vector<TimeRange> ranges_;
};

/// Decimal text of an unsigned 64-bit number (empty if the stream fails).
std::string ToStringUInt64(uint64_t value);
