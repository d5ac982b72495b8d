#pragma once

#include <cstdint>

#include "results/DatabaseRevision.h"

namespace resultdb {

/// Base of revisions that hold nothing but an agent identifier besides their
/// own row values.
class AgentRevision : public DatabaseRevision {
public:
    AgentRevision() = default;
    explicit AgentRevision(std::int32_t agentId) : agentId_(agentId) {}

    std::string GetTypeName() const override;
    void WriteToStream(std::ostream& out) const override;
    bool ReadFromStream(std::istream& in) override;

    std::int32_t GetAgentID() const { return agentId_; }
    /// Filled in when the agent is first recorded.
    void SetAgentID(std::int32_t agentId) { agentId_ = agentId; }

private:
    std::int32_t agentId_ = -1;
};

}  // namespace resultdb
