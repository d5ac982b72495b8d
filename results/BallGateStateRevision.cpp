#include "results/BallGateStateRevision.h"

#include "results/BoundExec.h"
#include "results/DbConnection.h"
#include "results/ResultNames.h"
#include "results/SchemaName.h"

namespace resultdb {

BallGateStateRevision::BallGateStateRevision() : GateStateRevision(-1, -1, -1, 0.0) {}

BallGateStateRevision::BallGateStateRevision(std::int32_t objectId, std::int32_t firstFrame, std::int32_t lastFrame, int value)
    : GateStateRevision(objectId, firstFrame, lastFrame, static_cast<double>(value))
{
}

void BallGateStateRevision::CreateTable(db::Connection& connection)
{
    CreateStateTable(connection, names::BallGateStates, names::ObjectID, names::GateState);
}

bool BallGateStateRevision::CopyTable(db::Connection& connection, const std::string& schema)
{
    return CopyStateTable(connection, names::BallGateStates, schema);
}

std::string BallGateStateRevision::GetTypeName() const { return "BallGateStateRevision"; }

const std::string& BallGateStateRevision::GetTableName() const { return names::BallGateStates; }

}  // namespace resultdb
