#pragma once

#include <string>

#include "results/AgentStateRevision.h"

namespace db {
class Connection;
}

namespace resultdb {

/// One token an agent held over a span of frames.
class TokenRevision : public AgentStateRevision {
public:
    /// Identifier and frames -1.
    TokenRevision();
    TokenRevision(std::int32_t objectId, std::int32_t firstFrame, std::int32_t lastFrame, double value);

    static void CreateTable(db::Connection& connection);

    std::string GetTypeName() const override;
    const std::string& GetTableName() const override;
    const std::string& GetValueColumnName() const override;
};

}  // namespace resultdb
