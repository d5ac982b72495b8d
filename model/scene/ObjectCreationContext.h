#pragma once

#include <functional>
#include <vector>

struct Vec3d;
class SimObject;

/// What a new object is made beside: a placement for a scene object, or the
/// chosen objects whose references a new object takes over. Read only; the
/// pointed-to values belong to the caller and must outlive the call.
struct ObjectCreationContext {
    /// Translation of a new scene object; must be set whenever the new object
    /// is a scene object.
    const Vec3d* offset = nullptr;
    /// The chosen objects, in the caller's order.
    const std::vector<SimObject*>* objects = nullptr;
    /// When set, only objects it accepts become members of a new group.
    std::function<bool(const SimObject*)> memberFilter;
};
