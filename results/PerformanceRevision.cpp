#include "results/PerformanceRevision.h"

#include "results/DbConnection.h"
#include "results/DbStatement.h"
#include "results/ResultNames.h"
#include "results/RevisionStream.h"
#include "core/GlobalIDText.h"

namespace resultdb {

namespace n = names;

PerformanceRevision::PerformanceRevision() : componentID_(-1), firstFrame_(-1), lastFrame_(-1), duration_(0.0), operationCount_(-1), isThreaded_(false) {}

PerformanceRevision::PerformanceRevision(std::int32_t aComponentID, std::int32_t aFirstFrame, std::int32_t aLastFrame, double aDuration, std::int32_t aOperationCount, bool aIsThreaded) : componentID_(aComponentID), firstFrame_(aFirstFrame), lastFrame_(aLastFrame), duration_(aDuration), operationCount_(aOperationCount), isThreaded_(aIsThreaded) {}

PerformanceRevision::~PerformanceRevision() = default;

void PerformanceRevision::CreateTable(db::Connection& connection)
{
    connection.Exec("CREATE TABLE " + n::Performance + " (" + n::ComponentID + " INTEGER, " + n::FirstFrame + " INTEGER, " + n::LastFrame + " INTEGER, " + n::Duration + " REAL, " + n::OperationCount + " INTEGER, " + n::IsThreaded + " INTEGER);CREATE INDEX ComponentIDPerformanceTableIndex ON " + n::Performance + " (" + n::ComponentID + ");CREATE INDEX FramePerformanceTableIndex ON " + n::Performance + " (" + n::FirstFrame + ", " + n::LastFrame + ");");
}

std::string PerformanceRevision::GetTypeName() const { return "PerformanceRevision"; }

void PerformanceRevision::PrepareStatements(db::Connection& connection, StatementList& statements)
{
    PrepareSingle(connection, statements, "INSERT INTO " + n::Performance + " (" + n::ComponentID + ", " + n::FirstFrame + ", " + n::LastFrame + ", " + n::Duration + ", " + n::OperationCount + ", " + n::IsThreaded + ") VALUES (" + n::Param(n::ComponentID) + ", " + n::Param(n::FirstFrame) + ", " + n::Param(n::LastFrame) + ", " + n::Param(n::Duration) + ", " + n::Param(n::OperationCount) + ", " + n::Param(n::IsThreaded) + ");");
}

bool PerformanceRevision::BindValues(StatementList& statements)
{
    db::Statement* statement = Single(statements);
    if (statement == nullptr)
        return false;
    statement->BindInt64(n::Param(n::ComponentID), componentID_);
    statement->BindInt64(n::Param(n::FirstFrame), firstFrame_);
    statement->BindInt64(n::Param(n::LastFrame), lastFrame_);
    statement->BindDouble(n::Param(n::Duration), duration_);
    statement->BindInt64(n::Param(n::OperationCount), operationCount_);
    statement->BindInt64(n::Param(n::IsThreaded), isThreaded_ ? 1 : 0);
    return true;
}

void PerformanceRevision::WriteToStream(std::ostream& out) const
{
    stream::WriteInt32(out, componentID_);
    stream::WriteInt32(out, firstFrame_);
    stream::WriteInt32(out, lastFrame_);
    stream::WriteDouble(out, duration_);
    stream::WriteInt32(out, operationCount_);
    stream::WriteFlag(out, isThreaded_);
}

bool PerformanceRevision::ReadFromStream(std::istream& in)
{
    if (!stream::ReadInt32(in, componentID_))
        return false;
    if (!stream::ReadInt32(in, firstFrame_))
        return false;
    if (!stream::ReadInt32(in, lastFrame_))
        return false;
    if (!stream::ReadDouble(in, duration_))
        return false;
    if (!stream::ReadInt32(in, operationCount_))
        return false;
    if (!stream::ReadFlag(in, isThreaded_))
        return false;
    return true;
}

}  // namespace resultdb
