#pragma once

#include "geometry/grids/ImageGridAccess.h"

namespace geometry {

/// The grid access of an approach map: cells hold the distance to a goal.
class ApproachImageGridAccess : public ImageGridAccess {
public:
    ApproachImageGridAccess* Clone() const override = 0;

protected:
    ApproachImageGridAccess() = default;
    ApproachImageGridAccess(const ApproachImageGridAccess& other) = default;
};

}  // namespace geometry
