#include "results/FrameDataRevision.h"

#include "results/BoundExec.h"
#include "results/DbConnection.h"
#include "results/DbStatement.h"
#include "results/LossyFrameDataCompressor.h"
#include "results/ResultNames.h"
#include "results/SchemaName.h"

namespace resultdb {

namespace n = names;

FrameDataRevision::FrameDataRevision() : FrameRevision(std::make_unique<FrameData>()) {}
FrameDataRevision::FrameDataRevision(std::unique_ptr<FrameData> frame) : FrameRevision(std::move(frame)) {}
FrameDataRevision::~FrameDataRevision() = default;

void FrameDataRevision::CreateTable(db::Connection& connection)
{
    connection.Exec("CREATE TABLE " + n::Frames + " (" + n::FrameNumber + " INTEGER PRIMARY KEY, " +
                    n::FrameSizeInBytes + " INTEGER, " + n::FrameBlob + " BLOB);");
}

bool FrameDataRevision::CopyFrameRange(db::Connection& connection, const std::string& source, int first, int last)
{
    if (!IsPlainSchemaName(source))
        return false;
    const std::string firstParam = n::Param(n::FirstFrame);
    const std::string lastParam = n::Param(n::LastFrame);
    std::vector<std::pair<std::string, std::int64_t>> range = {{firstParam, first}, {lastParam, last}};
    return ExecBound(connection,
                     "INSERT OR REPLACE INTO " + n::Frames + " SELECT * FROM " + source + "." + n::Frames + " WHERE ( " +
                         firstParam + " <= " + n::FrameNumber + " AND " + n::FrameNumber + " <= " + lastParam + " ) ;",
                     range) &&
           ExecBound(connection,
                     "INSERT OR REPLACE INTO " + n::AgentLifetimes + " SELECT * FROM " + source + "." +
                         n::AgentLifetimes + " WHERE ( " + n::FirstFrame + " <= " + lastParam + " AND " +
                         n::LastFrame + " >= " + firstParam + " ) ;",
                     range) &&
           ExecBound(connection,
                     "UPDATE " + n::AgentLifetimes + " SET " + n::FirstFrame + " = " + firstParam + " WHERE ( " +
                         n::FirstFrame + " < " + firstParam + " ) ;",
                     range) &&
           ExecBound(connection,
                     "UPDATE " + n::AgentLifetimes + " SET " + n::LastFrame + " = " + lastParam + " WHERE ( " +
                         n::LastFrame + " > " + lastParam + " ) ;",
                     range);
}

std::string FrameDataRevision::GetTypeName() const { return "FrameDataRevision"; }

void FrameDataRevision::PrepareStatements(db::Connection& connection, StatementList& statements)
{
    PrepareSingle(connection, statements,
                  "INSERT INTO " + n::Frames + " (" + n::FrameNumber + ", " + n::FrameSizeInBytes + ", " +
                      n::FrameBlob + ") VALUES (" + n::Param(n::FrameNumber) + ", " + n::Param(n::FrameSizeInBytes) +
                      ", " + n::Param(n::FrameBlob) + ");");
}

bool FrameDataRevision::BindValues(StatementList& statements)
{
    db::Statement* statement = Single(statements);
    if (statement == nullptr || !frame_)
        return false;
    statement->BindInt64(n::Param(n::FrameNumber), static_cast<std::int64_t>(frame_->GetFrameNumber()));
    int size = -1;
    blob_ = LossyFrameDataCompressor().Compress(*frame_, &size);
    if (frame_->GetRecordCount() > 0 && blob_.empty())
        return false;  // the records could not be compressed
    if (blob_.empty())
        statement->BindNull(n::Param(n::FrameBlob));
    else
        statement->BindBlob(n::Param(n::FrameBlob), blob_);
    statement->BindInt64(n::Param(n::FrameSizeInBytes), size);
    return true;
}

int FrameDataRevision::Merge(DatabaseRevision& other) { return MergeFrame(other.AsFrameDataRevision()); }

FrameDataRevision* FrameDataRevision::AsFrameDataRevision() { return this; }
const FrameDataRevision* FrameDataRevision::AsFrameDataRevision() const { return this; }

}  // namespace resultdb
