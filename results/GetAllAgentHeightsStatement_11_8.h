#pragma once

#include <cstdint>
#include <unordered_map>

#include "results/QXParameterizedStatement.h"

namespace resultdb {

class Connection;

/// Agent heights as stored in AgentInfo.
class GetAllAgentHeightsStatement_11_8 : public QXParameterizedStatement {
public:
    explicit GetAllAgentHeightsStatement_11_8(Connection& connection);
    std::unordered_map<std::int32_t, double> GetAllAgentHeights();
};

}  // namespace resultdb
