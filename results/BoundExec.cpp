#include "results/BoundExec.h"

#include "results/DbConnection.h"
#include "results/DbStatement.h"

namespace resultdb {

bool ExecBound(db::Connection& connection, const std::string& sql,
               const std::vector<std::pair<std::string, std::int64_t>>& values)
{
    auto statement = connection.Prepare(sql);
    if (!statement || !statement->Begin())
        return false;
    for (const auto& [name, value] : values)
        statement->BindInt64(name, value);
    bool ok = statement->Execute();
    statement->Reset();
    return ok;
}

}  // namespace resultdb
