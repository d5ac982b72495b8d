#include "results/GetFrameDataUncompressedSizeStatement.h"

#include "results/ResultNames.h"
#include "results/ResultsConnection.h"
#include "results/SchemaName.h"

namespace resultdb {

GetFrameDataUncompressedSizeStatement::GetFrameDataUncompressedSizeStatement(Connection& connection)
    : QXParameterizedStatement(connection, [&](std::stringstream& sql) {
          sql << "SELECT " << names::FrameSizeInBytes << " FROM " << names::Frames << " WHERE " << names::FrameNumber << " = " << names::Param(names::FrameNumber) << ";";
      })
{
}

}  // namespace resultdb
