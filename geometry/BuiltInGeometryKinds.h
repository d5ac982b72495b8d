#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "geometry/Geometry.h"

namespace geometry {

/// The geometry kinds the factory can rebuild from XML, with their creators.
/// The factory's registry starts from this one list, so every kind is known
/// however the library is linked (a kind registering itself from a static
/// initialiser would be dropped with its object file from a static archive).
std::vector<std::pair<std::string_view, Geometry::CreateFunction>> BuiltInGeometryKinds();

}  // namespace geometry
