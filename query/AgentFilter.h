#pragma once

// The agent-filter base as far as attribute values need it. The concrete
// filters and their evaluation against results belong to the query filters.

#include <memory>
#include <string>
#include <vector>

#include "core/GlobalID.h"

class ObjectDB;

namespace xml {
class Group;
}

namespace query {

class AgentFilter {
public:
    virtual ~AgentFilter();

    /// A new filter of the same class, owned by the caller.
    virtual std::unique_ptr<AgentFilter> Clone() const = 0;
    /// The filter's kind code in GetAgentFilterKindNameTable.
    virtual int GetType() const = 0;
    virtual bool Equals(const AgentFilter& other) const = 0;
    /// Empties `message` and checks the filter; without a database only its
    /// own settings are checked and no referenced object is looked up.
    virtual bool Validate(const ObjectDB* db, std::string& message) const;
    /// Appends the identifiers of the objects the filter names; none here.
    virtual void CollectReferences(std::vector<qx::GlobalID>& ids) const;
    /// Drops every reference to `id`; true when one was dropped.
    virtual bool RemoveReference(const qx::GlobalID& id);
    /// False for a null group; true only when its "AgentFilterType" names
    /// this filter's kind.
    virtual bool ReadXml(const xml::Group* group);
    /// False for a null group; else adds "AgentFilterType" with the kind's
    /// identifier.
    virtual bool WriteXml(xml::Group* group) const;

    /// Validate with the message discarded.
    bool IsValid(const ObjectDB* db) const;
    /// The identifier of GetType in GetAgentFilterKindNameTable.
    const std::string& GetTypeIdentifier() const;

protected:
    AgentFilter() = default;
    AgentFilter(const AgentFilter&) = default;
    AgentFilter& operator=(const AgentFilter&) = default;
};

}  // namespace query
