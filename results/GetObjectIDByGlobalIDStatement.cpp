#include "results/GetObjectIDByGlobalIDStatement.h"

#include "results/ResultNames.h"
#include "results/ResultsConnection.h"
#include "results/SchemaName.h"

namespace resultdb {

GetObjectIDByGlobalIDStatement::GetObjectIDByGlobalIDStatement(Connection& connection)
    : QXParameterizedStatement(connection, [&](std::stringstream& sql) {
          sql << "SELECT " << names::ObjectID << " FROM " << names::ObjectDB << " WHERE " << names::GlobalID << " == " << names::Param(names::GlobalID) << ";";
      })
{
}

}  // namespace resultdb
