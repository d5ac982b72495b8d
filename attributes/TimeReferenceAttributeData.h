#pragma once

#include "attributes/SingleConvertableElementAttributeData.h"
#include "attributes/TimeReference.h"

// Text "[TimeAbsolute,30]"; a blank or unreadable text reads as unset.
// TimeReferenceAttributeData stores the group form instead of the element form.
template <>
std::string SingleConvertableElementAttributeData<TimeReference>::GetString() const;
template <>
void SingleConvertableElementAttributeData<TimeReference>::SetString(const std::string& text);
template <>
bool SingleConvertableElementAttributeData<TimeReference>::ReadFromXml(const xml::Group* group,
                                                                  const std::string& tag);
template <>
bool SingleConvertableElementAttributeData<TimeReference>::WriteToXml(xml::Group* group,
                                                                   const std::string& tag) const;

/// A point in time relative to the clock, the simulation or another event
/// (registered data type "DataTypeTimeReference"). As a number it is the
/// offset of an absolute reference; as an identifier the referenced event.
class TimeReferenceAttributeData : public SingleConvertableElementAttributeData<TimeReference> {
public:
    /// The data-type number registered for this kind; valid in this process only.
    static int S_DataType();

    TimeReferenceAttributeData() = default;
    explicit TimeReferenceAttributeData(const TimeReference& value);
    TimeReferenceAttributeData(const TimeReferenceAttributeData&) = default;
    ~TimeReferenceAttributeData() override;

    int GetDataType() const override;
    /// Not unset.
    bool IsValid() const override;
    /// Unset, or relative to an event without naming one.
    bool IsEmpty() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    /// The other's reference when it is a time reference, else unset.
    void Copy(const AttributeData& source) override;

    bool HoldsObjectReferences() const override;
    /// The referenced event at position -1, when there is one.
    void GetObjectReferences(std::vector<AttributeObjectReference>& references) const override;
    /// Forgets the referenced event when it is `id`; offset and kind stay.
    void RemoveObjectReference(const qx::GlobalID& id, const std::vector<int>& positions) override;
    /// Forgets the referenced event when it is among `ids`.
    void RemoveObjectReferences(const std::vector<qx::GlobalID>& ids,
                                const std::vector<std::vector<int>>& positions) override;

    /// False (unchanged) unless the child `tag` is a group.
    bool ReadFromXml(const xml::Group* group, const std::string& tag) override;
    /// Replaces the child group `tag` with "TimeType", "TimeInSeconds", "GlobalID".
    bool WriteToXml(xml::Group* group, const std::string& tag) const override;

    /// The check without an object database (TimeReference::Validate).
    bool GetBool() const override;
    /// The offset of an absolute reference; -1 for any other kind.
    int GetInt() const override;
    /// Makes the reference absolute at `value` seconds, without an event.
    void SetInt(int value) override;
    double GetDouble() const override;
    /// SetInt of the value truncated toward zero.
    void SetDouble(double value) override;
    /// The referenced event, or nil for a kind that refers to none.
    const qx::GlobalID& GetGlobalIDRef() const override;
    qx::GlobalID GetGlobalID() const override;
    /// Makes the reference relative to the start of event `value`; the
    /// offset stays.
    void SetGlobalID(const qx::GlobalID& value) override;
    /// The referenced event as a one-element list; nothing when there is none.
    void GetVectorGlobalID(std::vector<qx::GlobalID>& out) const override;
    std::vector<qx::GlobalID> GetVectorGlobalIDCopy() const override;

    const TimeReference& GetTimeReferenceRef() const { return element_; }
    TimeReference GetTimeReference() const { return element_; }
    void SetTimeReference(const TimeReference& value) { element_ = value; }

private:
    bool HasObject() const;
};
