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

/// One row of Population: the population, average density and duration of one frame.
class PopulationRevision : public DatabaseRevision {
public:
    PopulationRevision();
    PopulationRevision(std::int32_t aFrameNumber, std::int32_t aPopulationCount, double aAverageDensity, double aDuration);
    ~PopulationRevision() override;

    static void CreateTable(db::Connection& connection);

    std::string GetTypeName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) override;
    bool BindValues(StatementList& statements) override;
    void WriteToStream(std::ostream& out) const override;
    bool ReadFromStream(std::istream& in) override;

    std::int32_t GetFrameNumber() const { return frameNumber_; }
    std::int32_t GetPopulationCount() const { return populationCount_; }
    double GetAverageDensity() const { return averageDensity_; }
    double GetDuration() const { return duration_; }

private:
    std::int32_t frameNumber_;
    std::int32_t populationCount_;
    double averageDensity_;
    double duration_;
};

}  // namespace resultdb
