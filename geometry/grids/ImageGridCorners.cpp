// Corners and outline of the blocked region of a grid.

#include "core/Exception.h"
#include "geometry/grids/ImageGridAccessInstances.h"

namespace geometry {

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::FindCorners(std::vector<GridCorner>& /*corners*/) const
{
    throw zr::Exception("Finding grid corners is not available in this build.");
}

template <class Base, class T>
GridOutline ImageGridAccessImpl<Base, T>::GetOutline() const
{
    throw zr::Exception("Grid outlines are not available in this build.");
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::CollectRowRuns(std::vector<CellRun>& /*runs*/, const ImageGrid<T>& /*grid*/,
                                                  T /*value*/, int /*row*/) const
{
    throw zr::Exception("Grid outlines are not available in this build.");
}

#define QX_INSTANTIATE_CORNERS(Base, T)                                                                        \
    template void ImageGridAccessImpl<Base, T>::FindCorners(std::vector<GridCorner>&) const;                  \
    template GridOutline ImageGridAccessImpl<Base, T>::GetOutline() const;                                    \
    template void ImageGridAccessImpl<Base, T>::CollectRowRuns(std::vector<CellRun>&, const ImageGrid<T>&, T, \
                                                               int) const;
QX_FOR_EACH_GRID_ACCESS(QX_INSTANTIATE_CORNERS)

}  // namespace geometry
