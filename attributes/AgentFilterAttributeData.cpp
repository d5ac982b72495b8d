#include "attributes/AgentFilterAttributeData.h"

#include "attributes/AttributeDataTypeTable.h"
#include "attributes/OwnedObjectAccess.h"
#include "core/MessageFormat.h"
#include "core/xml/Group.h"
#include "query/AgentFilterKinds.h"
#include "query/AllAgentsFilter.h"

namespace {

// Registered while the library loads, before any value exists.
[[maybe_unused]] const int S_registeredDataType = query::AgentFilterAttributeData::S_DataType();

}  // namespace

namespace query {

int AgentFilterAttributeData::S_DataType()
{
    static const int number = static_cast<int>(GetOrAddDataType("DataTypeAgentFilter", "Filter"));
    return number;
}

AgentFilterAttributeData::AgentFilterAttributeData(std::unique_ptr<AgentFilter> filter)
    : UniquePtrAttributeData<AgentFilter>(std::move(filter))
{
}

AgentFilterAttributeData::~AgentFilterAttributeData() = default;

int AgentFilterAttributeData::GetDataType() const { return S_DataType(); }

bool AgentFilterAttributeData::IsValid() const { return object_ != nullptr && object_->IsValid(nullptr); }

std::unique_ptr<AttributeData> AgentFilterAttributeData::Clone() const
{
    return std::make_unique<AgentFilterAttributeData>(*this);
}

bool AgentFilterAttributeData::HoldsObjectReferences() const { return true; }

void AgentFilterAttributeData::GetObjectReferences(std::vector<AttributeObjectReference>& references) const
{
    if (!object_) {
        return;
    }
    std::vector<qx::GlobalID> collected;
    object_->CollectReferences(collected);
    unique_ptr_attribute_detail::AppendCollectedReferences(collected, references);
}

void AgentFilterAttributeData::RemoveObjectReference(const qx::GlobalID& id, const std::vector<int>& /*positions*/)
{
    if (object_) {
        object_->RemoveReference(id);
    }
}

void AgentFilterAttributeData::RemoveObjectReferences(const std::vector<qx::GlobalID>& ids,
                                                      const std::vector<std::vector<int>>& /*positions*/)
{
    if (!object_) {
        return;
    }
    for (const qx::GlobalID& id : ids) {
        object_->RemoveReference(id);
    }
}

bool AgentFilterAttributeData::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    if (group == nullptr || tag.empty()) {
        return false;
    }
    const xml::Node* child = group->FindNode(tag, false);
    if (child == nullptr || child->AsGroup() == nullptr) {
        return false;
    }
    object_ = ReadAgentFilterXml(child->AsGroup());
    return object_ != nullptr;
}

bool AgentFilterAttributeData::WriteToXml(xml::Group* group, const std::string& tag) const
{
    if (!object_ || group == nullptr || tag.empty()) {
        return false;
    }
    xml::Group* child = group->AddGroupNode(std::make_unique<xml::Group>(tag));
    return child != nullptr && object_->WriteXml(child);
}

std::string AgentFilterAttributeData::GetString() const
{
    if (!object_) {
        return TranslateString("ctxDefault", "<none>");
    }
    return object_->GetTypeIdentifier();
}

}  // namespace query

const std::unique_ptr<query::AgentFilter>& GetAgentFilterOrAllAgents(const AttributeData& value)
{
    return OwnedObjectOrDefault<query::AgentFilterAttributeData>(
        value, []() -> const std::unique_ptr<query::AgentFilter>& {
            static const std::unique_ptr<query::AgentFilter> S_allAgents =
                std::make_unique<query::AllAgentsFilter>();
            return S_allAgents;
        });
}

bool SetAgentFilterValue(Attribute& attribute, const query::AgentFilter* filter)
{
    return SetOwnedObject<query::AgentFilterAttributeData>(attribute, filter);
}
