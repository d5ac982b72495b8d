#pragma once

#include "attributes/SingleConvertableElementAttributeData.h"
#include "core/TimeRange.h"

// Text "[00:01:30,00:02:30]"; a blank or unreadable text reads as unbounded.
// TimeRangeAttributeData stores the group form instead of the element form.
template <>
std::string SingleConvertableElementAttributeData<TimeRange>::GetString() const;
template <>
void SingleConvertableElementAttributeData<TimeRange>::SetString(const std::string& text);
template <>
bool SingleConvertableElementAttributeData<TimeRange>::ReadFromXml(const xml::Group* group, const std::string& tag);
template <>
bool SingleConvertableElementAttributeData<TimeRange>::WriteToXml(xml::Group* group, const std::string& tag) const;

/// A span of simulation time (data type 12); empty and invalid when the range
/// is of the Invalid kind. Stored as a child group holding "TimeRangeType",
/// "BoundedStartTime" and "BoundedEndTime".
class TimeRangeAttributeData : public SingleConvertableElementAttributeData<TimeRange> {
public:
    TimeRangeAttributeData() = default;
    explicit TimeRangeAttributeData(const TimeRange& value);
    TimeRangeAttributeData(const TimeRangeAttributeData&) = default;
    ~TimeRangeAttributeData() override;

    int GetDataType() const override;
    bool IsValid() const override;
    bool IsEmpty() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    /// Takes source.GetTimeRange(): unbounded from a kind without a range.
    void Copy(const AttributeData& source) override;

    /// False (range unchanged) unless the child `tag` is a group; then what
    /// the range's own reading answers.
    bool ReadFromXml(const xml::Group* group, const std::string& tag) override;
    /// Replaces the child group `tag` with the range's elements.
    bool WriteToXml(xml::Group* group, const std::string& tag) const override;

    const TimeRange& GetTimeRangeRef() const override;
    TimeRange GetTimeRange() const override;
    void SetTimeRange(const TimeRange& value) override;

    /// The two numbers differ by less than 0.0001.
    bool DoublesEqual(double a, double b) const;
};
