#pragma once

namespace zr {

/// Source of uniformly distributed doubles. Geometry and agents draw through
/// this interface so that they need not know which generator feeds them.
/// Not safe for concurrent use: each user draws from its own source.
class UniformRandomInterface {
public:
    /// The next draw, uniform in [0, 1): 0 is possible, 1 never is.
    virtual double NextUniform() = 0;
    virtual ~UniformRandomInterface() = default;

    /// Same as NextUniform, so a source can be handed where a callable is expected.
    double operator()() { return NextUniform(); }
};

}  // namespace zr
