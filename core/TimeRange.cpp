#include "core/TimeRange.h"

#include <cmath>
#include <vector>

#include "core/ClockText.h"
#include "core/EnumNameTable.h"
#include "core/Parse.h"
#include "core/TextConversion.h"
#include "core/xml/Element.h"
#include "core/xml/ElementReaders.h"
#include "core/xml/Group.h"

namespace {

// Bound arithmetic wraps like the 32-bit registers it describes instead of
// overflowing into undefined behaviour at the ends of the int range.
int32_t Add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<int64_t>(a) + b);
}

int32_t Max(int32_t a, int32_t b) {
    return a > b ? a : b;
}

int32_t Min(int32_t a, int32_t b) {
    return a < b ? a : b;
}

// Frame of a bound in seconds. Kept as a double so that tiny frame lengths
// cannot overflow an integer frame number.
double FrameOf(int32_t seconds, double frameLength) {
    if (frameLength == 0.0) {
        return 0.0;
    }
    return std::floor(seconds / frameLength + frameLength * 0.49999999);
}

const char* const kTypeElement = "TimeRangeType";
const char* const kStartElement = "BoundedStartTime";
const char* const kEndElement = "BoundedEndTime";

}  // namespace

TimeRange::TimeRange() : type_(TimeRangeUnbounded), start_(-1), end_(-1) {}

TimeRange::TimeRange(int32_t t) : type_(TimeRangeInstant), start_(t), end_(Add(t, 1)) {}

TimeRange::TimeRange(int32_t s, int32_t e)
    : type_(TimeRangeBounded), start_(s), end_(Max(e, Add(s, 1))) {}

TimeRange::TimeRange(TimeRangeType type, int32_t start, int32_t end)
    : type_(type), start_(start), end_(end) {}

const TimeRange& TimeRange::S_Invalid() {
    static const TimeRange invalid(TimeRangeInvalid, -1, -1);
    return invalid;
}

const TimeRange& TimeRange::S_Unbounded() {
    static const TimeRange unbounded(TimeRangeUnbounded, -1, -1);
    return unbounded;
}

bool TimeRange::HasStart() const {
    return type_ == TimeRangeInstant || type_ == TimeRangeBoundedStart || type_ == TimeRangeBounded;
}

bool TimeRange::HasEnd() const {
    return type_ == TimeRangeInstant || type_ == TimeRangeBoundedEnd || type_ == TimeRangeBounded;
}

void TimeRange::SetUnbounded() {
    *this = TimeRange(TimeRangeUnbounded, -1, -1);
}

void TimeRange::SetInstant(int32_t t) {
    *this = TimeRange(t);
}

void TimeRange::SetBounded(int32_t s, int32_t e) {
    *this = TimeRange(s, e);
}

void TimeRange::SetBoundedDuration(int32_t s, int32_t d) {
    *this = TimeRange(TimeRangeBounded, s, Add(s, d));
}

void TimeRange::SetStart(int32_t s) {
    if (HasEnd()) {
        if (s < end_) {
            type_ = TimeRangeBounded;
            start_ = s;
        } else {
            type_ = TimeRangeInvalid;
        }
    } else {
        type_ = TimeRangeBoundedStart;
        start_ = s;
    }
}

void TimeRange::SetEnd(int32_t e) {
    if (HasStart()) {
        if (e > start_) {
            type_ = TimeRangeBounded;
            end_ = e;
        } else {
            type_ = TimeRangeInvalid;
        }
    } else {
        type_ = TimeRangeBoundedEnd;
        end_ = e;
    }
}

void TimeRange::OpenEnd() {
    if (type_ == TimeRangeInstant || type_ == TimeRangeBounded) {
        type_ = TimeRangeBoundedStart;
        end_ = -1;
    } else if (type_ == TimeRangeBoundedEnd) {
        SetUnbounded();
    }
}

void TimeRange::OpenStart() {
    if (type_ == TimeRangeInstant || type_ == TimeRangeBounded) {
        type_ = TimeRangeBoundedEnd;
        start_ = -1;
    } else if (type_ == TimeRangeBoundedStart) {
        SetUnbounded();
    }
}

void TimeRange::MoveEnd(int32_t d) {
    if (!HasEnd() || d == 0) {
        return;
    }
    end_ = Add(end_, d);
    if (type_ == TimeRangeInstant || type_ == TimeRangeBounded) {
        type_ = end_ <= start_ ? TimeRangeInvalid : TimeRangeBounded;
    }
}

void TimeRange::MoveStart(int32_t d) {
    if (!HasStart() || d == 0) {
        return;
    }
    start_ = Add(start_, d);
    if (type_ == TimeRangeInstant || type_ == TimeRangeBounded) {
        type_ = start_ >= end_ ? TimeRangeInvalid : TimeRangeBounded;
    }
}

