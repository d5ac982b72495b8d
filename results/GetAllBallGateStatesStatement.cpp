#include "results/GetAllBallGateStatesStatement.h"

#include "results/ResultNames.h"
#include "results/ResultsConnection.h"

namespace resultdb {

namespace n = names;

GetAllBallGateStatesStatement::GetAllBallGateStatesStatement(Connection& connection)
    : QXBoundedParameterizedStatement(connection, [](std::stringstream& sql) {
          sql << "SELECT " << n::ObjectID << ", " << n::FirstFrame << ", " << n::LastFrame << ", " << n::GateState
              << " FROM " << n::BallGateStates << " WHERE " << n::FirstFrame << " <= " << n::Param(n::FirstFrame) << " AND "
              << n::LastFrame << " >= " << n::Param(n::LastFrame) << ";";
      })
{
}

std::vector<IdFrameSpan> GetAllBallGateStatesStatement::GetSpans(const TimeRange& range)
{
    BindRange(range);
    return GetAgentSpans(range, n::ObjectID, n::GateState, true);
}

}  // namespace resultdb
