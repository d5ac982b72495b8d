#include "results/GetLastFrameStatement.h"

#include "results/ResultNames.h"
#include "results/ResultsConnection.h"
#include "results/SchemaName.h"

namespace resultdb {

GetLastFrameStatement::GetLastFrameStatement(Connection& connection, const std::string& schema)
    : QXParameterizedStatement(connection, [&](std::stringstream& sql) {
          sql << "SELECT max(" << names::FrameNumber << ") AS " << names::FrameNumber << " FROM " << SchemaPrefix(schema) << names::Frames << ";";
      })
{
}

}  // namespace resultdb
