#include "results/AgentEndpointsRevision.h"

#include "results/DbConnection.h"
#include "results/DbStatement.h"
#include "results/ResultNames.h"
#include "results/RevisionStream.h"
#include "core/GlobalIDText.h"

namespace resultdb {

namespace n = names;

AgentEndpointsRevision::AgentEndpointsRevision() : agentID_(-1), startActorID_(), endActorID_() {}

AgentEndpointsRevision::AgentEndpointsRevision(std::int32_t aAgentID, const qx::GlobalID& aStartActorID, const qx::GlobalID& aEndActorID) : agentID_(aAgentID), startActorID_(aStartActorID), endActorID_(aEndActorID) {}

AgentEndpointsRevision::~AgentEndpointsRevision() = default;

void AgentEndpointsRevision::CreateTable(db::Connection& connection)
{
    connection.Exec("CREATE TABLE " + n::AgentEndpoints + " (" + n::AgentID + " INTEGER PRIMARY KEY, " + n::StartActorID + " TEXT, " + n::EndActorID + " TEXT);CREATE INDEX AgentStartWaypointsIndex ON " + n::AgentEndpoints + " (" + n::StartActorID + ", " + n::EndActorID + ");CREATE INDEX AgentEndWaypointsIndex ON " + n::AgentEndpoints + " (" + n::EndActorID + ", " + n::StartActorID + ");");
}

std::string AgentEndpointsRevision::GetTypeName() const { return "AgentEndpointsRevision"; }

void AgentEndpointsRevision::PrepareStatements(db::Connection& connection, StatementList& statements)
{
    PrepareSingle(connection, statements, "INSERT INTO " + n::AgentEndpoints + " (" + n::AgentID + ", " + n::StartActorID + ", " + n::EndActorID + ") VALUES (" + n::Param(n::AgentID) + ", " + n::Param(n::StartActorID) + ", " + n::Param(n::EndActorID) + ");");
}

bool AgentEndpointsRevision::BindValues(StatementList& statements)
{
    db::Statement* statement = Single(statements);
    if (statement == nullptr)
        return false;
    statement->BindInt64(n::Param(n::AgentID), agentID_);
    statement->BindText(n::Param(n::StartActorID), qx::GlobalIDToString(startActorID_));
    statement->BindText(n::Param(n::EndActorID), qx::GlobalIDToString(endActorID_));
    return true;
}

void AgentEndpointsRevision::WriteToStream(std::ostream& out) const
{
    stream::WriteInt32(out, agentID_);
    stream::WriteBytes(out, startActorID_.bytes.data(), startActorID_.bytes.size());
    stream::WriteBytes(out, endActorID_.bytes.data(), endActorID_.bytes.size());
}

bool AgentEndpointsRevision::ReadFromStream(std::istream& in)
{
    if (!stream::ReadInt32(in, agentID_))
        return false;
    if (!stream::ReadBytes(in, startActorID_.bytes.data(), startActorID_.bytes.size()))
        return false;
    if (!stream::ReadBytes(in, endActorID_.bytes.data(), endActorID_.bytes.size()))
        return false;
    return true;
}

}  // namespace resultdb
