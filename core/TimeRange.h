#pragma once

#include <cstdint>
#include <string>

class EnumNameTable;

namespace xml {
class Group;
}

/// Kinds of time range. The values are stored in files through their
/// identifiers ("TimeRangeBounded"), see GetTimeRangeTypeNameTable.
enum TimeRangeType : int32_t {
    TimeRangeInvalid = 0,       ///< covers nothing
    TimeRangeUnbounded = 1,     ///< covers all time
    TimeRangeInstant = 2,       ///< the single second start <= t < start + 1
    TimeRangeBoundedStart = 3,  ///< t >= start
    TimeRangeBoundedEnd = 4,    ///< t < end
    TimeRangeBounded = 5,       ///< start <= t < end
};

/// A span of simulation time in whole seconds, start inclusive and end
/// exclusive, possibly open at either end or both. A bound the kind does not
/// have holds -1 by convention.
///
/// Constructors and setters (except SetBoundedDuration and ReadXml) keep an
/// Instant at end = start + 1 and a Bounded range at end >= start + 1; an
/// operation that finds no valid result gives Invalid rather than an empty
/// Bounded range.
class TimeRange {
public:
    /// Unbounded.
    TimeRange();
    /// The Instant at t.
    explicit TimeRange(int32_t t);
    /// Bounded from s to max(e, s + 1).
    TimeRange(int32_t s, int32_t e);

    /// {Invalid, -1, -1}, shared; callers copy it.
    static const TimeRange& S_Invalid();
    /// {Unbounded, -1, -1}, shared; callers copy it.
    static const TimeRange& S_Unbounded();

    TimeRangeType GetType() const { return type_; }
    /// Seconds; meaningful only when HasStart.
    int32_t GetStart() const { return start_; }
    /// Seconds, exclusive; meaningful only when HasEnd.
    int32_t GetEnd() const { return end_; }
    /// Instant, Bounded Start or Bounded.
    bool HasStart() const;
    /// Instant, Bounded End or Bounded.
    bool HasEnd() const;

    // --- setters
    void SetUnbounded();
    void SetInstant(int32_t t);
    /// Bounded from s to max(e, s + 1).
    void SetBounded(int32_t s, int32_t e);
    /// Bounded from s to s + d; the end is not raised, so d <= 0 gives a
    /// Bounded range that contains nothing.
    void SetBoundedDuration(int32_t s, int32_t d);
    /// With an end: Bounded from s when s < end, else Invalid (bounds kept).
    /// Without an end: Bounded Start at s.
    void SetStart(int32_t s);
    /// With a start: Bounded to e when e > start, else Invalid (bounds kept).
    /// Without a start: Bounded End at e.
    void SetEnd(int32_t e);
    /// Drops the end: Instant/Bounded become Bounded Start, Bounded End becomes
    /// Unbounded.
    void OpenEnd();
    /// Drops the start: Instant/Bounded become Bounded End, Bounded Start becomes
    /// Unbounded.
    void OpenStart();
    /// Moves an existing end by d; an Instant or Bounded range whose end falls
    /// to or below its start becomes Invalid, otherwise an Instant becomes
    /// Bounded.
    void MoveEnd(int32_t d);
    /// Moves an existing start by d; an Instant or Bounded range whose start
    /// reaches its end becomes Invalid, otherwise an Instant becomes Bounded.
    void MoveStart(int32_t d);
    /// Moves both existing bounds by d; the kind never changes.
    void Offset(int32_t d);

    // --- queries
    /// Same kind and the same bounds that the kind has.
    bool operator==(const TimeRange& other) const;
    bool Contains(int32_t t) const;
    /// Whether a frame lies in the range, with bounds turned into frames by
    /// floor(x / frameLength + frameLength * 0.49999999); a frame length of
    /// exactly 0 puts every bound at frame 0.
    bool ContainsFrame(int32_t frame, double frameLength) const;
    /// Symmetric; ranges that only touch do not overlap.
    bool Overlaps(const TimeRange& other) const;
    /// This range ends at or before the other starts (both bounds needed).
    bool IsBefore(const TimeRange& other) const;
    /// This range starts at or after the other ends (both bounds needed).
    bool IsAfter(const TimeRange& other) const;

    /// The times in both ranges; an Instant meeting a wider range stays an
    /// Instant.
    TimeRange Intersect(const TimeRange& other) const;
    /// The smallest range covering both, gap included.
    TimeRange Hull(const TimeRange& other) const;

    /// Sets the range to Unbounded, then reads "TimeRangeType",
    /// "BoundedStartTime" and "BoundedEndTime" from the group. Returns false
    /// only for a missing group. No consistency between kind and bounds is
    /// enforced: a file may hold a Bounded kind with end <= start.
    bool ReadXml(const xml::Group* group);
    /// Writes all three elements whatever the kind; nothing for a missing group.
    void WriteXml(xml::Group* group) const;

private:
    TimeRange(TimeRangeType type, int32_t start, int32_t end);

    TimeRangeType type_;
    int32_t start_;
    int32_t end_;
};

/// The enum name table of TimeRangeType; identifiers not in it read as Invalid.
const EnumNameTable& GetTimeRangeTypeNameTable();

/// Interval text: "[00:01:30,00:02:30]", "[00:01:30,open]", "[open]",
/// "[invalid]"; a kind value outside the enumeration gives "<invalid>".
std::string TimeRangeToString(const TimeRange& range);

/// Reads an interval text (as written by TimeRangeToString, case-insensitive
/// inside brackets; the brackets may be left out). Bounds are clock texts or
/// seconds, an empty bound or "open" is open. Returns `fallback` for a text of
/// another shape.
TimeRange ParseTimeRange(const std::string& text, const TimeRange& fallback);
