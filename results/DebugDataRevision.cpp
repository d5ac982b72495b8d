#include "results/DebugDataRevision.h"

#include "results/DbConnection.h"
#include "results/DbStatement.h"
#include "results/ResultNames.h"
#include "results/RevisionStream.h"
#include "core/GlobalIDText.h"

namespace resultdb {

namespace n = names;

DebugDataRevision::DebugDataRevision() : frameNumber_(-1), agentID_(-1), data_() {}

DebugDataRevision::DebugDataRevision(std::int32_t aFrameNumber, std::int32_t aAgentID, const std::vector<std::int32_t>& aData) : frameNumber_(aFrameNumber), agentID_(aAgentID), data_(aData) {}

DebugDataRevision::~DebugDataRevision() = default;

void DebugDataRevision::CreateTable(db::Connection& connection)
{
    connection.Exec("CREATE TABLE " + n::DebugData + "(" + n::FrameNumber + " INTEGER, " + n::AgentID + " INTEGER, " + n::Data + " BLOB, PRIMARY KEY (" + n::FrameNumber + ", " + n::AgentID + "));");
}

std::string DebugDataRevision::GetTypeName() const { return "DebugDataRevision"; }

void DebugDataRevision::PrepareStatements(db::Connection& connection, StatementList& statements)
{
    PrepareSingle(connection, statements, "INSERT INTO " + n::DebugData + " VALUES (" + n::Param(n::FrameNumber) + ", " + n::Param(n::AgentID) + ", " + n::Param(n::Data) + ");");
}

bool DebugDataRevision::BindValues(StatementList& statements)
{
    db::Statement* statement = Single(statements);
    if (statement == nullptr)
        return false;
    statement->BindInt64(n::Param(n::FrameNumber), frameNumber_);
    statement->BindInt64(n::Param(n::AgentID), agentID_);
    // Read in place: the revision outlives the statement's step.
    statement->BindBlob(n::Param(n::Data), data_.data(), static_cast<int>(data_.size() * sizeof(std::int32_t)), false);
    return true;
}

void DebugDataRevision::WriteToStream(std::ostream& out) const
{
    stream::WriteInt32(out, frameNumber_);
    stream::WriteInt32(out, agentID_);
    stream::WriteInt32Vector(out, data_);
}

bool DebugDataRevision::ReadFromStream(std::istream& in)
{
    if (!stream::ReadInt32(in, frameNumber_))
        return false;
    if (!stream::ReadInt32(in, agentID_))
        return false;
    if (!stream::ReadInt32Vector(in, data_))
        return false;
    return true;
}

}  // namespace resultdb
