#pragma once

#include <cstdint>
#include <tuple>
#include <vector>

namespace geometry {

/// The identity of one part of a geometry (a vertex, an edge, a face, ...), as
/// used by every operation that acts on components. Compared field by field.
///
/// `kind` is one bit of `GeometryEnums::ComponentKind`; `index` counts the
/// components of that kind from 0 and is not used for the whole geometry.
/// The default value (-1, 0, -1, -1) names no component.
struct ComponentID {
    /// The owning project object's index in the object table; -1 when not set.
    int32_t objectIndex = -1;
    /// A single component-kind bit; 0 for none.
    int32_t kind = 0;
    /// The geometry's index within its owner's body; -1 when not set.
    int32_t geometryIndex = -1;
    /// The component's index among the components of its kind.
    int32_t index = -1;

    constexpr ComponentID() = default;
    constexpr ComponentID(int32_t objectIndex_, int32_t kind_, int32_t geometryIndex_, int32_t index_)
        : objectIndex(objectIndex_), kind(kind_), geometryIndex(geometryIndex_), index(index_)
    {
    }

    constexpr bool operator==(const ComponentID& other) const = default;

    /// The order of sorted component lists: by object, geometry, kind, index.
    constexpr bool operator<(const ComponentID& other) const
    {
        return std::tie(objectIndex, geometryIndex, kind, index) <
               std::tie(other.objectIndex, other.geometryIndex, other.kind, other.index);
    }
};

/// The list of components an operation acts on.
using ComponentList = std::vector<ComponentID>;

}  // namespace geometry
