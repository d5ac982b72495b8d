#include "results/TokenRevision.h"

#include "results/BoundExec.h"
#include "results/DbConnection.h"
#include "results/ResultNames.h"
#include "results/SchemaName.h"

namespace resultdb {

TokenRevision::TokenRevision() : AgentStateRevision(-1, -1, -1, -1.0) {}

TokenRevision::TokenRevision(std::int32_t objectId, std::int32_t firstFrame, std::int32_t lastFrame, double value)
    : AgentStateRevision(objectId, firstFrame, lastFrame, value)
{
}

void TokenRevision::CreateTable(db::Connection& connection)
{
    CreateStateTable(connection, names::TokenPossessions, names::AgentID, names::TokenID);
}

std::string TokenRevision::GetTypeName() const { return "TokenRevision"; }

const std::string& TokenRevision::GetTableName() const { return names::TokenPossessions; }

const std::string& TokenRevision::GetValueColumnName() const { return names::TokenID; }

}  // namespace resultdb
