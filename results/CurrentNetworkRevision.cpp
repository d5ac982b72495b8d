#include "results/CurrentNetworkRevision.h"

#include "results/BoundExec.h"
#include "results/DbConnection.h"
#include "results/ResultNames.h"
#include "results/SchemaName.h"

namespace resultdb {

CurrentNetworkRevision::CurrentNetworkRevision() : AgentStateRevision(-1, -1, -1, 0.0) {}

CurrentNetworkRevision::CurrentNetworkRevision(std::int32_t objectId, std::int32_t firstFrame, std::int32_t lastFrame, double value)
    : AgentStateRevision(objectId, firstFrame, lastFrame, value)
{
}

void CurrentNetworkRevision::CreateTable(db::Connection& connection)
{
    CreateStateTable(connection, names::CurrentNetworkStates, names::AgentID, names::CurrentNetwork);
}

std::string CurrentNetworkRevision::GetTypeName() const { return "CurrentNetworkRevision"; }

const std::string& CurrentNetworkRevision::GetTableName() const { return names::CurrentNetworkStates; }

const std::string& CurrentNetworkRevision::GetValueColumnName() const { return names::CurrentNetwork; }

}  // namespace resultdb
