#include "results/ObjectStateRevision.h"

#include "results/ResultNames.h"

namespace resultdb {

std::string ObjectStateRevision::GetTypeName() const { return "ObjectStateRevision"; }

const std::string& ObjectStateRevision::GetKeyColumnName() const { return names::ObjectID; }

}  // namespace resultdb
