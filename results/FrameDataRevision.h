#pragma once

#include <memory>

#include "results/DatabaseRevision.h"
#include "results/FrameData.h"

namespace resultdb {

/// One row of Frames: the agent records of one frame, compressed with the
/// lossy codec when bound (so on the writer thread).
class FrameDataRevision : public DatabaseRevision {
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
    void WriteToStream(std::ostream& out) const override;
    bool ReadFromStream(std::istream& in) override;
    bool CanMerge() const override;
    int Merge(DatabaseRevision& other) override;
    FrameDataRevision* AsFrameDataRevision() override;
    const FrameDataRevision* AsFrameDataRevision() const override;

    FrameData* GetFrame() { return frame_.get(); }
    const FrameData* GetFrame() const { return frame_.get(); }

private:
    std::unique_ptr<FrameData> frame_;
    std::vector<char> blob_;  // bound in place until the statement has stepped
};

}  // namespace resultdb
