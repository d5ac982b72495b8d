#include "attributes/TimeReferenceAttributeData.h"

#include <algorithm>

#include "attributes/AttributeDataTypeTable.h"
#include "attributes/CompositeElementForms.h"
#include "attributes/ScalarConversions.h"

namespace {

TimeReference ParseReference(std::string_view trimmed, const TimeReference& fallback)
{
    return TimeReference::FromText(trimmed, fallback);
}

// Registered while the library loads, so that the registered kinds receive
// their numbers before any value exists.
[[maybe_unused]] const int S_registeredDataType = TimeReferenceAttributeData::S_DataType();

}  // namespace

template <>
std::string SingleConvertableElementAttributeData<TimeReference>::GetString() const
{
    return element_.ToText();
}

template <>
void SingleConvertableElementAttributeData<TimeReference>::SetString(const std::string& text)
{
    element_ = attributes_detail::ParseTrimmedOr(text, TimeReference(), ParseReference);
}

template <>
bool SingleConvertableElementAttributeData<TimeReference>::ReadFromXml(const xml::Group* group,
                                                                  const std::string& tag)
{
    return attributes_detail::ReadElementForm(group, tag, TimeReference(), ParseReference, element_);
}

template <>
bool SingleConvertableElementAttributeData<TimeReference>::WriteToXml(xml::Group* group,
                                                                   const std::string& tag) const
{
    return attributes_detail::WriteElementForm(group, tag, element_.ToText());
}

int TimeReferenceAttributeData::S_DataType()
{
    static const int number = static_cast<int>(GetOrAddDataType("DataTypeTimeReference", "Time Reference"));
    return number;
}

TimeReferenceAttributeData::TimeReferenceAttributeData(const TimeReference& value)
    : SingleConvertableElementAttributeData<TimeReference>(value)
{
}

TimeReferenceAttributeData::~TimeReferenceAttributeData() = default;

int TimeReferenceAttributeData::GetDataType() const { return S_DataType(); }
bool TimeReferenceAttributeData::IsValid() const { return element_.GetKind() != TimeReference::Unset; }

bool TimeReferenceAttributeData::IsEmpty() const
{
    return element_.GetKind() == TimeReference::Unset ||
           (element_.RefersToObject() && element_.GetObject() == qx::GlobalID::Nil());
}

std::unique_ptr<AttributeData> TimeReferenceAttributeData::Clone() const
{
    return std::make_unique<TimeReferenceAttributeData>(*this);
}

void TimeReferenceAttributeData::Copy(const AttributeData& source)
{
    const auto* same = dynamic_cast<const TimeReferenceAttributeData*>(&source);
    SetTimeReference(same != nullptr ? same->GetTimeReferenceRef() : TimeReference());
}

bool TimeReferenceAttributeData::HasObject() const
{
    return element_.RefersToObject() && element_.GetObject() != qx::GlobalID::Nil();
}

bool TimeReferenceAttributeData::HoldsObjectReferences() const { return true; }

void TimeReferenceAttributeData::GetObjectReferences(std::vector<AttributeObjectReference>& references) const
{
    if (HasObject()) {
        references.push_back({element_.GetObject(), -1});
    }
}

// The identifier is compared so that a call meant for another object never
// drops this reference.
void TimeReferenceAttributeData::RemoveObjectReference(const qx::GlobalID& id, const std::vector<int>&)
{
    if (element_.RefersToObject() && element_.GetObject() == id) {
        element_.SetObject(qx::GlobalID::Nil());
    }
}

void TimeReferenceAttributeData::RemoveObjectReferences(const std::vector<qx::GlobalID>& ids,
                                                        const std::vector<std::vector<int>>&)
{
    if (element_.RefersToObject() && std::find(ids.begin(), ids.end(), element_.GetObject()) != ids.end()) {
        element_.SetObject(qx::GlobalID::Nil());
    }
}

bool TimeReferenceAttributeData::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    const xml::Group* child = attributes_detail::FindChildGroup(group, tag);
    return child != nullptr && element_.ReadXml(child);
}

bool TimeReferenceAttributeData::WriteToXml(xml::Group* group, const std::string& tag) const
{
    xml::Group* child = attributes_detail::AddChildGroup(group, tag);
    if (child == nullptr) {
        return false;
    }
    return element_.WriteXml(child);
}

bool TimeReferenceAttributeData::GetBool() const { return element_.Validate(); }

int TimeReferenceAttributeData::GetInt() const
{
    return element_.GetKind() == TimeReference::Absolute ? element_.GetOffset() : -1;
}

void TimeReferenceAttributeData::SetInt(int value) { element_ = TimeReference(TimeReference::Absolute, value); }
double TimeReferenceAttributeData::GetDouble() const { return GetInt(); }
void TimeReferenceAttributeData::SetDouble(double value) { SetInt(attributes_detail::TruncateToInt(value)); }

const qx::GlobalID& TimeReferenceAttributeData::GetGlobalIDRef() const
{
    return element_.RefersToObject() ? element_.GetObject() : qx::GlobalID::Nil();
}

qx::GlobalID TimeReferenceAttributeData::GetGlobalID() const { return GetGlobalIDRef(); }

void TimeReferenceAttributeData::SetGlobalID(const qx::GlobalID& value)
{
    element_.SetKind(TimeReference::ReferenceStart);
    element_.SetObject(value);
}

void TimeReferenceAttributeData::GetVectorGlobalID(std::vector<qx::GlobalID>& out) const
{
    if (HasObject()) {
        out.push_back(element_.GetObject());
    }
}

std::vector<qx::GlobalID> TimeReferenceAttributeData::GetVectorGlobalIDCopy() const
{
    std::vector<qx::GlobalID> list;
    GetVectorGlobalID(list);
    return list;
}
