#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "results/ProjectPropertiesRevision.h"

namespace resultdb {

/// The run's settings and format versions, written when recording starts.
class SimulationStartRevision : public ProjectPropertiesRevision {
public:
    SimulationStartRevision();
    SimulationStartRevision(const std::string& projectFileName, const std::string& projectWorkingPath,
                            std::int32_t randomSeed, double frameLength, std::int32_t simulationStartTime,
                            std::int32_t simulationEndTime, const std::string& qxVersion,
                            std::int32_t frameDataVersion, std::int32_t frameDataVersionMinor,
                            const std::string& branch);

    std::string GetTypeName() const override;
    bool BindValues(StatementList& statements) override;
    void WriteToStream(std::ostream& out) const override;
    bool ReadFromStream(std::istream& in) override;

    /// The project in its compressed stored form; filled before queueing.
    std::vector<char>& ProjectData() { return projectData_; }
    std::vector<char>& LockedData() { return lockedData_; }
    const std::string& GetProjectFileName() const { return projectFileName_; }
    double GetFrameLength() const { return frameLength_; }
    std::int32_t GetRandomSeed() const { return randomSeed_; }

private:
    std::string projectFileName_;
    std::string projectWorkingPath_;
    std::int32_t randomSeed_ = 0;
    double frameLength_ = 0.0;
    std::int32_t simulationStartTime_ = 0;
    std::int32_t simulationEndTime_ = 0;
    std::vector<char> projectData_;
    std::vector<char> lockedData_;
    std::string qxVersion_;
    std::int32_t frameDataVersion_ = 0;
    std::int32_t frameDataVersionMinor_ = 0;
    std::string branch_;
};

}  // namespace resultdb
