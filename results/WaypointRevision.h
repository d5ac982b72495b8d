#pragma once

#include <string>

#include "results/AgentStateRevision.h"

namespace db {
class Connection;
}

namespace resultdb {

/// The frames f - 1 and f in which an agent switched to a new waypoint's actor.
class WaypointRevision : public AgentStateRevision {
public:
    /// Identifier and frames -1.
    WaypointRevision();
    WaypointRevision(std::int32_t objectId, std::int32_t firstFrame, std::int32_t lastFrame, double value);

    static void CreateTable(db::Connection& connection);

    std::string GetTypeName() const override;
    const std::string& GetTableName() const override;
    const std::string& GetValueColumnName() const override;
};

}  // namespace resultdb
