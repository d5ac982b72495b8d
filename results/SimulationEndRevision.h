#pragma once

#include <cstdint>

#include "results/ProjectPropertiesRevision.h"

namespace resultdb {

/// The last frame the run completed (LastValidFrame), written after every
/// frame of the run. A file without it opens as incomplete.
class SimulationEndRevision : public ProjectPropertiesRevision {
public:
    SimulationEndRevision() = default;
    explicit SimulationEndRevision(std::int32_t lastValidFrame) : lastValidFrame_(lastValidFrame) {}

    std::string GetTypeName() const override;
    bool BindValues(StatementList& statements) override;
    void WriteToStream(std::ostream& out) const override;
    bool ReadFromStream(std::istream& in) override;
    bool MarksRunComplete() const override;

    std::int32_t GetLastValidFrame() const { return lastValidFrame_; }

private:
    std::int32_t lastValidFrame_ = -1;
};

}  // namespace resultdb
