#pragma once

#include <string>

#include "results/AgentStateRevision.h"

namespace db {
class Connection;
}

namespace resultdb {

/// The actor an agent is heading for; spans of -1 are never stored.
class TargetActorRevision : public AgentStateRevision {
public:
    /// Identifier and frames -1.
    TargetActorRevision();
    TargetActorRevision(std::int32_t objectId, std::int32_t firstFrame, std::int32_t lastFrame, double value);

    static void CreateTable(db::Connection& connection);

    std::string GetTypeName() const override;
    const std::string& GetTableName() const override;
    const std::string& GetValueColumnName() const override;
};

}  // namespace resultdb
