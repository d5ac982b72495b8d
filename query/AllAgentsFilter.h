#pragma once

#include "query/AgentFilter.h"

namespace query {

/// The filter that admits every agent (kind 0); it has no settings.
class AllAgentsFilter : public AgentFilter {
public:
    static constexpr int S_Type = 0;

    AllAgentsFilter() = default;
    ~AllAgentsFilter() override;

    std::unique_ptr<AgentFilter> Clone() const override;
    int GetType() const override;
    /// Any other all-agents filter.
    bool Equals(const AgentFilter& other) const override;
};

}  // namespace query
