#pragma once

#include "results/StateRevision.h"

namespace resultdb {

/// A state span keyed by "AgentID".
class AgentStateRevision : public StateRevision {
public:
    using StateRevision::StateRevision;

    std::string GetTypeName() const override;
    const std::string& GetKeyColumnName() const override;
};

}  // namespace resultdb
