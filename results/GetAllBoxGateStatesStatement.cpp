#include "results/GetAllBoxGateStatesStatement.h"

#include "results/ResultNames.h"
#include "results/ResultsConnection.h"

namespace resultdb {

namespace n = names;

GetAllBoxGateStatesStatement::GetAllBoxGateStatesStatement(Connection& connection)
    : QXBoundedParameterizedStatement(connection, [](std::stringstream& sql) {
          sql << "SELECT " << n::ObjectID << ", " << n::FirstFrame << ", " << n::LastFrame << ", " << n::GateState
              << " FROM " << n::BoxGateStates << " WHERE " << n::FirstFrame << " <= " << n::Param(n::FirstFrame) << " AND "
              << n::LastFrame << " >= " << n::Param(n::LastFrame) << ";";
      })
{
}

std::vector<IdFrameSpan> GetAllBoxGateStatesStatement::GetSpans(const TimeRange& range)
{
    BindRange(range);
    return GetAgentSpans(range, n::ObjectID, n::GateState, true);
}

}  // namespace resultdb
