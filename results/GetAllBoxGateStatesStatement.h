#pragma once

#include <vector>

#include "results/QXBoundedParameterizedStatement.h"

class TimeRange;

namespace resultdb {

class Connection;

/// The box-gate state spans that overlap a time range.
class GetAllBoxGateStatesStatement : public QXBoundedParameterizedStatement {
public:
    explicit GetAllBoxGateStatesStatement(Connection& connection);
    /// Spans (ObjectID, first, last, GateState), clipped to the range.
    std::vector<IdFrameSpan> GetSpans(const TimeRange& range);
};

}  // namespace resultdb
