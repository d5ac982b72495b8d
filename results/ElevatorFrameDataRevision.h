#pragma once

#include <memory>

#include "results/DatabaseRevision.h"
#include "results/ElevatorFrameData.h"

namespace resultdb {

/// One row of ElevatorFrames: the elevator cars of one frame.
class ElevatorFrameDataRevision : public DatabaseRevision {
public:
    ElevatorFrameDataRevision();
    explicit ElevatorFrameDataRevision(std::unique_ptr<ElevatorFrameData> frame);
    ~ElevatorFrameDataRevision() override;

    static void CreateTable(db::Connection& connection);
    static bool CopyFrameRange(db::Connection& connection, const std::string& sourceSchema, int first, int last);

    std::string GetTypeName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) override;
    bool BindValues(StatementList& statements) override;
    void WriteToStream(std::ostream& out) const override;
    bool ReadFromStream(std::istream& in) override;
    bool CanMerge() const override;
    int Merge(DatabaseRevision& other) override;
    ElevatorFrameDataRevision* AsElevatorFrameDataRevision() override;
    const ElevatorFrameDataRevision* AsElevatorFrameDataRevision() const override;

    ElevatorFrameData* GetFrame() { return frame_.get(); }

private:
    std::unique_ptr<ElevatorFrameData> frame_;
};

}  // namespace resultdb
