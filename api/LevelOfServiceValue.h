#pragma once

namespace Quorvix {

/// A level-of-service grade, A (free flow) to F (densest).
enum class LevelOfServiceValue : int {
    A = 0,
    B = 1,
    C = 2,
    D = 3,
    E = 4,
    F = 5,
};

}  // namespace Quorvix
