#include "results/ActivityStateRevision.h"

#include "results/BoundExec.h"
#include "results/DbConnection.h"
#include "results/ResultNames.h"
#include "results/SchemaName.h"

namespace resultdb {

ActivityStateRevision::ActivityStateRevision() : AgentStateRevision(-1, -1, -1, 0.0) {}

ActivityStateRevision::ActivityStateRevision(std::int32_t objectId, std::int32_t firstFrame, std::int32_t lastFrame, double value)
    : AgentStateRevision(objectId, firstFrame, lastFrame, value)
{
}

void ActivityStateRevision::CreateTable(db::Connection& connection)
{
    CreateStateTable(connection, names::ActivityStates, names::AgentID, names::ActivityState);
}

std::string ActivityStateRevision::GetTypeName() const { return "ActivityStateRevision"; }

const std::string& ActivityStateRevision::GetTableName() const { return names::ActivityStates; }

const std::string& ActivityStateRevision::GetValueColumnName() const { return names::ActivityState; }

}  // namespace resultdb
