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
    : OwnedObjectAttributeData<AgentFilterAttributeData, AgentFilter>(std::move(filter))
{
}

AgentFilterAttributeData::~AgentFilterAttributeData() = default;

// Without a database the filter checks only its own settings and looks up no
// referenced object.
bool AgentFilterAttributeData::IsValid() const { return object_ != nullptr && object_->IsValid(nullptr); }

bool AgentFilterAttributeData::ReadFromXml(const xml::Group* group, const std::string& tag)
{
    const xml::Group* child = FindOwnedObjectGroup(group, tag);
    if (child == nullptr) {
        return false;
    }
    return HoldReadObject(child, ReadAgentFilterXml);
}

std::string AgentFilterAttributeData::GetString() const
{
    if (!object_) {
        return TranslateString("ctxDefault", "<none>");
    }
    return object_->GetTypeIdentifier();
}

}  // namespace query

template class OwnedObjectAttributeData<query::AgentFilterAttributeData, query::AgentFilter>;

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
