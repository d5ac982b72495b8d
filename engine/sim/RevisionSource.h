#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "results/DatabaseRevision.h"

/// A producer of revisions that the record module polls once per frame and
/// once at stop (the performance monitor is one). It appends what it has
/// prepared and gives up ownership.
class RevisionSource {
public:
    virtual ~RevisionSource() = default;
    virtual void CollectFrameRevisions(std::int32_t frame,
                                       std::vector<std::unique_ptr<resultdb::DatabaseRevision>>& revisions);
    virtual void CollectFinalRevisions(std::int32_t frame,
                                       std::vector<std::unique_ptr<resultdb::DatabaseRevision>>& revisions);

    std::int32_t GetSourceId() const { return sourceId_; }
    void SetSourceId(std::int32_t id) { sourceId_ = id; }

private:
    std::int32_t sourceId_ = -1;
};
