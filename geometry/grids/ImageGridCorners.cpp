// Corners and outline of the blocked region of a grid (the searches are in
// GridCornerFinder.cpp).

#include "geometry/grids/GridCellViewOf.h"
#include "geometry/grids/GridCornerFinder.h"
#include "geometry/grids/ImageGridAccessInstances.h"

namespace geometry {

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::FindCorners(std::vector<GridCorner>& corners) const
{
    const float cell = this->cellSize_;
    for (const grid::CornerCell& found : grid::FindCornerCells(MakeCellView(*this))) {
        GridCorner corner;
        corner.position = Vec3f((static_cast<float>(found.column) + 0.5f) * cell + this->origin_.x, this->origin_.y,
                                (static_cast<float>(found.row) + 0.5f) * cell + this->origin_.z);
        corner.column = static_cast<float>(found.column);
        corner.row = static_cast<float>(found.row);
        corner.direction = found.direction;
        corner.angle = found.angle;
        corners.push_back(corner);
    }
}

template <class Base, class T>
GridOutline ImageGridAccessImpl<Base, T>::GetOutline() const
{
    GridOutline outline;
    outline.origin = Vec3d(this->origin_.x, this->origin_.y, this->origin_.z);
    outline.cellSize = this->cellSize_;
    outline.width = Columns();
    outline.height = Rows();
    outline.rows.resize(static_cast<std::size_t>(outline.height > 0 ? outline.height : 0));
    if (!grid_) {
        return outline;
    }
    const T blocked = GetBlockedValue();
    for (int y = 0; y < outline.height; ++y) {
        CollectRowRuns(outline.rows[static_cast<std::size_t>(y)], *grid_, blocked, y);
    }
    return outline;
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::CollectRowRuns(std::vector<CellRun>& runs, const ImageGrid<T>& grid, T value,
                                                  int row) const
{
    grid::CollectRowRuns(runs, MakeCellView(*this, &grid), value, row);
}

#define QX_INSTANTIATE_CORNERS(Base, T)                                                                        \
    template void ImageGridAccessImpl<Base, T>::FindCorners(std::vector<GridCorner>&) const;                  \
    template GridOutline ImageGridAccessImpl<Base, T>::GetOutline() const;                                    \
    template void ImageGridAccessImpl<Base, T>::CollectRowRuns(std::vector<CellRun>&, const ImageGrid<T>&, T, \
                                                               int) const;
QX_FOR_EACH_GRID_ACCESS(QX_INSTANTIATE_CORNERS)

}  // namespace geometry
