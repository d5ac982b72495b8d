#pragma once

#include <string>

#include "results/GateStateRevision.h"

namespace db {
class Connection;
}

namespace resultdb {

/// The state (0 to 3) of an object's first gate over a span of frames.
class BallGateStateRevision : public GateStateRevision {
public:
    /// Identifier and frames -1.
    BallGateStateRevision();
    BallGateStateRevision(std::int32_t objectId, std::int32_t firstFrame, std::int32_t lastFrame, int value);

    static void CreateTable(db::Connection& connection);
    static bool CopyTable(db::Connection& connection, const std::string& schema);

    std::string GetTypeName() const override;
    const std::string& GetTableName() const override;
};

}  // namespace resultdb
