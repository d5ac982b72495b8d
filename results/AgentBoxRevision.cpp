#include "results/AgentBoxRevision.h"

#include "results/DbConnection.h"
#include "results/DbStatement.h"
#include "results/ResultNames.h"

namespace resultdb {

namespace n = names;

AgentBoxRevision::AgentBoxRevision() = default;
AgentBoxRevision::AgentBoxRevision(std::unique_ptr<AgentBoxRecord> record) : record_(std::move(record)) {}
AgentBoxRevision::~AgentBoxRevision() = default;

void AgentBoxRevision::CreateTable(db::Connection& connection)
{
    const std::string rtree = n::AgentBoxes + n::RTree;
    connection.Exec("CREATE VIRTUAL TABLE " + rtree + " USING rtree (" + n::UniqueID + ", " + n::AgentID + ", " +
                    n::Dummy + n::AgentID + ", " + n::FirstFrame + ", " + n::LastFrame + ", " + n::MinX + ", " +
                    n::MaxX + ", " + n::MinY + ", " + n::MaxY + ", " + n::MinZ + ", " + n::MaxZ + ");");
    connection.Exec("CREATE VIEW " + n::AgentBoxes + " AS SELECT " + n::AgentID + ", " + n::FirstFrame + ", " +
                    n::LastFrame + ", " + n::MinX + ", " + n::MaxX + ", " + n::MinY + ", " + n::MaxY + ", " +
                    n::MinZ + ", " + n::MaxZ + " FROM " + rtree + ";");
}

std::string AgentBoxRevision::GetTypeName() const { return "AgentBoxRevision"; }

void AgentBoxRevision::PrepareStatements(db::Connection& connection, StatementList& statements)
{
    PrepareSingle(connection, statements,
                  "INSERT INTO " + n::AgentBoxes + n::RTree + " (" + n::AgentID + ", " + n::Dummy + n::AgentID + ", " +
                      n::FirstFrame + ",  " + n::LastFrame + ",  " + n::MinX + ", " + n::MaxX + ", " + n::MinY + ", " +
                      n::MaxY + ", " + n::MinZ + ", " + n::MaxZ + ") VALUES (" + n::Param(n::AgentID) + ", " +
                      n::Param(n::AgentID) + ", " + n::Param(n::FirstFrame) + ",  " + n::Param(n::LastFrame) + ",  " +
                      n::Param(n::MinX) + ", " + n::Param(n::MaxX) + ", " + n::Param(n::MinY) + ", " +
                      n::Param(n::MaxY) + ", " + n::Param(n::MinZ) + ", " + n::Param(n::MaxZ) + ");");
}

bool AgentBoxRevision::BindValues(StatementList& statements)
{
    if (statements.size() != 1 || !statements[0] || !record_)
        return false;
    db::Statement& s = *statements[0];
    s.BindDouble(n::Param(n::AgentID), record_->AgentID);
    s.BindDouble(n::Param(n::FirstFrame), record_->FirstFrame);
    s.BindDouble(n::Param(n::LastFrame), record_->LastFrame);
    s.BindDouble(n::Param(n::MinX), record_->MinX);
    s.BindDouble(n::Param(n::MaxX), record_->MaxX);
    s.BindDouble(n::Param(n::MinY), record_->MinY);
    s.BindDouble(n::Param(n::MaxY), record_->MaxY);
    s.BindDouble(n::Param(n::MinZ), record_->MinZ);
    s.BindDouble(n::Param(n::MaxZ), record_->MaxZ);
    return true;
}

void AgentBoxRevision::WriteToStream(std::ostream& out) const
{
    (record_ ? *record_ : AgentBoxRecord()).WriteToStream(out);
}

bool AgentBoxRevision::ReadFromStream(std::istream& in)
{
    auto record = std::make_unique<AgentBoxRecord>();
    if (!record->ReadFromStream(in))
        return false;
    record_ = std::move(record);
    return true;
}

}  // namespace resultdb
