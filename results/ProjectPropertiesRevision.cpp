#include "results/ProjectPropertiesRevision.h"

#include "results/DbConnection.h"
#include "results/DbStatement.h"
#include "results/ResultNames.h"

namespace resultdb {

namespace n = names;

namespace {

template <typename Bind>
bool WriteOne(db::Statement& statement, const std::string& key, Bind bind)
{
    if (!statement.Begin())
        return false;
    statement.BindText(n::Param(n::Key), key);
    bind(statement);
    bool ok = statement.Execute();
    statement.Reset();
    return ok;
}

}  // namespace

void ProjectPropertiesRevision::CreateTable(db::Connection& connection)
{
    connection.Exec("CREATE TABLE " + n::QXProperties + " (" + n::Key + " TEXT PRIMARY KEY, " + n::Value + " TEXT);");
}

std::string ProjectPropertiesRevision::GetTypeName() const { return "ProjectPropertiesRevision"; }

void ProjectPropertiesRevision::PrepareStatements(db::Connection& connection, StatementList& statements)
{
    PrepareSingle(connection, statements,
                  "INSERT OR REPLACE INTO " + n::QXProperties + " (" + n::Key + ", " + n::Value + ") VALUES (" +
                      n::Param(n::Key) + ", " + n::Param(n::Value) + ");");
}

bool ProjectPropertiesRevision::WriteKey(db::Statement& statement, const std::string& key, const std::string& value)
{
    return WriteOne(statement, key, [&](db::Statement& s) { s.BindText(n::Param(n::Value), value); });
}

bool ProjectPropertiesRevision::WriteKey(db::Statement& statement, const std::string& key, std::int64_t value)
{
    return WriteOne(statement, key, [&](db::Statement& s) { s.BindInt64(n::Param(n::Value), value); });
}

bool ProjectPropertiesRevision::WriteKey(db::Statement& statement, const std::string& key, double value)
{
    return WriteOne(statement, key, [&](db::Statement& s) { s.BindDouble(n::Param(n::Value), value); });
}

bool ProjectPropertiesRevision::WriteKey(db::Statement& statement, const std::string& key,
                                         const std::vector<char>& value)
{
    return WriteOne(statement, key, [&](db::Statement& s) {
        s.BindBlob(n::Param(n::Value), value.empty() ? "" : value.data(), static_cast<int>(value.size()), true);
    });
}

}  // namespace resultdb
