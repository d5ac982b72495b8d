#include "results/GetAllAgentHeightsStatement_10_5.h"

#include "results/DbStatement.h"
#include "results/ResultNames.h"
#include "results/ResultsConnection.h"

namespace resultdb {

GetAllAgentHeightsStatement_10_5::GetAllAgentHeightsStatement_10_5(Connection& connection)
    : QXParameterizedStatement(connection, [](std::stringstream& sql) {
          sql << "SELECT " << names::AgentID << " FROM " << names::AgentInfo << ";";
      })
{
}

std::unordered_map<std::int32_t, double> GetAllAgentHeightsStatement_10_5::GetAllAgentHeights()
{
    std::unordered_map<std::int32_t, double> heights;
    auto statement = GetStatement();
    if (!statement || !statement->Begin())
        return heights;
    while (statement->Step())
        heights[static_cast<std::int32_t>(statement->GetInt64(names::AgentID))] = 1.75;
    statement->Reset();
    return heights;
}

}  // namespace resultdb
