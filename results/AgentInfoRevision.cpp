#include "results/AgentInfoRevision.h"

#include "results/DbConnection.h"
#include "results/DbStatement.h"
#include "results/ResultNames.h"
#include "results/RevisionStream.h"
#include "core/GlobalIDText.h"

namespace resultdb {

namespace n = names;

AgentInfoRevision::AgentInfoRevision() : agentID_(-1), profileID_(-1), creatorID_(-1), desiredSpeed_(0.0f), height_(0.0), distanceTraveled_(0.0f), endState_(-1) {}

AgentInfoRevision::AgentInfoRevision(std::int32_t aAgentID, std::int32_t aProfileID, std::int32_t aCreatorID, float aDesiredSpeed, double aHeight, float aDistanceTraveled, std::int32_t aEndState) : agentID_(aAgentID), profileID_(aProfileID), creatorID_(aCreatorID), desiredSpeed_(aDesiredSpeed), height_(aHeight), distanceTraveled_(aDistanceTraveled), endState_(aEndState) {}

AgentInfoRevision::~AgentInfoRevision() = default;

void AgentInfoRevision::CreateTable(db::Connection& connection)
{
    connection.Exec("CREATE TABLE " + n::AgentInfo + " (" + n::AgentID + " INTEGER PRIMARY KEY, " + n::ProfileID + " INTEGER, " + n::CreatorID + " INTEGER, " + n::DesiredSpeed + " REAL, " + n::Height + " REAL, " + n::DistanceTraveled + " REAL, " + n::EndState + " INTEGER);");
}

std::string AgentInfoRevision::GetTypeName() const { return "AgentInfoRevision"; }

void AgentInfoRevision::PrepareStatements(db::Connection& connection, StatementList& statements)
{
    PrepareSingle(connection, statements, "INSERT INTO " + n::AgentInfo + " (" + n::AgentID + ", " + n::ProfileID + ", " + n::CreatorID + ", " + n::DesiredSpeed + ", " + n::Height + ", " + n::DistanceTraveled + ", " + n::EndState + ") VALUES (" + n::Param(n::AgentID) + ", " + n::Param(n::ProfileID) + ", " + n::Param(n::CreatorID) + ", " + n::Param(n::DesiredSpeed) + ", " + n::Param(n::Height) + ", " + n::Param(n::DistanceTraveled) + ", " + n::Param(n::EndState) + ");");
}

bool AgentInfoRevision::BindValues(StatementList& statements)
{
    db::Statement* statement = Single(statements);
    if (statement == nullptr)
        return false;
    statement->BindInt64(n::Param(n::AgentID), agentID_);
    statement->BindInt64(n::Param(n::ProfileID), profileID_);
    statement->BindInt64(n::Param(n::CreatorID), creatorID_);
    statement->BindDouble(n::Param(n::DesiredSpeed), static_cast<double>(desiredSpeed_));
    statement->BindDouble(n::Param(n::Height), height_);
    statement->BindDouble(n::Param(n::DistanceTraveled), static_cast<double>(distanceTraveled_));
    statement->BindInt64(n::Param(n::EndState), endState_);
    return true;
}

void AgentInfoRevision::WriteToStream(std::ostream& out) const
{
    stream::WriteInt32(out, agentID_);
    stream::WriteInt32(out, profileID_);
    stream::WriteInt32(out, creatorID_);
    stream::WriteFloat(out, desiredSpeed_);
    stream::WriteDouble(out, height_);
    stream::WriteFloat(out, distanceTraveled_);
    stream::WriteInt32(out, endState_);
}

bool AgentInfoRevision::ReadFromStream(std::istream& in)
{
    if (!stream::ReadInt32(in, agentID_))
        return false;
    if (!stream::ReadInt32(in, profileID_))
        return false;
    if (!stream::ReadInt32(in, creatorID_))
        return false;
    if (!stream::ReadFloat(in, desiredSpeed_))
        return false;
    if (!stream::ReadDouble(in, height_))
        return false;
    if (!stream::ReadFloat(in, distanceTraveled_))
        return false;
    if (!stream::ReadInt32(in, endState_))
        return false;
    return true;
}

}  // namespace resultdb
