#pragma once

#include <functional>
#include <utility>

#include "app/WorkUnit.h"

namespace qxpl {

/// A work unit of two functions without arguments, called directly: an empty
/// function raises std::bad_function_call.
class WorkUnitLambda : public WorkUnit {
public:
    using Function = std::function<void()>;

    WorkUnitLambda(Function work, Function finish)
        : work_(std::move(work)), finish_(std::move(finish)) {}

    WorkUnit* Clone() const override { return new WorkUnitLambda(*this); }
    bool HasWork() const override { return static_cast<bool>(work_); }
    void DoWork() override { work_(); }
    bool HasFinish() const override { return static_cast<bool>(finish_); }
    void Finish() override { finish_(); }

private:
    Function work_;
    Function finish_;
};

}  // namespace qxpl
