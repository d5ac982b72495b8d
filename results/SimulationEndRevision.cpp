#include "results/SimulationEndRevision.h"

#include "results/DbStatement.h"
#include "results/ResultNames.h"
#include "results/RevisionStream.h"

namespace resultdb {

std::string SimulationEndRevision::GetTypeName() const { return "SimulationEndRevision"; }

bool SimulationEndRevision::BindValues(StatementList& statements)
{
    db::Statement* statement = Single(statements);
    if (statement == nullptr)
        return false;
    statement->Reset();
    bool ok = WriteKey(*statement, names::keys::LastValidFrame, static_cast<std::int64_t>(lastValidFrame_));
    return statement->Begin() && ok;
}

void SimulationEndRevision::WriteToStream(std::ostream& out) const { stream::WriteInt32(out, lastValidFrame_); }

bool SimulationEndRevision::ReadFromStream(std::istream& in) { return stream::ReadInt32(in, lastValidFrame_); }

bool SimulationEndRevision::MarksRunComplete() const { return true; }

}  // namespace resultdb
