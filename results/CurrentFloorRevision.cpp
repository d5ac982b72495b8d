#include "results/CurrentFloorRevision.h"

#include "results/BoundExec.h"
#include "results/DbConnection.h"
#include "results/ResultNames.h"
#include "results/SchemaName.h"

namespace resultdb {

CurrentFloorRevision::CurrentFloorRevision() : AgentStateRevision(-1, -1, -1, -1.0) {}

CurrentFloorRevision::CurrentFloorRevision(std::int32_t objectId, std::int32_t firstFrame, std::int32_t lastFrame, double value)
    : AgentStateRevision(objectId, firstFrame, lastFrame, value)
{
}

void CurrentFloorRevision::CreateTable(db::Connection& connection)
{
    CreateStateTable(connection, names::CurrentFloorStates, names::AgentID, names::CurrentFloor);
}

bool CurrentFloorRevision::CopyTableSlice(db::Connection& connection, const std::string& schema, int firstFrame, int lastFrame)
{
    namespace n = names;
    if (!IsPlainSchemaName(schema))
        return false;
    return ExecBound(connection,
                     "INSERT OR REPLACE INTO " + n::CurrentFloorStates + n::RTree + " SELECT * FROM " + schema + "." + n::CurrentFloorStates +
                         n::RTree + " WHERE ( " + n::Param(n::FirstFrame) + " <= " + n::LastFrame + " AND " +
                         n::Param(n::LastFrame) + " >= " + n::FirstFrame + " ) ;",
                     {{n::Param(n::FirstFrame), firstFrame}, {n::Param(n::LastFrame), lastFrame}});
}

std::string CurrentFloorRevision::GetTypeName() const { return "CurrentFloorRevision"; }

const std::string& CurrentFloorRevision::GetTableName() const { return names::CurrentFloorStates; }

const std::string& CurrentFloorRevision::GetValueColumnName() const { return names::CurrentFloor; }

}  // namespace resultdb
