#pragma once

#include <memory>

#include "results/FrameData.h"
#include "results/FrameRevision.h"

namespace resultdb {

/// One row of Frames: the agent records of one frame, compressed with the
/// lossy codec when bound (so on the writer thread).
class FrameDataRevision : public FrameRevision<FrameData> {
public:
    FrameDataRevision();
    /// Takes ownership of the frame.
    explicit FrameDataRevision(std::unique_ptr<FrameData> frame);
    ~FrameDataRevision() override;

    static void CreateTable(db::Connection& connection);
    /// Copies frames first..last and the lifetimes of the agents alive in
    /// them (clipped to the range) from the attached database `sourceSchema`.
    static bool CopyFrameRange(db::Connection& connection, const std::string& sourceSchema, int first, int last);

    std::string GetTypeName() const override;
    void PrepareStatements(db::Connection& connection, StatementList& statements) override;
    bool BindValues(StatementList& statements) override;
    int Merge(DatabaseRevision& other) override;
    FrameDataRevision* AsFrameDataRevision() override;
    const FrameDataRevision* AsFrameDataRevision() const override;

private:
    std::vector<char> blob_;  // bound in place until the statement has stepped
};

}  // namespace resultdb
