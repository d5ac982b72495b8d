#pragma once

#include <cstdint>
#include <unordered_map>

#include "results/QXParameterizedStatement.h"

namespace resultdb {

class Connection;

/// Agent heights of files written before heights were stored: 1.75 for every agent.
class GetAllAgentHeightsStatement_10_5 : public QXParameterizedStatement {
public:
    explicit GetAllAgentHeightsStatement_10_5(Connection& connection);
    std::unordered_map<std::int32_t, double> GetAllAgentHeights();
};

}  // namespace resultdb
