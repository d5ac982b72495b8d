#include "results/GetObjectNameStatement.h"

#include "core/GlobalIDText.h"
#include "results/DbStatement.h"
#include "results/ResultNames.h"
#include "results/ResultsConnection.h"

namespace resultdb {

namespace n = names;

GetObjectNameStatement::GetObjectNameStatement(Connection& connection)
    : QXParameterizedStatement(connection, [](std::stringstream& sql) {
          sql << "SELECT " << n::ObjectName << " FROM " << n::ObjectDB << " WHERE " << n::GlobalID
              << " == " << n::Param(n::GlobalID) << ";";
      })
{
}

std::string GetObjectNameStatement::GetObjectName(const qx::GlobalID& id)
{
    std::string name;
    auto statement = GetStatement();
    if (!statement || !statement->Begin())
        return name;
    statement->BindText(n::Param(n::GlobalID), qx::GlobalIDToString(id));
    if (statement->Step())
        name = statement->GetText(n::ObjectName);
    statement->Reset();
    return name;
}

}  // namespace resultdb
