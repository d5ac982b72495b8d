#pragma once

#include <string>

#include "results/ObjectStateRevision.h"

namespace db {
class Connection;
}

namespace resultdb {

/// One state flag (its bit value) of an event over a span of frames.
class EventStateRevision : public ObjectStateRevision {
public:
    /// Identifier and frames -1.
    EventStateRevision();
    EventStateRevision(std::int32_t objectId, std::int32_t firstFrame, std::int32_t lastFrame, int value);

    static void CreateTable(db::Connection& connection);

    std::string GetTypeName() const override;
    const std::string& GetTableName() const override;
    const std::string& GetValueColumnName() const override;
};

}  // namespace resultdb