void TimeRange::Offset(int32_t d) {
    if (HasStart()) {
        start_ = Add(start_, d);
    }
    if (HasEnd()) {
        end_ = Add(end_, d);
    }
}

bool TimeRange::operator==(const TimeRange& other) const {
    if (type_ != other.type_) {
        return false;
    }
    switch (type_) {
        case TimeRangeBoundedStart:
            return start_ == other.start_;
        case TimeRangeBoundedEnd:
            return end_ == other.end_;
        case TimeRangeInstant:
        case TimeRangeBounded:
            return start_ == other.start_ && end_ == other.end_;
        default:
            return true;
    }
}

bool TimeRange::Contains(int32_t t) const {
    switch (type_) {
        case TimeRangeUnbounded:
            return true;
        case TimeRangeInstant:
            return t == start_;
        case TimeRangeBoundedStart:
            return t >= start_;
        case TimeRangeBoundedEnd:
            return t < end_;
        case TimeRangeBounded:
            return start_ <= t && t < end_;
        default:
            return false;
    }
}

bool TimeRange::ContainsFrame(int32_t frame, double frameLength) const {
    const double f = frame;
    switch (type_) {
        case TimeRangeUnbounded:
            return true;
        case TimeRangeInstant:
            return f == FrameOf(start_, frameLength);
        case TimeRangeBoundedStart:
            return f >= FrameOf(start_, frameLength);
        case TimeRangeBoundedEnd:
            return f < FrameOf(end_, frameLength);
        case TimeRangeBounded:
            return FrameOf(start_, frameLength) <= f && f < FrameOf(end_, frameLength);
        default:
            return false;
    }
}

bool TimeRange::Overlaps(const TimeRange& other) const {
    if (type_ == TimeRangeInvalid || other.type_ == TimeRangeInvalid) {
        return false;
    }
    if (type_ == TimeRangeUnbounded || other.type_ == TimeRangeUnbounded) {
        return true;
    }
    if (type_ == other.type_) {
        if (type_ == TimeRangeBoundedEnd || type_ == TimeRangeBoundedStart) {
            return true;
        }
        if (type_ == TimeRangeInstant) {
            return start_ == other.start_;
        }
    }
    return !IsAfter(other) && !IsBefore(other);
}

bool TimeRange::IsBefore(const TimeRange& other) const {
    return HasEnd() && other.HasStart() && end_ <= other.start_;
}

bool TimeRange::IsAfter(const TimeRange& other) const {
    return HasStart() && other.HasEnd() && start_ >= other.end_;
}

TimeRange TimeRange::Intersect(const TimeRange& other) const {
    if (type_ == TimeRangeInvalid || other.type_ == TimeRangeInvalid) {
        return S_Invalid();
    }
    if (type_ == TimeRangeUnbounded) {
        return other;
    }
    if (other.type_ == TimeRangeUnbounded) {
        return *this;
    }
    if (*this == other) {
        return other;
    }
    if (type_ == TimeRangeInstant) {
        if (other.type_ == TimeRangeInstant) {
            return S_Invalid();
        }
        if (Overlaps(other)) {
            return *this;
        }
    } else if (other.type_ == TimeRangeInstant && Overlaps(other)) {
        return other;
    }

    const bool hasStart = HasStart() || other.HasStart();
    const bool hasEnd = HasEnd() || other.HasEnd();
    int32_t start = -1;
    if (HasStart() && other.HasStart()) {
        start = Max(start_, other.start_);
    } else if (HasStart()) {
        start = start_;
    } else if (other.HasStart()) {
        start = other.start_;
    }
    int32_t end = -1;
    if (HasEnd() && other.HasEnd()) {
        end = Min(end_, other.end_);
    } else if (HasEnd()) {
        end = end_;
    } else if (other.HasEnd()) {
        end = other.end_;
    }

    if (hasStart && hasEnd) {
        return start < end ? TimeRange(start, end) : S_Invalid();
    }
    if (hasStart) {
        return TimeRange(TimeRangeBoundedStart, start, -1);
    }
    return TimeRange(TimeRangeBoundedEnd, -1, end);
}

TimeRange TimeRange::Hull(const TimeRange& other) const {
    if (type_ == TimeRangeInvalid || other.type_ == TimeRangeUnbounded) {
        return other;
    }
    if (other.type_ == TimeRangeInvalid || type_ == TimeRangeUnbounded) {
        return *this;
    }
    if (*this == other) {
        return other;
    }
    const bool hasStart = HasStart() && other.HasStart();
    const bool hasEnd = HasEnd() && other.HasEnd();
    const int32_t start = hasStart ? Min(start_, other.start_) : -1;
    const int32_t end = hasEnd ? Max(end_, other.end_) : -1;
    if (hasStart && hasEnd) {
        return end > start ? TimeRange(start, end) : TimeRange(TimeRangeInvalid, start, -1);
    }
    if (hasStart) {
        return TimeRange(TimeRangeBoundedStart, start, -1);
    }
    if (hasEnd) {
        return TimeRange(TimeRangeBoundedEnd, -1, end);
    }
    return S_Unbounded();
}

