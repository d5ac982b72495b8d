#pragma once

#include <functional>
#include <utility>

#include "app/WorkUnit.h"

namespace qxpl {

/// A work unit whose two functions take two bound values; an empty function is
/// skipped. Both functions receive the same stored values.
template <typename T1, typename T2>
class WorkUnit2 : public WorkUnit {
public:
    using Function = std::function<void(T1, T2)>;

    WorkUnit2(Function work, Function finish, T1 value1, T2 value2)
        : work_(std::move(work)),
          finish_(std::move(finish)),
          value1_(std::move(value1)),
          value2_(std::move(value2)) {}

    WorkUnit* Clone() const override { return new WorkUnit2(*this); }
    bool HasWork() const override { return static_cast<bool>(work_); }
    void DoWork() override {
        if (HasWork()) {
            work_(value1_, value2_);
        }
    }
    bool HasFinish() const override { return static_cast<bool>(finish_); }
    void Finish() override {
        if (HasFinish()) {
            finish_(value1_, value2_);
        }
    }

private:
    Function work_;
    Function finish_;
    T1 value1_;
    T2 value2_;
};

}  // namespace qxpl
