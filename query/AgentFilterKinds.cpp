#include "query/AgentFilterKinds.h"

#include "core/TextConversion.h"
#include "core/xml/Element.h"
#include "core/xml/Group.h"
#include "query/AllAgentsFilter.h"

namespace query {

const EnumNameTable& GetAgentFilterKindNameTable()
{
    static const EnumNameTable S_table = [] {
        EnumNameTable table;
        table.SetContext("ctxFilterType");
        table.SetDefaultValue(-1);
        table.AddEntry(AllAgentsFilter::S_Type, "AgentFilterAllAgents", "All agents");
        return table;
    }();
    return S_table;
}

std::unique_ptr<AgentFilter> ReadAgentFilterXml(const xml::Group* group)
{
    if (group == nullptr) {
        return nullptr;
    }
    const xml::Element* type = group->GetElement("AgentFilterType", false);
    const std::string identifier = type != nullptr ? TrimSpaces(type->GetValue()) : std::string();
    const EnumNameTable& table = GetAgentFilterKindNameTable();
    if (!table.HasIdentifier(identifier)) {
        return nullptr;
    }
    std::unique_ptr<AgentFilter> filter;
    switch (table.ValueFromIdentifier(identifier)) {
    case AllAgentsFilter::S_Type:
        filter = std::make_unique<AllAgentsFilter>();
        break;
    default:
        return nullptr;
    }
    if (!filter->ReadXml(group)) {
        return nullptr;
    }
    return filter;
}

}  // namespace query
