#include "results/WaypointRevision.h"

#include "results/BoundExec.h"
#include "results/DbConnection.h"
#include "results/ResultNames.h"
#include "results/SchemaName.h"

namespace resultdb {

WaypointRevision::WaypointRevision() : AgentStateRevision(-1, -1, -1, 0.0) {}

WaypointRevision::WaypointRevision(std::int32_t objectId, std::int32_t firstFrame, std::int32_t lastFrame, double value)
    : AgentStateRevision(objectId, firstFrame, lastFrame, value)
{
}

void WaypointRevision::CreateTable(db::Connection& connection)
{
    CreateStateTable(connection, names::WaypointTimes, names::AgentID, names::TargetActorID);
}

std::string WaypointRevision::GetTypeName() const { return "WaypointRevision"; }

const std::string& WaypointRevision::GetTableName() const { return names::WaypointTimes; }

const std::string& WaypointRevision::GetValueColumnName() const { return names::TargetActorID; }

}  // namespace resultdb
