#pragma once

#include <string>

#include "results/ObjectStateRevision.h"

namespace db {
class Connection;
}

namespace resultdb {

/// A tally's value over a span of frames.
class TallyValueRevision : public ObjectStateRevision {
public:
    /// Identifier and frames -1.
    TallyValueRevision();
    TallyValueRevision(std::int32_t objectId, std::int32_t firstFrame, std::int32_t lastFrame, double value);

    static void CreateTable(db::Connection& connection);
    static bool CopyTable(db::Connection& connection, const std::string& schema);

    std::string GetTypeName() const override;
    const std::string& GetTableName() const override;
    const std::string& GetValueColumnName() const override;
};

}  // namespace resultdb
