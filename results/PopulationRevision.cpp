#include "results/PopulationRevision.h"

#include "results/DbConnection.h"
#include "results/DbStatement.h"
#include "results/ResultNames.h"
#include "results/RevisionStream.h"
#include "core/GlobalIDText.h"

namespace resultdb {

namespace n = names;

PopulationRevision::PopulationRevision() : frameNumber_(-1), populationCount_(-1), averageDensity_(0.0), duration_(0.0) {}

PopulationRevision::PopulationRevision(std::int32_t aFrameNumber, std::int32_t aPopulationCount, double aAverageDensity, double aDuration) : frameNumber_(aFrameNumber), populationCount_(aPopulationCount), averageDensity_(aAverageDensity), duration_(aDuration) {}

PopulationRevision::~PopulationRevision() = default;

void PopulationRevision::CreateTable(db::Connection& connection)
{
    connection.Exec("CREATE TABLE " + n::Population + " (" + n::FrameNumber + " INTEGER, " + n::Duration + " REAL, " + n::PopulationCount + " INTEGER, " + n::AverageDensity + " REAL);CREATE INDEX FrameNumberPopulationTableIndex ON " + n::Population + " (" + n::FrameNumber + ");");
}

std::string PopulationRevision::GetTypeName() const { return "PopulationRevision"; }

void PopulationRevision::PrepareStatements(db::Connection& connection, StatementList& statements)
{
    PrepareSingle(connection, statements, "INSERT INTO " + n::Population + " (" + n::FrameNumber + ", " + n::Duration + ", " + n::PopulationCount + ", " + n::AverageDensity + ") VALUES (" + n::Param(n::FrameNumber) + ", " + n::Param(n::Duration) + ", " + n::Param(n::PopulationCount) + ", " + n::Param(n::AverageDensity) + ");");
}

bool PopulationRevision::BindValues(StatementList& statements)
{
    db::Statement* statement = Single(statements);
    if (statement == nullptr)
        return false;
    statement->BindInt64(n::Param(n::FrameNumber), frameNumber_);
    statement->BindDouble(n::Param(n::Duration), duration_);
    statement->BindInt64(n::Param(n::PopulationCount), populationCount_);
    statement->BindDouble(n::Param(n::AverageDensity), averageDensity_);
    return true;
}

void PopulationRevision::WriteToStream(std::ostream& out) const
{
    stream::WriteInt32(out, frameNumber_);
    stream::WriteInt32(out, populationCount_);
    stream::WriteDouble(out, averageDensity_);
    stream::WriteDouble(out, duration_);
}

bool PopulationRevision::ReadFromStream(std::istream& in)
{
    if (!stream::ReadInt32(in, frameNumber_))
        return false;
    if (!stream::ReadInt32(in, populationCount_))
        return false;
    if (!stream::ReadDouble(in, averageDensity_))
        return false;
    if (!stream::ReadDouble(in, duration_))
        return false;
    return true;
}

}  // namespace resultdb
