// Edge following, corner angles and boundary walks.

#include "core/Exception.h"
#include "geometry/grids/ImageGridAccessInstances.h"

namespace geometry {

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::FollowEdge(const EdgeBitmap& /*edges*/, int /*column*/, int /*row*/,
                                              int /*steps*/, VisitedCells& /*visited*/,
                                              Displacement& /*displacement*/) const
{
    throw zr::Exception("Following grid edges is not available in this build.");
}

template <class Base, class T>
double ImageGridAccessImpl<Base, T>::CornerAngleAt(const EdgeBitmap& /*edges*/, int /*column*/, int /*row*/,
                                                   int /*armLength*/, Vec3f& /*direction*/) const
{
    throw zr::Exception("Grid corner angles are not available in this build.");
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::CollectBoundaryTransitions(const Vec2f& /*cell*/,
                                                              std::map<int32_t, Vec2f>& /*transitions*/) const
{
    throw zr::Exception("Grid boundary walks are not available in this build.");
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::WalkBoundaryToward(const Vec2f& /*cell*/, const Vec2f& /*origin*/,
                                                      const Vec2f& /*target*/, int /*steps*/,
                                                      std::set<int32_t>& /*path*/, Vec2f& /*end*/) const
{
    throw zr::Exception("Grid boundary walks are not available in this build.");
}

#define QX_INSTANTIATE_EDGES(Base, T)                                                                          \
    template void ImageGridAccessImpl<Base, T>::FollowEdge(const EdgeBitmap&, int, int, int, VisitedCells&,   \
                                                           Displacement&) const;                              \
    template double ImageGridAccessImpl<Base, T>::CornerAngleAt(const EdgeBitmap&, int, int, int, Vec3f&) const; \
    template void ImageGridAccessImpl<Base, T>::CollectBoundaryTransitions(const Vec2f&,                      \
                                                                           std::map<int32_t, Vec2f>&) const;  \
    template void ImageGridAccessImpl<Base, T>::WalkBoundaryToward(const Vec2f&, const Vec2f&, const Vec2f&,  \
                                                                   int, std::set<int32_t>&, Vec2f&) const;
QX_FOR_EACH_GRID_ACCESS(QX_INSTANTIATE_EDGES)

}  // namespace geometry
