#pragma once

#include <memory>
#include <string>
#include <vector>

#include "attributes/OwnedObjectAttributeData.h"
#include "query/AgentFilter.h"

class Attribute;

namespace query {
class AgentFilterAttributeData;
}  // namespace query

// The shared members, instantiated once in the kind's .cpp.
extern template class OwnedObjectAttributeData<query::AgentFilterAttributeData, query::AgentFilter>;

namespace query {

/// The agent filter of a query or a named filter (registered data type
/// "DataTypeAgentFilter"); empty when no filter is held.
class AgentFilterAttributeData : public OwnedObjectAttributeData<AgentFilterAttributeData, AgentFilter> {
public:
    /// The data-type number registered for this kind; valid in this process only.
    static int S_DataType();

    AgentFilterAttributeData() = default;
    explicit AgentFilterAttributeData(std::unique_ptr<AgentFilter> filter);
    AgentFilterAttributeData(const AgentFilterAttributeData& other) = default;
    /// Takes the object over; `other` is empty afterwards.
    AgentFilterAttributeData(AgentFilterAttributeData&& other) noexcept = default;
    AgentFilterAttributeData& operator=(AgentFilterAttributeData&& other) noexcept = default;
    ~AgentFilterAttributeData() override;

    /// A filter is held and passes its own check without an object database.
    bool IsValid() const override;

    /// Reads the filter from the child group `tag` (ReadAgentFilterXml) and
    /// holds it. All or nothing: when the child is missing or no group, or
    /// names no filter that can be read, the result is false and the held
    /// filter stays.
    bool ReadFromXml(const xml::Group* group, const std::string& tag) override;

    /// The identifier of the filter's kind (not translated), or "<none>".
    std::string GetString() const override;
};

}  // namespace query

/// The filter of an agent-filter value (null when that value is empty); for
/// a value of any other class one shared all-agents filter. The caller gets
/// no ownership.
const std::unique_ptr<query::AgentFilter>& GetAgentFilterOrAllAgents(const AttributeData& value);

/// Sets `attribute` to a copy of `filter` (empty for null) through
/// Attribute::SetData and returns its answer; the caller keeps `filter`.
bool SetAgentFilterValue(Attribute& attribute, const query::AgentFilter* filter);
