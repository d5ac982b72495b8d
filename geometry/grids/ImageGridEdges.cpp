// Edge following, corner angles and boundary walks (bodies in GridEdges.cpp).

#include "geometry/grids/GridCellViewOf.h"
#include "geometry/grids/GridEdges.h"
#include "geometry/grids/ImageGridAccessInstances.h"

namespace geometry {

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::FollowEdge(const EdgeBitmap& edges, int column, int row, int steps,
                                              VisitedCells& visited, Displacement& displacement) const
{
    grid::FollowEdge(MakeCellView(*this), edges, column, row, steps, visited, displacement);
}

template <class Base, class T>
double ImageGridAccessImpl<Base, T>::CornerAngleAt(const EdgeBitmap& edges, int column, int row, int armLength,
                                                   Vec3f& direction) const
{
    return grid::CornerAngleAt(MakeCellView(*this), edges, column, row, armLength, direction);
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::CollectBoundaryTransitions(const Vec2f& cell,
                                                              std::map<int32_t, Vec2f>& transitions) const
{
    grid::CollectBoundaryTransitions(MakeCellView(*this), cell, transitions);
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::WalkBoundaryToward(const Vec2f& cell, const Vec2f& origin, const Vec2f& target,
                                                      int steps, std::set<int32_t>& path, Vec2f& end) const
{
    grid::WalkBoundaryToward(MakeCellView(*this), cell, origin, target, steps, path, end);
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
