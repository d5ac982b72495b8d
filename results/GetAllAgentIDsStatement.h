#pragma once

#include "results/IdSet.h"
#include "results/QXParameterizedStatement.h"

namespace resultdb {

class Connection;

/// Every agent of AgentLifetimes.
class GetAllAgentIDsStatement : public QXParameterizedStatement {
public:
    explicit GetAllAgentIDsStatement(Connection& connection);
    IdSet GetAllAgentIDs();
};

}  // namespace resultdb
