#pragma once

#include "query/Transition.h"

namespace query {

/// The composite transition made when any of its parts is made. Only the
/// empty composite exists so far: the parts come with the concrete
/// transitions.
class AnyOfTransition : public Transition {
public:
    static constexpr int S_Type = 9;

    AnyOfTransition() = default;
    ~AnyOfTransition() override;

    std::unique_ptr<Transition> Clone() const override;
    int GetType() const override;
    /// Any other any-of transition (both have no parts).
    bool Equals(const Transition& other) const override;
};

}  // namespace query
