#include "results/GetObjectAndGlobalIDsStatement.h"

#include "app/IdentifierText.h"
#include "results/DbStatement.h"
#include "results/ResultNames.h"
#include "results/ResultsConnection.h"

namespace resultdb {

namespace n = names;

GetObjectAndGlobalIDsStatement::GetObjectAndGlobalIDsStatement(Connection& connection)
    : QXParameterizedStatement(connection, [](std::stringstream& sql) {
          sql << "SELECT " << n::ObjectID << ", " << n::GlobalID << " FROM " << n::ObjectDB << " WHERE "
              << n::ObjectType << " == " << n::Param(n::ObjectType) << " AND " << n::ObjectSubType
              << " == " << n::Param(n::ObjectSubType) << ";";
      })
{
}

std::vector<std::pair<std::int32_t, qx::GlobalID>> GetObjectAndGlobalIDsStatement::GetObjects(int objectType,
                                                                                             int objectSubType)
{
    std::vector<std::pair<std::int32_t, qx::GlobalID>> objects;
    auto statement = GetStatement();
    if (!statement || !statement->Begin())
        return objects;
    statement->BindInt64(n::Param(n::ObjectType), objectType);
    statement->BindInt64(n::Param(n::ObjectSubType), objectSubType);
    while (statement->Step()) {
        qx::GlobalID id;
        id = ParseGlobalID(statement->GetText(n::GlobalID), qx::GlobalID::Nil());
        objects.emplace_back(static_cast<std::int32_t>(statement->GetInt64(n::ObjectID)), id);
    }
    statement->Reset();
    return objects;
}

}  // namespace resultdb
