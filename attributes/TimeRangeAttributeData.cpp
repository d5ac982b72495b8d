#include "attributes/TimeRangeAttributeData.h"

#include <cmath>

#include "attributes/CompositeElementForms.h"

namespace {

TimeRange ParseRange(std::string_view trimmed, const TimeRange& fallback)
{
    return ParseTimeRange(std::string(trimmed), fallback);
}

}  // namespace

template <>
std::string SingleConvertableElementAttributeData<TimeRange>::GetString() const
{
    return TimeRangeToString(element_);
}

template <>
void SingleConvertableElementAttributeData<TimeRange>::SetString(const std::string& text)
{
    element_ = attributes_detail::ParseTrimmedOr(text, TimeRange::S_Unbounded(), ParseRange);
}

template <>
bool SingleConvertableElementAttributeData<TimeRange>::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    return attributes_detail::ReadElementForm(group, tag, TimeRange::S_Unbounded(), ParseRange, element_);
}

template <>
bool SingleConvertableElementAttributeData<TimeRange>::WriteToXml(xml::Group* group, const std::string& tag) const
{
    return attributes_detail::WriteElementForm(group, tag, TimeRangeToString(element_));
}

TimeRangeAttributeData::TimeRangeAttributeData(const TimeRange& value)
    : SingleConvertableElementAttributeData<TimeRange>(value)
{
}

TimeRangeAttributeData::~TimeRangeAttributeData() = default;

int TimeRangeAttributeData::GetDataType() const { return DataTypeTimeRange; }
bool TimeRangeAttributeData::IsValid() const { return element_.GetType() != TimeRangeInvalid; }
bool TimeRangeAttributeData::IsEmpty() const { return element_.GetType() == TimeRangeInvalid; }

std::unique_ptr<AttributeData> TimeRangeAttributeData::Clone() const
{
    return std::make_unique<TimeRangeAttributeData>(*this);
}

void TimeRangeAttributeData::Copy(const AttributeData& source) { SetTimeRange(source.GetTimeRange()); }

bool TimeRangeAttributeData::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    const xml::Group* child = attributes_detail::FindChildGroup(group, tag);
    return child != nullptr && element_.ReadXml(child);
}

bool TimeRangeAttributeData::WriteToXml(xml::Group* group, const std::string& tag) const
{
    xml::Group* child = attributes_detail::AddChildGroup(group, tag);
    if (child == nullptr) {
        return false;
    }
    element_.WriteXml(child);
    return true;
}

const TimeRange& TimeRangeAttributeData::GetTimeRangeRef() const { return element_; }
TimeRange TimeRangeAttributeData::GetTimeRange() const { return element_; }
void TimeRangeAttributeData::SetTimeRange(const TimeRange& value) { element_ = value; }

bool TimeRangeAttributeData::DoublesEqual(double a, double b) const { return std::fabs(a - b) < 0.0001; }
