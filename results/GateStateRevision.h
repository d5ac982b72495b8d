#pragma once

#include "results/ObjectStateRevision.h"

namespace resultdb {

/// The state (0 to 3) of one gate of an object; both gate tables name their
/// value column "GateState".
class GateStateRevision : public ObjectStateRevision {
public:
    GateStateRevision(std::int32_t objectId, std::int32_t firstFrame, std::int32_t lastFrame, int value)
        : ObjectStateRevision(objectId, firstFrame, lastFrame, static_cast<double>(value))
    {
    }
    GateStateRevision(std::int32_t objectId, std::int32_t firstFrame, std::int32_t lastFrame, double value)
        : ObjectStateRevision(objectId, firstFrame, lastFrame, value)
    {
    }

    std::string GetTypeName() const override;
    const std::string& GetValueColumnName() const override;
};

}  // namespace resultdb
