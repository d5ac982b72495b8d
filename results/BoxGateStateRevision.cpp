#include "results/BoxGateStateRevision.h"

#include "results/BoundExec.h"
#include "results/DbConnection.h"
#include "results/ResultNames.h"
#include "results/SchemaName.h"

namespace resultdb {

BoxGateStateRevision::BoxGateStateRevision() : GateStateRevision(-1, -1, -1, 0.0) {}

BoxGateStateRevision::BoxGateStateRevision(std::int32_t objectId, std::int32_t firstFrame, std::int32_t lastFrame, int value)
    : GateStateRevision(objectId, firstFrame, lastFrame, static_cast<double>(value))
{
}

void BoxGateStateRevision::CreateTable(db::Connection& connection)
{
    CreateStateTable(connection, names::BoxGateStates, names::ObjectID, names::GateState);
}

bool BoxGateStateRevision::CopyTable(db::Connection& connection, const std::string& schema)
{
    return CopyStateTable(connection, names::BoxGateStates, schema);
}

std::string BoxGateStateRevision::GetTypeName() const { return "BoxGateStateRevision"; }

const std::string& BoxGateStateRevision::GetTableName() const { return names::BoxGateStates; }

}  // namespace resultdb
