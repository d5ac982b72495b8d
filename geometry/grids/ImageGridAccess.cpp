#include "geometry/grids/ImageGridAccess.h"

namespace geometry {

ImageGridAccess::~ImageGridAccess() = default;

void ImageGridAccess::FindCorners(std::vector<GridCorner>& /*corners*/) const {}

GridOutline ImageGridAccess::GetOutline() const
{
    return GridOutline();
}

}  // namespace geometry
