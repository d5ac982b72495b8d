#include "results/EventStateRevision.h"

#include "results/BoundExec.h"
#include "results/DbConnection.h"
#include "results/ResultNames.h"
#include "results/SchemaName.h"

namespace resultdb {

EventStateRevision::EventStateRevision() : ObjectStateRevision(-1, -1, -1, -1.0) {}

EventStateRevision::EventStateRevision(std::int32_t objectId, std::int32_t firstFrame, std::int32_t lastFrame, int value)
    : ObjectStateRevision(objectId, firstFrame, lastFrame, static_cast<double>(value))
{
}

void EventStateRevision::CreateTable(db::Connection& connection)
{
    CreateStateTable(connection, names::EventStates, names::ObjectID, names::EventState);
}

std::string EventStateRevision::GetTypeName() const { return "EventStateRevision"; }

const std::string& EventStateRevision::GetTableName() const { return names::EventStates; }

const std::string& EventStateRevision::GetValueColumnName() const { return names::EventState; }

}  // namespace resultdb
