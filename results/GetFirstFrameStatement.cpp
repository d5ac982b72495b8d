#include "results/GetFirstFrameStatement.h"

#include "results/ResultNames.h"
#include "results/ResultsConnection.h"
#include "results/SchemaName.h"

namespace resultdb {

GetFirstFrameStatement::GetFirstFrameStatement(Connection& connection, const std::string& schema)
    : QXParameterizedStatement(connection, [&](std::stringstream& sql) {
          sql << "SELECT min(" << names::FrameNumber << ") AS " << names::FrameNumber << " FROM " << SchemaPrefix(schema) << names::Frames;
      })
{
}

}  // namespace resultdb
