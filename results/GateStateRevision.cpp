#include "results/GateStateRevision.h"

#include "results/ResultNames.h"

namespace resultdb {

std::string GateStateRevision::GetTypeName() const { return "GateStateRevision"; }

const std::string& GateStateRevision::GetValueColumnName() const { return names::GateState; }

}  // namespace resultdb
