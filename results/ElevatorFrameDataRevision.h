#pragma once

#include <memory>

#include "results/ElevatorFrameData.h"
#include "results/FrameRevision.h"

namespace resultdb {

/// One row of ElevatorFrames: the elevator cars of one frame.
class ElevatorFrameDataRevision : public FrameRevision<ElevatorFrameData> {
public:
    ElevatorFrameDataRevision();
    explicit ElevatorFrameDataRevision(std::unique_ptr<ElevatorFrameData> frame);
    ~ElevatorFrameDataRevision() override;

    static void CreateTable(db::Connection& connection);
    static bool CopyFrameRange(db::Connection& connection, const std::string& sourceSchema, int first, int last);

    std::string GetTypeName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) override;
    bool BindValues(StatementList& statements) override;
    int Merge(DatabaseRevision& other) override;
    ElevatorFrameDataRevision* AsElevatorFrameDataRevision() override;
    const ElevatorFrameDataRevision* AsElevatorFrameDataRevision() const override;
};

}  // namespace resultdb