bool TimeRange::ReadXml(const xml::Group* group) {
    SetUnbounded();
    if (!group) {
        return false;
    }
    const EnumNameTable& table = GetTimeRangeTypeNameTable();
    const std::string unboundedId = table.IdentifierFromValue(TimeRangeUnbounded);
    const std::string identifier = xml::GetElementValueOr(*group, kTypeElement, unboundedId, false);
    type_ = static_cast<TimeRangeType>(table.ValueFromIdentifier(identifier));

    const xml::Element* startElement = group->GetElement(kStartElement, false);
    start_ = ParseHMSSeconds(startElement ? startElement->GetValue() : std::string(), 0.0);
    const xml::Element* endElement = group->GetElement(kEndElement, false);
    end_ = ParseHMSSeconds(endElement ? endElement->GetValue() : std::string(), 0.0);
    return true;
}

void TimeRange::WriteXml(xml::Group* group) const {
    if (!group) {
        return;
    }
    group->AddElement(std::make_unique<xml::Element>(
        kTypeElement, GetTimeRangeTypeNameTable().IdentifierFromValue(type_)));
    group->AddElement(std::make_unique<xml::Element>(kStartElement, FormatSecondsAsHMS(start_)));
    group->AddElement(std::make_unique<xml::Element>(kEndElement, FormatSecondsAsHMS(end_)));
}

const EnumNameTable& GetTimeRangeTypeNameTable() {
    static const EnumNameTable table = [] {
        EnumNameTable t;
        t.AddEntry(TimeRangeInvalid, "TimeRangeInvalid", "Invalid");
        t.AddEntry(TimeRangeUnbounded, "TimeRangeUnbounded", "Unbounded");
        t.AddEntry(TimeRangeInstant, "TimeRangeInstant", "Instant");
        t.AddEntry(TimeRangeBounded, "TimeRangeBounded", "Bounded");
        t.AddEntry(TimeRangeBoundedStart, "TimeRangeBoundedStart", "Bounded Start");
        t.AddEntry(TimeRangeBoundedEnd, "TimeRangeBoundedEnd", "Bounded End");
        t.SetDefaultValue(TimeRangeInvalid);
        t.SetDefaultIdentifier(t.IdentifierFromValue(TimeRangeInvalid));
        return t;
    }();
    return table;
}

std::string TimeRangeToString(const TimeRange& range) {
    switch (range.GetType()) {
        case TimeRangeInvalid:
            return "[invalid]";
        case TimeRangeUnbounded:
            return "[open]";
        case TimeRangeInstant:
        case TimeRangeBounded:
            return "[" + FormatSecondsAsHMS(range.GetStart()) + "," +
                   FormatSecondsAsHMS(range.GetEnd()) + "]";
        case TimeRangeBoundedStart:
            return "[" + FormatSecondsAsHMS(range.GetStart()) + ",open]";
        case TimeRangeBoundedEnd:
            return "[open," + FormatSecondsAsHMS(range.GetEnd()) + "]";
    }
    return "<invalid>";
}

TimeRange ParseTimeRange(const std::string& text, const TimeRange& fallback) {
    if (text.empty() || text == "[") {
        return fallback;
    }
    const bool opens = text.front() == '[';
    const bool closes = text.back() == ']';
    if (opens != closes) {
        return fallback;
    }
    const std::string inner = opens ? ToLower(text.substr(1, text.size() - 2)) : text;
    if (inner.empty() || inner == "open") {
        return TimeRange::S_Unbounded();
    }
    if (inner == "invalid") {
        return TimeRange::S_Invalid();
    }

    std::vector<std::string> items;
    ParseStringList(inner, ',', std::string(), items);
    if (items.size() != 2) {
        return fallback;
    }
    const bool startOpen = items[0].empty() || items[0] == "open";
    const bool endOpen = items[1].empty() || items[1] == "open";
    TimeRange range;
    if (startOpen && endOpen) {
        return range;
    }
    if (startOpen) {
        range.SetEnd(ParseHMSSeconds(items[1], 0.0));
        return range;
    }
    const int32_t start = ParseHMSSeconds(items[0], 0.0);
    if (endOpen) {
        range.SetStart(start);
        return range;
    }
    const int32_t end = ParseHMSSeconds(items[1], 0.0);
    return start == end ? TimeRange(start) : TimeRange(start, end);
}
