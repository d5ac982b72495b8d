#pragma once

#include <memory>
#include <string>

#include "attributes/OwnedObjectAttributeData.h"
#include "model/triggers/Trigger.h"

class Attribute;
class TriggerAttributeData;

// The shared members, instantiated once in the kind's .cpp.
extern template class OwnedObjectAttributeData<TriggerAttributeData, Trigger>;

/// A trigger held as an attribute value, such as an event's start trigger
/// (registered data type "DataTypeTrigger"); empty when none is held.
class TriggerAttributeData : public OwnedObjectAttributeData<TriggerAttributeData, Trigger> {
public:
    /// The data-type number registered for this kind; valid in this process only.
    static int S_DataType();

    TriggerAttributeData() = default;
    explicit TriggerAttributeData(std::unique_ptr<Trigger> trigger);
    TriggerAttributeData(const TriggerAttributeData& other) = default;
    ~TriggerAttributeData() override;

    /// Reads the trigger from the child group `tag` (ReadTrigger). All or
    /// nothing: when the child is missing or names no trigger that can be
    /// read, the result is false and the held trigger stays.
    bool ReadFromXml(const xml::Group* group, const std::string& tag) override;

    /// The translated display name of the trigger's kind, or "<none>".
    std::string GetString() const override;
};

/// The trigger of a trigger value; null for an empty value or a value of
/// another class.
const Trigger* GetTrigger(const AttributeData& value);

/// Sets `attribute` to a copy of `trigger` (empty for null) through
/// Attribute::SetData and returns its answer.
bool SetTriggerValue(Attribute& attribute, const Trigger* trigger);
