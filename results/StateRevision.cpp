#include "results/StateRevision.h"

#include "results/DbConnection.h"
#include "results/DbStatement.h"
#include "results/ResultNames.h"
#include "results/RevisionStream.h"
#include "results/SchemaName.h"

namespace resultdb {

namespace n = names;

StateRevision::StateRevision(std::int32_t objectId, std::int32_t firstFrame, std::int32_t lastFrame, double value)
    : objectId_(objectId), firstFrame_(firstFrame), lastFrame_(lastFrame), stateValue_(value)
{
}

void StateRevision::CreateStateTable(db::Connection& connection, const std::string& t, const std::string& k,
                                     const std::string& v)
{
    connection.Exec("CREATE VIRTUAL TABLE " + t + n::RTree + " USING rtree (" + n::UniqueID + ", " + k + ", " +
                    n::Dummy + k + ", " + n::FirstFrame + ", " + n::LastFrame + ", " + v + ", " + n::Dummy + v + ");");
    connection.Exec("CREATE VIEW " + t + " AS SELECT " + k + ", " + n::FirstFrame + ", " + n::LastFrame + ", " + v +
                    " FROM " + t + n::RTree + ";");
}

bool StateRevision::CopyStateTable(db::Connection& connection, const std::string& table, const std::string& schema)
{
    if (!IsPlainSchemaName(schema))
        return false;
    return connection.Exec("INSERT OR REPLACE INTO " + table + n::RTree + " SELECT * FROM " + schema + "." + table +
                           n::RTree + " ;");
}

std::string StateRevision::GetTypeName() const { return "StateRevision"; }

void StateRevision::PrepareStatements(db::Connection& connection, StatementList& statements)
{
    const std::string& k = GetKeyColumnName();
    const std::string& v = GetValueColumnName();
    const std::string id = n::Param(n::ObjectID);
    const std::string value = n::Param(n::StateValue);
    PrepareSingle(connection, statements,
                  "INSERT INTO " + GetTableName() + n::RTree + " (" + k + ", " + n::Dummy + k + ", " + n::FirstFrame +
                      ", " + n::LastFrame + ", " + v + ", " + n::Dummy + v + ") VALUES (" + id + ", " + id + ", " +
                      n::Param(n::FirstFrame) + ", " + n::Param(n::LastFrame) + ", " + value + ", " + value + ");");
}

bool StateRevision::BindValues(StatementList& statements)
{
    db::Statement* statement = Single(statements);
    if (statement == nullptr)
        return false;
    statement->BindDouble(n::Param(n::ObjectID), objectId_);
    statement->BindDouble(n::Param(n::FirstFrame), firstFrame_);
    statement->BindDouble(n::Param(n::LastFrame), lastFrame_);
    statement->BindDouble(n::Param(n::StateValue), stateValue_);
    return true;
}

void StateRevision::WriteToStream(std::ostream& out) const
{
    stream::WriteInt32(out, objectId_);
    stream::WriteInt32(out, firstFrame_);
    stream::WriteInt32(out, lastFrame_);
    stream::WriteDouble(out, stateValue_);
}

bool StateRevision::ReadFromStream(std::istream& in)
{
    return stream::ReadInt32(in, objectId_) && stream::ReadInt32(in, firstFrame_) &&
           stream::ReadInt32(in, lastFrame_) && stream::ReadDouble(in, stateValue_);
}

}  // namespace resultdb
