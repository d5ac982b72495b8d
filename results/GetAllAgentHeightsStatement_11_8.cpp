#include "results/GetAllAgentHeightsStatement_11_8.h"

#include "results/DbStatement.h"
#include "results/ResultNames.h"
#include "results/ResultsConnection.h"

namespace resultdb {

GetAllAgentHeightsStatement_11_8::GetAllAgentHeightsStatement_11_8(Connection& connection)
    : QXParameterizedStatement(connection, [](std::stringstream& sql) {
          sql << "SELECT " << names::AgentID << ", " << names::Height << " FROM " << names::AgentInfo << ";";
      })
{
}

std::unordered_map<std::int32_t, double> GetAllAgentHeightsStatement_11_8::GetAllAgentHeights()
{
    std::unordered_map<std::int32_t, double> heights;
    auto statement = GetStatement();
    if (!statement || !statement->Begin())
        return heights;
    while (statement->Step())
        heights[static_cast<std::int32_t>(statement->GetInt64(names::AgentID))] = statement->GetDouble(names::Height);
    statement->Reset();
    return heights;
}

}  // namespace resultdb
