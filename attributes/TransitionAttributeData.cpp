#include "attributes/TransitionAttributeData.h"

#include "attributes/AttributeDataTypeTable.h"
#include "attributes/OwnedObjectAccess.h"
#include "core/MessageFormat.h"
#include "core/xml/Group.h"
#include "query/AnyOfTransition.h"
#include "query/TransitionKinds.h"

namespace {

// Registered while the library loads, before any value exists.
[[maybe_unused]] const int S_registeredDataType = query::TransitionAttributeData::S_DataType();

}  // namespace

namespace query {

int TransitionAttributeData::S_DataType()
{
    static const int number = static_cast<int>(GetOrAddDataType("DataTypeTransition", "Transition"));
    return number;
}

const std::unique_ptr<Transition>& TransitionAttributeData::ValueOrDefault(const AttributeData& value)
{
    return OwnedObjectOrDefault<TransitionAttributeData>(value, []() -> const std::unique_ptr<Transition>& {
        static const std::unique_ptr<Transition> S_anyOf = std::make_unique<AnyOfTransition>();
        return S_anyOf;
    });
}

TransitionAttributeData::TransitionAttributeData(std::unique_ptr<Transition> transition)
    : OwnedObjectAttributeData<TransitionAttributeData, Transition>(std::move(transition))
{
}

TransitionAttributeData::~TransitionAttributeData() = default;

bool TransitionAttributeData::IsValid() const
{
    if (!object_) {
        return false;
    }
    std::string message;
    return object_->Validate(nullptr, message);
}

bool TransitionAttributeData::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    if (group == nullptr || tag.empty()) {
        return false;
    }
    const xml::Group* child = FindOwnedObjectGroup(group, tag);
    if (child == nullptr) {
        // Nothing stored under the tag: the value stands as it is.
        return object_ != nullptr;
    }
    // A transition that cannot be read is a failed read, not an empty any-of
    // transition reported as success.
    return HoldReadObject(child, ReadTransitionXml);
}

std::string TransitionAttributeData::GetString() const
{
    return TranslateString("ctxDefault", object_ ? "Transition" : "<none>");
}

}  // namespace query

template class OwnedObjectAttributeData<query::TransitionAttributeData, query::Transition>;

bool SetTransition(Attribute& attribute, const query::Transition* transition)
{
    return SetOwnedObject<query::TransitionAttributeData>(attribute, transition);
}
