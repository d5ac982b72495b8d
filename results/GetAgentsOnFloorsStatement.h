#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "results/QXBoundedParameterizedStatement.h"

class TimeRange;

namespace resultdb {

class Connection;

/// The spans during which agents were on any of a list of floors. The floor
/// identifiers go through a temporary table of the statement's own (named
/// with a random identifier), bound row by row.
class GetAgentsOnFloorsStatement : public QXBoundedParameterizedStatement {
public:
    explicit GetAgentsOnFloorsStatement(Connection& connection);
    ~GetAgentsOnFloorsStatement() override;

    std::vector<IdFrameSpan> GetAgentsOnFloors(const std::vector<std::int32_t>& floorIds, const TimeRange& range);

private:
    GetAgentsOnFloorsStatement(Connection& connection, const std::string& tempTable);

    Connection& connection_;
    std::string tempTable_;
};

}  // namespace resultdb
