#include "results/AgentStateRevision.h"

#include "results/ResultNames.h"

namespace resultdb {

std::string AgentStateRevision::GetTypeName() const { return "AgentStateRevision"; }

const std::string& AgentStateRevision::GetKeyColumnName() const { return names::AgentID; }

}  // namespace resultdb
