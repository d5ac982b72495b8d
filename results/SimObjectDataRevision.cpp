#include "results/SimObjectDataRevision.h"

#include "results/DbConnection.h"
#include "results/DbStatement.h"
#include "results/ResultNames.h"
#include "results/RevisionStream.h"
#include "core/GlobalIDText.h"

namespace resultdb {

namespace n = names;

SimObjectDataRevision::SimObjectDataRevision() : objectID_(-1), globalID_(), objectName_(), objectType_(-1), objectSubType_(-1) {}

SimObjectDataRevision::SimObjectDataRevision(const std::string& aGlobalID, std::int32_t aObjectID, const std::string& aObjectName, std::int32_t aObjectType, std::int32_t aObjectSubType) : objectID_(aObjectID), globalID_(aGlobalID), objectName_(aObjectName), objectType_(aObjectType), objectSubType_(aObjectSubType) {}

SimObjectDataRevision::~SimObjectDataRevision() = default;

void SimObjectDataRevision::CreateTable(db::Connection& connection)
{
    connection.Exec("CREATE TABLE " + n::ObjectDB + " (" + n::GlobalID + " TEXT PRIMARY KEY, " + n::ObjectID + " INTEGER, " + n::ObjectName + " TEXT, " + n::ObjectType + " INTEGER, " + n::ObjectSubType + " INTEGER);CREATE INDEX ObjectDBObjectIDIndex ON " + n::ObjectDB + " (" + n::ObjectID + ");CREATE INDEX ObjectDBObjectGlobalIDIndex ON " + n::ObjectDB + " (" + n::GlobalID + ");CREATE INDEX ObjectDBObjectNameIndex ON " + n::ObjectDB + " (" + n::ObjectName + ");CREATE INDEX ObjectDBObjectTypeIndex ON " + n::ObjectDB + " (" + n::ObjectType + ");CREATE INDEX ObjectDBObjectSubTypeIndex ON " + n::ObjectDB + " (" + n::ObjectSubType + ");");
}

std::string SimObjectDataRevision::GetTypeName() const { return "SimObjectDataRevision"; }

void SimObjectDataRevision::PrepareStatements(db::Connection& connection, StatementList& statements)
{
    PrepareSingle(connection, statements, "INSERT INTO " + n::ObjectDB + " (" + n::GlobalID + ", " + n::ObjectID + ", " + n::ObjectName + ", " + n::ObjectType + ", " + n::ObjectSubType + ") VALUES (" + n::Param(n::GlobalID) + ", " + n::Param(n::ObjectID) + ", " + n::Param(n::ObjectName) + ", " + n::Param(n::ObjectType) + ", " + n::Param(n::ObjectSubType) + ");");
}

bool SimObjectDataRevision::BindValues(StatementList& statements)
{
    db::Statement* statement = Single(statements);
    if (statement == nullptr)
        return false;
    statement->BindText(n::Param(n::GlobalID), globalID_);
    statement->BindInt64(n::Param(n::ObjectID), objectID_);
    statement->BindText(n::Param(n::ObjectName), objectName_);
    statement->BindInt64(n::Param(n::ObjectType), objectType_);
    statement->BindInt64(n::Param(n::ObjectSubType), objectSubType_);
    return true;
}

void SimObjectDataRevision::WriteToStream(std::ostream& out) const
{
    stream::WriteInt32(out, objectID_);
    stream::WriteString(out, globalID_);
    stream::WriteString(out, objectName_);
    stream::WriteInt32(out, objectType_);
    stream::WriteInt32(out, objectSubType_);
}

bool SimObjectDataRevision::ReadFromStream(std::istream& in)
{
    if (!stream::ReadInt32(in, objectID_))
        return false;
    if (!stream::ReadString(in, globalID_))
        return false;
    if (!stream::ReadString(in, objectName_))
        return false;
    if (!stream::ReadInt32(in, objectType_))
        return false;
    if (!stream::ReadInt32(in, objectSubType_))
        return false;
    return true;
}

}  // namespace resultdb
