#include "core/TimeRangeSet.h"

#include <utility>

#include "core/Parse.h"
#include "core/TextConversion.h"
#include "core/xml/Group.h"

namespace {

const char* const kRangeGroupPrefix = "TimeRange";

// The index in a child group's name: the text after the last character that is
// neither a digit nor a blank ("TimeRange12" -> 12). -1 when the name has no
// such character or ends in one.
int IndexFromName(const std::string& name) {
    const std::size_t last = name.find_last_not_of("0123456789 ");
    if (last == std::string::npos || last + 1 == name.size()) {
        return -1;
    }
    return ParseIntOrDefault(std::string_view(name).substr(last + 1), -1);
}

}  // namespace

std::string ToStringUInt64(uint64_t value) {
    return ToString(value);
}

TimeRangeSet::TimeRangeSet() = default;

TimeRangeSet::TimeRangeSet(const TimeRange& range) : ranges_{range} {}

TimeRangeSet::TimeRangeSet(const TimeRangeSet& other) = default;

TimeRangeSet& TimeRangeSet::operator=(const TimeRangeSet& other) = default;

TimeRangeSet::TimeRangeSet(TimeRangeSet&& other) noexcept : ranges_(std::move(other.ranges_)) {
    other.ranges_.clear();
}

TimeRangeSet& TimeRangeSet::operator=(TimeRangeSet&& other) noexcept {
    if (this != &other) {
        ranges_ = std::move(other.ranges_);
        other.ranges_.clear();
    }
    return *this;
}

TimeRangeSet::~TimeRangeSet() = default;

const TimeRangeSet& TimeRangeSet::S_Empty() {
    static const TimeRangeSet empty;
    return empty;
}

const TimeRangeSet& TimeRangeSet::S_Unbounded() {
    static const TimeRangeSet unbounded(TimeRange::S_Unbounded());
    return unbounded;
}

void TimeRangeSet::Set(const TimeRange& range) {
    ranges_.clear();
    if (range.GetType() != TimeRangeInvalid) {
        ranges_.push_back(range);
    }
}

void TimeRangeSet::SetUnbounded() {
    ranges_.assign(1, TimeRange::S_Unbounded());
}

void TimeRangeSet::Clear() {
    ranges_.clear();
}

bool TimeRangeSet::operator==(const TimeRangeSet& other) const {
    return ranges_ == other.ranges_;
}

bool TimeRangeSet::HoldsInvalid() const {
    for (const TimeRange& r : ranges_) {
        if (r.GetType() == TimeRangeInvalid) {
            return true;
        }
    }
    return false;
}

bool TimeRangeSet::IsValid() const {
    return !ranges_.empty() && !HoldsInvalid();
}

bool TimeRangeSet::IsUnbounded() const {
    return ranges_.size() == 1 && ranges_[0].GetType() == TimeRangeUnbounded;
}

bool TimeRangeSet::IsInstant() const {
    return ranges_.size() == 1 && ranges_[0].GetType() == TimeRangeInstant;
}

bool TimeRangeSet::HasStart() const {
    return !ranges_.empty() && ranges_.front().HasStart();
}

bool TimeRangeSet::HasEnd() const {
    return !ranges_.empty() && ranges_.back().HasEnd();
}

bool TimeRangeSet::IsBounded() const {
    return HasStart() && HasEnd();
}

bool TimeRangeSet::IsPartlyBounded() const {
    return HasStart() || HasEnd();
}

int32_t TimeRangeSet::GetStart() const {
    return ranges_.empty() ? -1 : ranges_.front().GetStart();
}

int32_t TimeRangeSet::GetEnd() const {
    return ranges_.empty() ? -1 : ranges_.back().GetEnd();
}

TimeRange TimeRangeSet::GetSpan() const {
    if (ranges_.empty()) {
        return TimeRange::S_Invalid();
    }
    if (ranges_.size() == 1) {
        return ranges_[0];
    }
    const TimeRange& first = ranges_.front();
    const TimeRange& last = ranges_.back();
    TimeRange span;
    if (first.HasStart() && last.HasEnd()) {
        span.SetBounded(first.GetStart(), last.GetEnd());
    } else if (first.HasStart()) {
        span.SetStart(first.GetStart());
    } else if (last.HasEnd()) {
        span.SetEnd(last.GetEnd());
    }
    return span;
}

bool TimeRangeSet::Contains(int32_t t) const {
    for (const TimeRange& r : ranges_) {
        if (r.Contains(t)) {
            return true;
        }
    }
    return false;
}

void TimeRangeSet::Offset(int32_t d) {
    for (TimeRange& r : ranges_) {
        r.Offset(d);
    }
}

void TimeRangeSet::OpenStart() {
    if (HasStart()) {
        ranges_.front().OpenStart();
    }
}

void TimeRangeSet::OpenEnd() {
    if (HasEnd()) {
        ranges_.back().OpenEnd();
    }
}

void TimeRangeSet::RebuildMerged(const std::vector<TimeRange>& ranges) {
    ranges_.clear();
    for (const TimeRange& q : ranges) {
        if (!ranges_.empty() && ranges_.back().HasEnd() && q.HasStart() &&
            q.GetStart() == ranges_.back().GetEnd()) {
            ranges_.back() = ranges_.back().Hull(q);
        } else {
            ranges_.push_back(q);
        }
    }
}

