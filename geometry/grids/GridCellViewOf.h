#pragma once

// The cell view of an accessor's grid, with the accessor's own markers read
// once (each is a virtual call).

#include "geometry/grids/GridCellView.h"
#include "geometry/grids/ImageGridAccessImpl.h"

namespace geometry {

/// The view of `grid` (or of an empty grid when null or without cells) with
/// the markers and scale of `access`.
template <class Base, class T>
GridCellView<T> MakeCellView(const ImageGridAccessImpl<Base, T>& access, const ImageGrid<T>* grid)
{
    GridCellView<T> view;
    if (grid != nullptr && grid->GetCells() != nullptr && grid->CellCount() > 0) {
        view.width = grid->GetWidth();
        view.height = grid->GetHeight();
        view.cells = grid->GetCells();
    }
    view.minValue = access.GetMinValue();
    view.maxValue = access.GetMaxValue();
    view.blockedValue = access.GetBlockedValue();
    view.unsetValue = access.GetUnsetValue();
    view.valueScale = access.GetValueScale();
    return view;
}

template <class Base, class T>
GridCellView<T> MakeCellView(const ImageGridAccessImpl<Base, T>& access)
{
    return MakeCellView(access, access.GetGrid());
}

}  // namespace geometry
