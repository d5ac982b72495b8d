#include "query/Transition.h"

#include "core/TextConversion.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "query/TransitionKinds.h"

namespace query {

Transition::~Transition() = default;

bool Transition::Validate(const ObjectDB* /*db*/, std::string& message) const
{
    message.clear();
    return true;
}

void Transition::CollectReferences(std::vector<qx::GlobalID>& /*ids*/) const {}

bool Transition::RemoveReference(const qx::GlobalID& /*id*/) { return false; }

bool Transition::ReadXml(const xml::Group* group)
{
    if (group == nullptr) {
        return false;
    }
    const xml::Element* type = group->GetElement("TransitionType", false);
    const std::string text = type != nullptr ? TrimSpaces(type->GetValue()) : std::string();
    return text == GetTypeIdentifier();
}

bool Transition::WriteXml(xml::Group* group) const
{
    if (group == nullptr) {
        return false;
    }
    group->AddElement(std::make_unique<xml::Element>("TransitionType", GetTypeIdentifier()));
    return true;
}

const std::string& Transition::GetTypeIdentifier() const
{
    return GetTransitionKindNameTable().IdentifierFromValue(GetType());
}

}  // namespace query
