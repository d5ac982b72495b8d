#include "results/TargetActorRevision.h"

#include "results/BoundExec.h"
#include "results/DbConnection.h"
#include "results/ResultNames.h"
#include "results/SchemaName.h"

namespace resultdb {

TargetActorRevision::TargetActorRevision() : AgentStateRevision(-1, -1, -1, 0.0) {}

TargetActorRevision::TargetActorRevision(std::int32_t objectId, std::int32_t firstFrame, std::int32_t lastFrame, double value)
    : AgentStateRevision(objectId, firstFrame, lastFrame, value)
{
}

void TargetActorRevision::CreateTable(db::Connection& connection)
{
    CreateStateTable(connection, names::TargetActorStates, names::AgentID, names::TargetActorID);
}

std::string TargetActorRevision::GetTypeName() const { return "TargetActorRevision"; }

const std::string& TargetActorRevision::GetTableName() const { return names::TargetActorStates; }

const std::string& TargetActorRevision::GetValueColumnName() const { return names::TargetActorID; }

}  // namespace resultdb
