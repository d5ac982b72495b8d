#pragma once

#include <string>

#include "results/AgentStateRevision.h"

namespace db {
class Connection;
}

namespace resultdb {

/// An agent's activity state number over a span of frames.
class ActivityStateRevision : public AgentStateRevision {
public:
    /// Identifier and frames -1.
    ActivityStateRevision();
    ActivityStateRevision(std::int32_t objectId, std::int32_t firstFrame, std::int32_t lastFrame, double value);

    static void CreateTable(db::Connection& connection);

    std::string GetTypeName() const override;
    const std::string& GetTableName() const override;
    const std::string& GetValueColumnName() const override;
};

}  // namespace resultdb
