#include "results/ActionLogRevision.h"

#include "results/DbConnection.h"
#include "results/DbStatement.h"
#include "results/ResultNames.h"
#include "results/RevisionStream.h"
#include "core/GlobalIDText.h"

namespace resultdb {

namespace n = names;

ActionLogRevision::ActionLogRevision() : agentID_(-1), frameNumber_(-1), applicationIndex_(-1), sourceID_(-1), sourceType_(-1), creationNotes_() {}

ActionLogRevision::ActionLogRevision(std::int32_t aAgentID, std::int32_t aFrameNumber, std::int32_t aApplicationIndex, std::int32_t aSourceID, std::int32_t aSourceType, const std::string& aCreationNotes) : agentID_(aAgentID), frameNumber_(aFrameNumber), applicationIndex_(aApplicationIndex), sourceID_(aSourceID), sourceType_(aSourceType), creationNotes_(aCreationNotes) {}

ActionLogRevision::~ActionLogRevision() = default;

void ActionLogRevision::CreateTable(db::Connection& connection)
{
    connection.Exec("CREATE TABLE " + n::ActionLogs + " (" + n::AgentID + " INTEGER, " + n::FrameNumber + " INTEGER, " + n::ApplicationIndex + " INTEGER, " + n::SourceID + " INTEGER, " + n::SourceType + " INTEGER, " + n::CreationNotes + " TEXT);");
    connection.Exec("CREATE INDEX ActionLogsAgentIDIndex ON " + n::ActionLogs + " (" + n::AgentID + ", " + n::ApplicationIndex + ");");
}

std::string ActionLogRevision::GetTypeName() const { return "ActionLogRevision"; }

void ActionLogRevision::PrepareStatements(db::Connection& connection, StatementList& statements)
{
    PrepareSingle(connection, statements, "INSERT INTO " + n::ActionLogs + " (" + n::AgentID + ", " + n::FrameNumber + ", " + n::ApplicationIndex + ", " + n::SourceID + ", " + n::SourceType + ", " + n::CreationNotes + ") VALUES (" + n::Param(n::AgentID) + ", " + n::Param(n::FrameNumber) + ", " + n::Param(n::ApplicationIndex) + ", " + n::Param(n::SourceID) + ", " + n::Param(n::SourceType) + ", " + n::Param(n::CreationNotes) + ");");
}

bool ActionLogRevision::BindValues(StatementList& statements)
{
    db::Statement* statement = Single(statements);
    if (statement == nullptr)
        return false;
    statement->BindInt64(n::Param(n::AgentID), agentID_);
    statement->BindInt64(n::Param(n::FrameNumber), frameNumber_);
    statement->BindInt64(n::Param(n::ApplicationIndex), applicationIndex_);
    statement->BindInt64(n::Param(n::SourceID), sourceID_);
    statement->BindInt64(n::Param(n::SourceType), sourceType_);
    statement->BindText(n::Param(n::CreationNotes), creationNotes_);
    return true;
}

void ActionLogRevision::WriteToStream(std::ostream& out) const
{
    stream::WriteInt32(out, agentID_);
    stream::WriteInt32(out, frameNumber_);
    stream::WriteInt32(out, applicationIndex_);
    stream::WriteInt32(out, sourceID_);
    stream::WriteInt32(out, sourceType_);
    stream::WriteString(out, creationNotes_);
}

bool ActionLogRevision::ReadFromStream(std::istream& in)
{
    if (!stream::ReadInt32(in, agentID_))
        return false;
    if (!stream::ReadInt32(in, frameNumber_))
        return false;
    if (!stream::ReadInt32(in, applicationIndex_))
        return false;
    if (!stream::ReadInt32(in, sourceID_))
        return false;
    if (!stream::ReadInt32(in, sourceType_))
        return false;
    if (!stream::ReadString(in, creationNotes_))
        return false;
    return true;
}

}  // namespace resultdb
