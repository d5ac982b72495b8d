#include "results/GetAllElevatorStopsStatement.h"

#include "results/ResultNames.h"
#include "results/ResultsConnection.h"

namespace resultdb {

namespace n = names;

GetAllElevatorStopsStatement::GetAllElevatorStopsStatement(Connection& connection)
    : QXBoundedParameterizedStatement(connection, [](std::stringstream& sql) {
          sql << "SELECT " << n::ObjectID << ", " << n::FirstFrame << ", " << n::LastFrame << ", " << n::ElevatorStop
              << " FROM " << n::ElevatorStops << " WHERE " << n::FirstFrame << " <= " << n::Param(n::FirstFrame) << " AND "
              << n::LastFrame << " >= " << n::Param(n::LastFrame) << ";";
      })
{
}

std::vector<IdFrameSpan> GetAllElevatorStopsStatement::GetSpans(const TimeRange& range)
{
    BindRange(range);
    return GetAgentSpans(range, n::ObjectID, n::ElevatorStop, true);
}

}  // namespace resultdb
