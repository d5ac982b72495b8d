#include "query/AgentFilter.h"

#include "core/TextConversion.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "query/AgentFilterKinds.h"

namespace query {

AgentFilter::~AgentFilter() = default;

bool AgentFilter::Validate(const ObjectDB* /*db*/, std::string& message) const
{
    message.clear();
    return true;
}

void AgentFilter::CollectReferences(std::vector<qx::GlobalID>& /*ids*/) const {}

bool AgentFilter::RemoveReference(const qx::GlobalID& /*id*/) { return false; }

bool AgentFilter::ReadXml(const xml::Group* group)
{
    if (group == nullptr) {
        return false;
    }
    const xml::Element* type = group->GetElement("AgentFilterType", false);
    const std::string text = type != nullptr ? TrimSpaces(type->GetValue()) : std::string();
    return text == GetTypeIdentifier();
}

bool AgentFilter::WriteXml(xml::Group* group) const
{
    if (group == nullptr) {
        return false;
    }
    group->AddElement(std::make_unique<xml::Element>("AgentFilterType", GetTypeIdentifier()));
    return true;
}

bool AgentFilter::IsValid(const ObjectDB* db) const
{
    std::string message;
    return Validate(db, message);
}

const std::string& AgentFilter::GetTypeIdentifier() const
{
    return GetAgentFilterKindNameTable().IdentifierFromValue(GetType());
}

}  // namespace query
