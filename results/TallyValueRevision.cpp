#include "results/TallyValueRevision.h"

#include "results/BoundExec.h"
#include "results/DbConnection.h"
#include "results/ResultNames.h"
#include "results/SchemaName.h"

namespace resultdb {

TallyValueRevision::TallyValueRevision() : ObjectStateRevision(-1, -1, -1, -1.0) {}

TallyValueRevision::TallyValueRevision(std::int32_t objectId, std::int32_t firstFrame, std::int32_t lastFrame, double value)
    : ObjectStateRevision(objectId, firstFrame, lastFrame, value)
{
}

void TallyValueRevision::CreateTable(db::Connection& connection)
{
    CreateStateTable(connection, names::TallyValues, names::ObjectID, names::Value);
}

bool TallyValueRevision::CopyTable(db::Connection& connection, const std::string& schema)
{
    return CopyStateTable(connection, names::TallyValues, schema);
}

std::string TallyValueRevision::GetTypeName() const { return "TallyValueRevision"; }

const std::string& TallyValueRevision::GetTableName() const { return names::TallyValues; }

const std::string& TallyValueRevision::GetValueColumnName() const { return names::Value; }

}  // namespace resultdb
