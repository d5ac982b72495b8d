#pragma once

#include <vector>

#include "results/QXBoundedParameterizedStatement.h"

class TimeRange;

namespace resultdb {

class Connection;

/// The ball-gate state spans that overlap a time range.
class GetAllBallGateStatesStatement : public QXBoundedParameterizedStatement {
public:
    explicit GetAllBallGateStatesStatement(Connection& connection);
    /// Spans (ObjectID, first, last, GateState), clipped to the range.
    std::vector<IdFrameSpan> GetSpans(const TimeRange& range);
};

}  // namespace resultdb
