#pragma once

#include <functional>
#include <utility>

#include "app/WorkUnit.h"

namespace qxpl {

/// A work unit whose two functions take one bound value of type T; an empty
/// function is skipped. Both functions receive the same stored value.
template <typename T>
class WorkUnit1 : public WorkUnit {
public:
    using Function = std::function<void(T)>;

    WorkUnit1(Function work, Function finish, T value)
        : work_(std::move(work)), finish_(std::move(finish)), value_(std::move(value)) {}

    WorkUnit* Clone() const override { return new WorkUnit1(*this); }
    bool HasWork() const override { return static_cast<bool>(work_); }
    void DoWork() override {
        if (HasWork()) {
            work_(value_);
        }
    }
    bool HasFinish() const override { return static_cast<bool>(finish_); }
    void Finish() override {
        if (HasFinish()) {
            finish_(value_);
        }
    }

private:
    Function work_;
    Function finish_;
    T value_;
};

}  // namespace qxpl
