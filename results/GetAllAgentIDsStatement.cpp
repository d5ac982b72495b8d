#include "results/GetAllAgentIDsStatement.h"

#include "results/DbStatement.h"
#include "results/ResultNames.h"
#include "results/ResultsConnection.h"

namespace resultdb {

GetAllAgentIDsStatement::GetAllAgentIDsStatement(Connection& connection)
    : QXParameterizedStatement(connection, [](std::stringstream& sql) {
          sql << "SELECT " << names::AgentID << " AS " << names::AgentID << " FROM " << names::AgentLifetimes;
      })
{
}

IdSet GetAllAgentIDsStatement::GetAllAgentIDs()
{
    std::vector<std::int32_t> ids;
    auto statement = GetStatement();
    if (statement && statement->Begin()) {
        while (statement->Step())
            ids.push_back(static_cast<std::int32_t>(statement->GetInt64(names::AgentID)));
        statement->Reset();
    }
    return IdSet::IdSetFromVector(std::move(ids));
}

}  // namespace resultdb
