#pragma once

#include <string>

#include "results/AgentStateRevision.h"

namespace db {
class Connection;
}

namespace resultdb {

/// The floor an agent is on (-1 for none) over a span of frames.
class CurrentFloorRevision : public AgentStateRevision {
public:
    /// Identifier and frames -1.
    CurrentFloorRevision();
    CurrentFloorRevision(std::int32_t objectId, std::int32_t firstFrame, std::int32_t lastFrame, double value);

    static void CreateTable(db::Connection& connection);
    /// Copies the rows of `schema` that overlap first..last, whole.
    static bool CopyTableSlice(db::Connection& connection, const std::string& schema, int firstFrame, int lastFrame);

    std::string GetTypeName() const override;
    const std::string& GetTableName() const override;
    const std::string& GetValueColumnName() const override;
};

}  // namespace resultdb
