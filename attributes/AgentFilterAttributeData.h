#pragma once

#include <memory>
#include <string>
#include <vector>

#include "attributes/UniquePtrAttributeData.h"
#include "query/AgentFilter.h"

class Attribute;

namespace query {

/// The agent filter of a query or a named filter (registered data type
/// "DataTypeAgentFilter"); empty when no filter is held.
class AgentFilterAttributeData : public UniquePtrAttributeData<AgentFilter> {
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

    int GetDataType() const override;
    /// A filter is held and passes its own check without an object database.
    bool IsValid() const override;
    std::unique_ptr<AttributeData> Clone() const override;

    bool HoldsObjectReferences() const override;
    /// One record per object the filter names, indexed by its position in
    /// the filter's own list.
    void GetObjectReferences(std::vector<AttributeObjectReference>& references) const override;
    /// The filter drops every reference to `id`; positions are not used.
    void RemoveObjectReference(const qx::GlobalID& id, const std::vector<int>& positions) override;
    void RemoveObjectReferences(const std::vector<qx::GlobalID>& ids,
                                const std::vector<std::vector<int>>& positions) override;

    /// Reads the filter from the child group `tag` (ReadAgentFilterXml) and
    /// holds it. All or nothing: when the child is missing or no group, or
    /// names no filter that can be read, the result is false and the held
    /// filter stays.
    bool ReadFromXml(const xml::Group* group, const std::string& tag) override;
    /// False, nothing written, when empty; else the filter's own result of
    /// writing into a new child group `tag`.
    bool WriteToXml(xml::Group* group, const std::string& tag) const override;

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
