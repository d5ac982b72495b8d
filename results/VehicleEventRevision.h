#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/GlobalID.h"
#include "results/DatabaseRevision.h"

namespace db {
class Connection;
}

namespace resultdb {

/// One row of VehicleEvents: one stay of a vehicle.
class VehicleEventRevision : public DatabaseRevision {
public:
    VehicleEventRevision();
    VehicleEventRevision(std::int32_t aObjectID, std::int32_t aFirstFrame, std::int32_t aLastFrame, std::int32_t aPopulationCount, std::int32_t aAvailableCapacity);
    /// AvailableCapacity -1.
    VehicleEventRevision(std::int32_t aObjectID, std::int32_t aFirstFrame, std::int32_t aLastFrame, std::int32_t aPopulationCount);
    ~VehicleEventRevision() override;

    static void CreateTable(db::Connection& connection);

    std::string GetTypeName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) override;
    bool BindValues(StatementList& statements) override;
    void WriteToStream(std::ostream& out) const override;
    bool ReadFromStream(std::istream& in) override;

    std::int32_t GetObjectID() const { return objectID_; }
    std::int32_t GetFirstFrame() const { return firstFrame_; }
    std::int32_t GetLastFrame() const { return lastFrame_; }
    std::int32_t GetPopulationCount() const { return populationCount_; }
    std::int32_t GetAvailableCapacity() const { return availableCapacity_; }

private:
    std::int32_t objectID_;
    std::int32_t firstFrame_;
    std::int32_t lastFrame_;
    std::int32_t populationCount_;
    std::int32_t availableCapacity_;
};

}  // namespace resultdb
