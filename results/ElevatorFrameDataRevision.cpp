#include "results/ElevatorFrameDataRevision.h"

#include "results/BoundExec.h"
#include "results/DbConnection.h"
#include "results/DbStatement.h"
#include "results/ResultNames.h"
#include "results/SchemaName.h"

namespace resultdb {

namespace n = names;

ElevatorFrameDataRevision::ElevatorFrameDataRevision() : FrameRevision(std::make_unique<ElevatorFrameData>()) {}
ElevatorFrameDataRevision::ElevatorFrameDataRevision(std::unique_ptr<ElevatorFrameData> frame)
    : FrameRevision(std::move(frame))
{
}
ElevatorFrameDataRevision::~ElevatorFrameDataRevision() = default;

void ElevatorFrameDataRevision::CreateTable(db::Connection& connection)
{
    connection.Exec("CREATE TABLE " + n::ElevatorFrames + " (" + n::FrameNumber + " INTEGER PRIMARY KEY, " +
                    n::ElevatorFrameBlob + " BLOB);");
}

bool ElevatorFrameDataRevision::CopyFrameRange(db::Connection& connection, const std::string& source, int first,
                                               int last)
{
    if (!IsPlainSchemaName(source))
        return false;
    return ExecBound(connection,
                     "INSERT OR REPLACE INTO " + n::ElevatorFrames + " SELECT * FROM " + source + "." +
                         n::ElevatorFrames + " WHERE ( " + n::Param(n::FirstFrame) + " <= " + n::FrameNumber +
                         " AND " + n::FrameNumber + " <= " + n::Param(n::LastFrame) + " ) ;",
                     {{n::Param(n::FirstFrame), first}, {n::Param(n::LastFrame), last}});
}

std::string ElevatorFrameDataRevision::GetTypeName() const { return "ElevatorFrameDataRevision"; }

void ElevatorFrameDataRevision::PrepareStatements(db::Connection& connection, StatementList& statements)
{
    PrepareSingle(connection, statements,
                  "INSERT INTO " + n::ElevatorFrames + " (" + n::FrameNumber + ", " + n::ElevatorFrameBlob +
                      ") VALUES (" + n::Param(n::FrameNumber) + ", " + n::Param(n::ElevatorFrameBlob) + ");");
}

bool ElevatorFrameDataRevision::BindValues(StatementList& statements)
{
    db::Statement* statement = Single(statements);
    if (statement == nullptr || !frame_)
        return false;
    statement->BindInt64(n::Param(n::FrameNumber), static_cast<std::int64_t>(frame_->GetFrameNumber()));
    statement->BindBlob(n::Param(n::ElevatorFrameBlob), frame_->GetData(), frame_->GetByteSize(), false);
    return true;
}

int ElevatorFrameDataRevision::Merge(DatabaseRevision& other)
{
    return MergeFrame(other.AsElevatorFrameDataRevision());
}

ElevatorFrameDataRevision* ElevatorFrameDataRevision::AsElevatorFrameDataRevision() { return this; }
const ElevatorFrameDataRevision* ElevatorFrameDataRevision::AsElevatorFrameDataRevision() const { return this; }

}  // namespace resultdb