void TimeRangeSet::Add(const TimeRange& range) {
    if (range.GetType() == TimeRangeInvalid || IsUnbounded()) {
        return;
    }
    if (range.GetType() == TimeRangeUnbounded) {
        SetUnbounded();
        return;
    }
    if (ranges_.empty()) {
        ranges_.push_back(range);
        return;
    }
    // Sweep: the new range swallows every range it overlaps and is placed
    // before the first range it lies before.
    std::vector<TimeRange> swept;
    swept.reserve(ranges_.size() + 1);
    TimeRange pending = range;
    bool placed = false;
    for (const TimeRange& e : ranges_) {
        if (!placed && e.Overlaps(pending)) {
            pending = pending.Hull(e);
        } else if (!placed && pending.IsBefore(e)) {
            swept.push_back(pending);
            swept.push_back(e);
            placed = true;
        } else {
            swept.push_back(e);
        }
    }
    if (!placed) {
        swept.push_back(pending);
    }
    RebuildMerged(swept);
}

void TimeRangeSet::Add(const TimeRangeSet& other) {
    // Copied first: adding a set to itself must not walk a list it changes.
    const std::vector<TimeRange> others = other.ranges_;
    for (const TimeRange& r : others) {
        Add(r);
    }
}

void TimeRangeSet::Intersect(const TimeRange& range) {
    if (range.GetType() == TimeRangeUnbounded || ranges_.empty() || HoldsInvalid()) {
        return;
    }
    if (range.GetType() == TimeRangeInvalid) {
        ranges_.clear();
        return;
    }
    if (IsUnbounded()) {
        Set(range);
        return;
    }
    std::vector<TimeRange> kept;
    bool found = false;
    for (const TimeRange& e : ranges_) {
        if (e.Overlaps(range)) {
            kept.push_back(e.Intersect(range));
            found = true;
        } else if (found) {
            break;  // later ranges of a sorted set cannot overlap either
        }
    }
    RebuildMerged(kept);
}

void TimeRangeSet::Intersect(const TimeRangeSet& other) {
    std::vector<TimeRangeSet> retained;
    for (const TimeRange& r : other.ranges_) {
        TimeRangeSet copy(*this);
        copy.Intersect(r);
        if (!copy.ranges_.empty() && !copy.HoldsInvalid()) {
            retained.push_back(std::move(copy));
        }
    }
    if (retained.empty()) {
        ranges_.clear();
    } else if (retained.size() == 1) {
        ranges_ = std::move(retained[0].ranges_);
    } else {
        ranges_.clear();
        for (const TimeRangeSet& part : retained) {
            for (const TimeRange& r : part.ranges_) {
                Add(r);
            }
        }
    }
}

void TimeRangeSet::Invert() {
    if (IsUnbounded()) {
        ranges_.clear();
        return;
    }
    if (ranges_.empty() || HoldsInvalid()) {
        SetUnbounded();
        return;
    }
    TimeRangeSet result = S_Complement(ranges_[0]);
    for (std::size_t i = 1; i < ranges_.size(); ++i) {
        result.Intersect(S_Complement(ranges_[i]));
    }
    *this = std::move(result);
}

TimeRangeSet TimeRangeSet::S_Complement(const TimeRange& range) {
    TimeRange before;  // Unbounded; SetEnd / SetStart turn it into a one-sided range
    TimeRange after;
    TimeRangeSet result;
    switch (range.GetType()) {
        case TimeRangeUnbounded:
            break;
        case TimeRangeInstant:
            before.SetEnd(range.GetStart());
            after.SetStart(static_cast<int32_t>(static_cast<int64_t>(range.GetStart()) + 1));
            result.ranges_ = {before, after};
            break;
        case TimeRangeBoundedStart:
            before.SetEnd(range.GetStart());
            result.ranges_ = {before};
            break;
        case TimeRangeBoundedEnd:
            after.SetStart(range.GetEnd());
            result.ranges_ = {after};
            break;
        case TimeRangeBounded:
            before.SetEnd(range.GetStart());
            after.SetStart(range.GetEnd());
            result.ranges_ = {before, after};
            break;
        default:
            result.SetUnbounded();
            break;
    }
    return result;
}

TimeRangeSet TimeRangeSet::S_Union(const TimeRange& a, const TimeRange& b) {
    TimeRangeSet result(a);
    result.Add(b);
    return result;
}

TimeRangeSet TimeRangeSet::S_Union(const std::vector<TimeRange>& ranges) {
    if (ranges.empty()) {
        return {};
    }
    TimeRangeSet result(ranges[0]);
    for (std::size_t i = 1; i < ranges.size(); ++i) {
        result.Add(ranges[i]);
    }
    return result;
}

TimeRangeSet TimeRangeSet::S_Intersection(const TimeRange& a, const TimeRange& b) {
    TimeRangeSet result(a);
    result.Intersect(b);
    return result;
}

TimeRangeSet TimeRangeSet::S_Intersection(const std::vector<TimeRange>& ranges) {
    if (ranges.empty()) {
        return {};
    }
    TimeRangeSet result(ranges[0]);
    for (std::size_t i = 1; i < ranges.size(); ++i) {
        result.Intersect(ranges[i]);
    }
    return result;
}

bool TimeRangeSet::ReadXml(const xml::Group* group) {
    if (!group) {
        return false;
    }
    ranges_.clear();
    std::vector<const xml::Group*> children;
    group->GetGroups(children);
    ranges_.assign(children.size(), TimeRange::S_Unbounded());
    for (const xml::Group* child : children) {
        const int index = IndexFromName(child->GetName());
        if (index < 0 || static_cast<std::size_t>(index) >= children.size()) {
            ranges_.clear();
            return false;
        }
        ranges_[static_cast<std::size_t>(index)].ReadXml(child);
    }
    return true;
}

void TimeRangeSet::WriteXml(xml::Group* group) const {
    if (!group) {
        return;
    }
    for (std::size_t i = 0; i < ranges_.size(); ++i) {
        ranges_[i].WriteXml(group->AddGroup(kRangeGroupPrefix + ToStringUInt64(i)));
    }
}
