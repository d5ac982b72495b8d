#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "results/DatabaseRevision.h"

/// Stand-in for an agent's results record (its boxes, state spans, action
/// log and lifetime rows), which the agent subsystem does not provide yet:
/// only what the record module calls. Each call appends the rows it produced
/// to `revisions` and gives up their ownership.
class AgentResultsRecord {
public:
    virtual ~AgentResultsRecord() = default;
    virtual void Open(std::int32_t frame) = 0;
    virtual void RecordFrame(std::int32_t frame,
                             std::vector<std::unique_ptr<resultdb::DatabaseRevision>>& revisions) = 0;
    /// `atStop` when the run ends with the agent still present.
    virtual void Close(std::int32_t frame, bool atStop,
                       std::vector<std::unique_ptr<resultdb::DatabaseRevision>>& revisions) = 0;
};
