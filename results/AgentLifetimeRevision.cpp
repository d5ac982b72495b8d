#include "results/AgentLifetimeRevision.h"

#include "results/DbConnection.h"
#include "results/DbStatement.h"
#include "results/ResultNames.h"
#include "results/RevisionStream.h"
#include "core/GlobalIDText.h"

namespace resultdb {

namespace n = names;

AgentLifetimeRevision::AgentLifetimeRevision() : agentID_(-1), firstFrame_(-1), lastFrame_(-1) {}

AgentLifetimeRevision::AgentLifetimeRevision(std::int32_t aAgentID, std::int32_t aFirstFrame, std::int32_t aLastFrame) : agentID_(aAgentID), firstFrame_(aFirstFrame), lastFrame_(aLastFrame) {}

AgentLifetimeRevision::~AgentLifetimeRevision() = default;

void AgentLifetimeRevision::CreateTable(db::Connection& connection)
{
    connection.Exec("CREATE VIRTUAL TABLE " + n::AgentLifetimes + " USING RTREE (" + n::AgentID + ", " + n::FirstFrame + ", " + n::LastFrame + ");");
}

std::string AgentLifetimeRevision::GetTypeName() const { return "AgentLifetimeRevision"; }

void AgentLifetimeRevision::PrepareStatements(db::Connection& connection, StatementList& statements)
{
    PrepareSingle(connection, statements, "INSERT INTO " + n::AgentLifetimes + " (" + n::AgentID + ", " + n::FirstFrame + ", " + n::LastFrame + ") VALUES (" + n::Param(n::AgentID) + ", " + n::Param(n::FirstFrame) + ", " + n::Param(n::LastFrame) + ");");
}

bool AgentLifetimeRevision::BindValues(StatementList& statements)
{
    db::Statement* statement = Single(statements);
    if (statement == nullptr)
        return false;
    statement->BindInt64(n::Param(n::AgentID), agentID_);
    statement->BindInt64(n::Param(n::FirstFrame), firstFrame_);
    statement->BindInt64(n::Param(n::LastFrame), lastFrame_);
    return true;
}

void AgentLifetimeRevision::WriteToStream(std::ostream& out) const
{
    stream::WriteInt32(out, agentID_);
    stream::WriteInt32(out, firstFrame_);
    stream::WriteInt32(out, lastFrame_);
}

bool AgentLifetimeRevision::ReadFromStream(std::istream& in)
{
    if (!stream::ReadInt32(in, agentID_))
        return false;
    if (!stream::ReadInt32(in, firstFrame_))
        return false;
    if (!stream::ReadInt32(in, lastFrame_))
        return false;
    return true;
}

}  // namespace resultdb
