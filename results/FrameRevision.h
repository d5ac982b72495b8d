#pragma once

#include <istream>
#include <memory>
#include <ostream>
#include <utility>

#include "results/DatabaseRevision.h"

namespace resultdb {

/// The common part of the revisions that carry one frame of records
/// (FrameDataRevision, ElevatorFrameDataRevision): it owns the frame, streams
/// it, and merges a revision of the same frame into it.
template <typename Frame>
class FrameRevision : public DatabaseRevision {
public:
    void WriteToStream(std::ostream& out) const override { (frame_ ? *frame_ : Frame()).WriteToStream(out); }

    bool ReadFromStream(std::istream& in) override
    {
        auto frame = std::make_unique<Frame>();
        if (!frame->ReadFromStream(in))
            return false;
        frame_ = std::move(frame);
        return true;
    }

    bool CanMerge() const override { return true; }

    Frame* GetFrame() { return frame_.get(); }
    const Frame* GetFrame() const { return frame_.get(); }

protected:
    explicit FrameRevision(std::unique_ptr<Frame> frame) : frame_(std::move(frame)) {}

    /// Takes over the records of `other` (null when the other revision is of
    /// another kind) when both hold the same frame: the records taken over, or -1.
    int MergeFrame(FrameRevision* other)
    {
        if (other == nullptr || !other->frame_ || !frame_ ||
            other->frame_->GetFrameNumber() != frame_->GetFrameNumber())
            return -1;
        frame_->Merge(*other->frame_);
        return other->frame_->GetRecordCount();
    }

    std::unique_ptr<Frame> frame_;
};

}  // namespace resultdb
