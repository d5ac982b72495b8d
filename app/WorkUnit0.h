#pragma once

#include <functional>
#include <utility>

#include "app/WorkUnit.h"

namespace qxpl {

/// A work unit of two functions without arguments; an empty function is skipped.
class WorkUnit0 : public WorkUnit {
public:
    using Function = std::function<void()>;

    WorkUnit0(Function work, Function finish)
        : work_(std::move(work)), finish_(std::move(finish)) {}

    WorkUnit* Clone() const override { return new WorkUnit0(*this); }
    bool HasWork() const override { return static_cast<bool>(work_); }
    void DoWork() override {
        if (HasWork()) {
            work_();
        }
    }
    bool HasFinish() const override { return static_cast<bool>(finish_); }
    void Finish() override {
        if (HasFinish()) {
            finish_();
        }
    }

private:
    Function work_;
    Function finish_;
};

}  // namespace qxpl
