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

/// One row of Performance: time spent by one engine component over a reporting interval.
class PerformanceRevision : public DatabaseRevision {
public:
    PerformanceRevision();
    PerformanceRevision(std::int32_t aComponentID, std::int32_t aFirstFrame, std::int32_t aLastFrame, double aDuration, std::int32_t aOperationCount, bool aIsThreaded);
    ~PerformanceRevision() override;

    static void CreateTable(db::Connection& connection);

    std::string GetTypeName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) override;
    bool BindValues(StatementList& statements) override;
    void WriteToStream(std::ostream& out) const override;
    bool ReadFromStream(std::istream& in) override;

    std::int32_t GetComponentID() const { return componentID_; }
    std::int32_t GetFirstFrame() const { return firstFrame_; }
    std::int32_t GetLastFrame() const { return lastFrame_; }
    double GetDuration() const { return duration_; }
    std::int32_t GetOperationCount() const { return operationCount_; }
    bool GetIsThreaded() const { return isThreaded_; }

private:
    std::int32_t componentID_;
    std::int32_t firstFrame_;
    std::int32_t lastFrame_;
    double duration_;
    std::int32_t operationCount_;
    bool isThreaded_;
};

}  // namespace resultdb
