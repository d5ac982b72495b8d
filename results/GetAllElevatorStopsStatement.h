#pragma once

#include <vector>

#include "results/QXBoundedParameterizedStatement.h"

class TimeRange;

namespace resultdb {

class Connection;

/// The elevator stop spans that overlap a time range.
class GetAllElevatorStopsStatement : public QXBoundedParameterizedStatement {
public:
    explicit GetAllElevatorStopsStatement(Connection& connection);
    /// Spans (ObjectID, first, last, ElevatorStop), clipped to the range.
    std::vector<IdFrameSpan> GetSpans(const TimeRange& range);
};

}  // namespace resultdb
