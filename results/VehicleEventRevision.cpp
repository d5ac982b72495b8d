#include "results/VehicleEventRevision.h"

#include "results/DbConnection.h"
#include "results/DbStatement.h"
#include "results/ResultNames.h"
#include "results/RevisionStream.h"
#include "core/GlobalIDText.h"

namespace resultdb {

namespace n = names;

VehicleEventRevision::VehicleEventRevision() : objectID_(-1), firstFrame_(-1), lastFrame_(-1), populationCount_(-1), availableCapacity_(-1) {}

VehicleEventRevision::VehicleEventRevision(std::int32_t aObjectID, std::int32_t aFirstFrame, std::int32_t aLastFrame, std::int32_t aPopulationCount, std::int32_t aAvailableCapacity) : objectID_(aObjectID), firstFrame_(aFirstFrame), lastFrame_(aLastFrame), populationCount_(aPopulationCount), availableCapacity_(aAvailableCapacity) {}

VehicleEventRevision::VehicleEventRevision(std::int32_t aObjectID, std::int32_t aFirstFrame, std::int32_t aLastFrame, std::int32_t aPopulationCount)
    : VehicleEventRevision(aObjectID, aFirstFrame, aLastFrame, aPopulationCount, -1)
{
}

VehicleEventRevision::~VehicleEventRevision() = default;

void VehicleEventRevision::CreateTable(db::Connection& connection)
{
    connection.Exec("CREATE TABLE " + n::VehicleEvents + " ( " + n::ObjectID + " INTEGER, " + n::FirstFrame + " INTEGER, " + n::LastFrame + " INTEGER, " + n::PopulationCount + " INTEGER, " + n::AvailableCapacity + " INTEGER );");
}

std::string VehicleEventRevision::GetTypeName() const { return "VehicleEventRevision"; }

void VehicleEventRevision::PrepareStatements(db::Connection& connection, StatementList& statements)
{
    PrepareSingle(connection, statements, "INSERT INTO " + n::VehicleEvents + " ( " + n::ObjectID + ", " + n::FirstFrame + ", " + n::LastFrame + ", " + n::PopulationCount + ", " + n::AvailableCapacity + ") VALUES ( " + n::Param(n::ObjectID) + ", " + n::Param(n::FirstFrame) + ", " + n::Param(n::LastFrame) + ", " + n::Param(n::PopulationCount) + ", " + n::Param(n::AvailableCapacity) + " );");
}

bool VehicleEventRevision::BindValues(StatementList& statements)
{
    db::Statement* statement = Single(statements);
    if (statement == nullptr)
        return false;
    statement->BindInt64(n::Param(n::ObjectID), objectID_);
    statement->BindInt64(n::Param(n::FirstFrame), firstFrame_);
    statement->BindInt64(n::Param(n::LastFrame), lastFrame_);
    statement->BindInt64(n::Param(n::PopulationCount), populationCount_);
    statement->BindInt64(n::Param(n::AvailableCapacity), availableCapacity_);
    return true;
}

void VehicleEventRevision::WriteToStream(std::ostream& out) const
{
    stream::WriteInt32(out, objectID_);
    stream::WriteInt32(out, firstFrame_);
    stream::WriteInt32(out, lastFrame_);
    stream::WriteInt32(out, populationCount_);
    stream::WriteInt32(out, availableCapacity_);
}

bool VehicleEventRevision::ReadFromStream(std::istream& in)
{
    if (!stream::ReadInt32(in, objectID_))
        return false;
    if (!stream::ReadInt32(in, firstFrame_))
        return false;
    if (!stream::ReadInt32(in, lastFrame_))
        return false;
    if (!stream::ReadInt32(in, populationCount_))
        return false;
    if (!stream::ReadInt32(in, availableCapacity_))
        return false;
    return true;
}

}  // namespace resultdb
