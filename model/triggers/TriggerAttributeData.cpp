#include "model/triggers/TriggerAttributeData.h"

#include "attributes/AttributeDataTypeTable.h"
#include "attributes/OwnedObjectAccess.h"
#include "core/EnumNameTable.h"
#include "core/MessageFormat.h"
#include "core/xml/Group.h"
#include "model/triggers/ReadTrigger.h"

namespace {

// Registered while the library loads, before any value exists.
[[maybe_unused]] const int S_registeredDataType = TriggerAttributeData::S_DataType();

}  // namespace

int TriggerAttributeData::S_DataType()
{
    static const int number = static_cast<int>(GetOrAddDataType("DataTypeTrigger", "Trigger"));
    return number;
}

TriggerAttributeData::TriggerAttributeData(std::unique_ptr<Trigger> trigger)
    : OwnedObjectAttributeData<TriggerAttributeData, Trigger>(std::move(trigger))
{
}

TriggerAttributeData::~TriggerAttributeData() = default;

bool TriggerAttributeData::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    const xml::Group* child = FindOwnedObjectGroup(group, tag);
    if (child == nullptr)
        return false;
    return HoldReadObject(child, ReadTrigger);
}

std::string TriggerAttributeData::GetString() const
{
    if (!object_)
        return TranslateString("ctxDefault", "<none>");
    return TranslateEnumName(GetTriggerTypeNameTable(), object_->GetType());
}

template class OwnedObjectAttributeData<TriggerAttributeData, Trigger>;

const Trigger* GetTrigger(const AttributeData& value)
{
    const auto* trigger = dynamic_cast<const TriggerAttributeData*>(&value);
    return trigger != nullptr ? trigger->GetObject() : nullptr;
}

bool SetTriggerValue(Attribute& attribute, const Trigger* trigger)
{
    return SetOwnedObject<TriggerAttributeData>(attribute, trigger);
}
