#include "results/GetAgentsOnFloorsStatement.h"

#include <cstdio>

#include "core/GlobalID.h"
#include "model/objects/RandomGlobalID.h"
#include "results/DbStatement.h"
#include "results/ResultNames.h"
#include "results/ResultsConnection.h"

namespace resultdb {

namespace n = names;

namespace {

const std::string kTempColumn = "TempColumn";

std::string NewTempTableName()
{
    qx::GlobalID id = NewRandomGlobalID();
    std::string name = "TempTable";
    char digits[3];
    for (auto byte : id.bytes) {
        std::snprintf(digits, sizeof(digits), "%02x", static_cast<unsigned>(byte));
        name += digits;
    }
    return name;
}

}  // namespace

GetAgentsOnFloorsStatement::GetAgentsOnFloorsStatement(Connection& connection)
    : GetAgentsOnFloorsStatement(connection, NewTempTableName())
{
}

GetAgentsOnFloorsStatement::GetAgentsOnFloorsStatement(Connection& connection, const std::string& tempTable)
    : QXBoundedParameterizedStatement(connection,
                                      [&](std::stringstream& sql) {
                                          // The table must exist for the select to prepare.
                                          connection.Exec("CREATE TEMP TABLE IF NOT EXISTS " + tempTable + " (" +
                                                          kTempColumn + " INTEGER NOT NULL PRIMARY KEY);");
                                          sql << "SELECT s." << n::AgentID << " AS " << n::AgentID << ", s."
                                              << n::FirstFrame << " AS " << n::FirstFrame << ", s." << n::LastFrame
                                              << " AS " << n::LastFrame << " FROM " << n::CurrentFloorStates
                                              << " s INNER JOIN " << tempTable << " f ON (s." << n::CurrentFloor
                                              << " = f." << kTempColumn << ") WHERE " << n::FirstFrame
                                              << " <= " << n::Param(n::FirstFrame) << " AND " << n::LastFrame
                                              << " >= " << n::Param(n::LastFrame) << ";";
                                      }),
      connection_(connection),
      tempTable_(tempTable)
{
}

GetAgentsOnFloorsStatement::~GetAgentsOnFloorsStatement()
{
    connection_.Exec("DROP TABLE IF EXISTS temp." + tempTable_ + ";");
}

std::vector<IdFrameSpan> GetAgentsOnFloorsStatement::GetAgentsOnFloors(const std::vector<std::int32_t>& floorIds,
                                                                       const TimeRange& range)
{
    if (!GetStatement() || floorIds.empty())
        return {};
    // A fresh table per call, so floors of an earlier call never mix in.
    connection_.Exec("DELETE FROM temp." + tempTable_ + ";");
    auto insert = connection_.Prepare("INSERT OR IGNORE INTO temp." + tempTable_ + " VALUES (:Floor);");
    if (!insert)
        return {};
    for (std::int32_t floor : floorIds) {
        if (!insert->Begin())
            return {};
        insert->BindInt64(":Floor", floor);
        insert->Execute();
        insert->Reset();
    }
    BindRange(range);
    return GetAgentSpans(range, n::AgentID, true);
}

}  // namespace resultdb
