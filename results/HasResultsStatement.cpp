#include "results/HasResultsStatement.h"

#include "results/ResultNames.h"
#include "results/ResultsConnection.h"
#include "results/SchemaName.h"

namespace resultdb {

HasResultsStatement::HasResultsStatement(Connection& connection)
    : QXParameterizedStatement(connection, [&](std::stringstream& sql) {
          sql << "SELECT " << names::FrameNumber << " FROM " << names::Frames << " LIMIT 1;";
      })
{
}

}  // namespace resultdb
