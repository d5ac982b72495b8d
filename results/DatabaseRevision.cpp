#include "results/DatabaseRevision.h"

#include <sstream>

#include "results/DbConnection.h"
#include "results/DbStatement.h"
#include "results/ResultNames.h"

namespace resultdb {

DatabaseRevision::~DatabaseRevision() = default;

std::string DatabaseRevision::GetTypeName() const { return "DatabaseRevision"; }
bool DatabaseRevision::CanMerge() const { return false; }
int DatabaseRevision::Merge(DatabaseRevision&) { return -1; }
FrameDataRevision* DatabaseRevision::AsFrameDataRevision() { return nullptr; }
const FrameDataRevision* DatabaseRevision::AsFrameDataRevision() const { return nullptr; }
ElevatorFrameDataRevision* DatabaseRevision::AsElevatorFrameDataRevision() { return nullptr; }
const ElevatorFrameDataRevision* DatabaseRevision::AsElevatorFrameDataRevision() const { return nullptr; }
bool DatabaseRevision::MarksRunComplete() const { return false; }

void DatabaseRevision::PrepareSingle(db::Connection& connection, StatementList& statements, const std::string& sql)
{
    statements.resize(1);
    statements[0] = connection.Prepare(sql);
}

db::Statement* DatabaseRevision::Single(StatementList& statements)
{
    return statements.empty() ? nullptr : statements[0].get();
}

std::string BuildInsertText(const std::string& table, const std::vector<std::string>& columns)
{
    std::ostringstream sql;
    sql << "INSERT INTO " << table << " (";
    for (std::size_t i = 0; i < columns.size(); ++i)
        sql << (i > 0 ? ", " : "") << columns[i];
    sql << ") VALUES (";
    for (std::size_t i = 0; i < columns.size(); ++i)
        sql << (i > 0 ? ", " : "") << names::Param(columns[i]);
    sql << ");";
    return sql.str();
}

}  // namespace resultdb
