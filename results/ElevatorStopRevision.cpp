#include "results/ElevatorStopRevision.h"

#include "results/BoundExec.h"
#include "results/DbConnection.h"
#include "results/ResultNames.h"
#include "results/SchemaName.h"

namespace resultdb {

ElevatorStopRevision::ElevatorStopRevision() : ObjectStateRevision(-1, -1, -1, -1.0) {}

ElevatorStopRevision::ElevatorStopRevision(std::int32_t objectId, std::int32_t firstFrame, std::int32_t lastFrame, int value)
    : ObjectStateRevision(objectId, firstFrame, lastFrame, static_cast<double>(value))
{
}

void ElevatorStopRevision::CreateTable(db::Connection& connection)
{
    CreateStateTable(connection, names::ElevatorStops, names::ObjectID, names::ElevatorStop);
}

bool ElevatorStopRevision::CopyTable(db::Connection& connection, const std::string& schema)
{
    return CopyStateTable(connection, names::ElevatorStops, schema);
}

const std::string& ElevatorStopRevision::GetTableName() const { return names::ElevatorStops; }

const std::string& ElevatorStopRevision::GetValueColumnName() const { return names::ElevatorStop; }

}  // namespace resultdb
