#pragma once

#include <string>

#include "results/ObjectStateRevision.h"

namespace db {
class Connection;
}

namespace resultdb {

/// An elevator's current stop over a span of frames.
class ElevatorStopRevision : public ObjectStateRevision {
public:
    /// Identifier and frames -1.
    ElevatorStopRevision();
    ElevatorStopRevision(std::int32_t objectId, std::int32_t firstFrame, std::int32_t lastFrame, int value);

    static void CreateTable(db::Connection& connection);
    static bool CopyTable(db::Connection& connection, const std::string& schema);

    const std::string& GetTableName() const override;
    const std::string& GetValueColumnName() const override;
};

}  // namespace resultdb
