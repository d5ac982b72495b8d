#include "results/TimetableAgentRevision.h"

#include "results/DbConnection.h"
#include "results/DbStatement.h"
#include "results/ResultNames.h"
#include "results/RevisionStream.h"
#include "core/GlobalIDText.h"

namespace resultdb {

namespace n = names;

TimetableAgentRevision::TimetableAgentRevision() : AgentRevision(), creatorID_(-1), fromReferenceEventTokenID_(-1), toReferenceEventTokenID_(-1) {}

TimetableAgentRevision::TimetableAgentRevision(std::int32_t aCreatorID, std::int32_t aAgentID, std::int32_t aFromReferenceEventTokenID, std::int32_t aToReferenceEventTokenID) : AgentRevision(aAgentID), creatorID_(aCreatorID), fromReferenceEventTokenID_(aFromReferenceEventTokenID), toReferenceEventTokenID_(aToReferenceEventTokenID) {}

TimetableAgentRevision::TimetableAgentRevision(std::int32_t aCreatorID, std::int32_t aFromReferenceEventTokenID, std::int32_t aToReferenceEventTokenID)
    : TimetableAgentRevision(aCreatorID, -1, aFromReferenceEventTokenID, aToReferenceEventTokenID)
{
}

TimetableAgentRevision::~TimetableAgentRevision() = default;

void TimetableAgentRevision::CreateTable(db::Connection& connection)
{
    connection.Exec("CREATE TABLE " + n::TimetableAgents + " (" + n::CreatorID + " INTEGER, " + n::AgentID + " INTEGER, " + n::FromReferenceEventTokenID + " INTEGER, " + n::ToReferenceEventTokenID + " INTEGER);CREATE INDEX TimetableAgentsAgentIDIndex ON " + n::TimetableAgents + " (" + n::AgentID + ");CREATE INDEX TimetableAgentsCreatorIDIndex ON " + n::TimetableAgents + " (" + n::CreatorID + ");");
}

std::string TimetableAgentRevision::GetTypeName() const { return "TimetableAgentRevision"; }

void TimetableAgentRevision::PrepareStatements(db::Connection& connection, StatementList& statements)
{
    PrepareSingle(connection, statements, "INSERT INTO " + n::TimetableAgents + " (" + n::CreatorID + ", " + n::AgentID + ", " + n::FromReferenceEventTokenID + ", " + n::ToReferenceEventTokenID + ") VALUES (" + n::Param(n::CreatorID) + ", " + n::Param(n::AgentID) + ", " + n::Param(n::FromReferenceEventTokenID) + ", " + n::Param(n::ToReferenceEventTokenID) + ");");
}

bool TimetableAgentRevision::BindValues(StatementList& statements)
{
    db::Statement* statement = Single(statements);
    if (statement == nullptr)
        return false;
    statement->BindInt64(n::Param(n::CreatorID), creatorID_);
    statement->BindInt64(n::Param(n::AgentID), GetAgentID());
    statement->BindInt64(n::Param(n::FromReferenceEventTokenID), fromReferenceEventTokenID_);
    statement->BindInt64(n::Param(n::ToReferenceEventTokenID), toReferenceEventTokenID_);
    return true;
}

void TimetableAgentRevision::WriteToStream(std::ostream& out) const
{
    stream::WriteInt32(out, GetAgentID());
    stream::WriteInt32(out, creatorID_);
    stream::WriteInt32(out, fromReferenceEventTokenID_);
    stream::WriteInt32(out, toReferenceEventTokenID_);
}

bool TimetableAgentRevision::ReadFromStream(std::istream& in)
{
    std::int32_t agentId = -1;
    if (!stream::ReadInt32(in, agentId))
        return false;
    SetAgentID(agentId);
    if (!stream::ReadInt32(in, creatorID_))
        return false;
    if (!stream::ReadInt32(in, fromReferenceEventTokenID_))
        return false;
    if (!stream::ReadInt32(in, toReferenceEventTokenID_))
        return false;
    return true;
}

}  // namespace resultdb
