#pragma once

// A read-only view of a grid's cells with the marker values of its cell type,
// taken once per operation so that the feature searches (edges, corners,
// outlines, ray probes) read plain cells in their inner loops instead of
// asking the accessor for every cell and every marker.

#include <cstddef>
#include <limits>

namespace geometry {

template <typename T>
struct GridCellView {
    int width = 0;
    int height = 0;
    /// Row-major: the cell of column c and row r is cells[c + r * width].
    const T* cells = nullptr;
    T minValue = 0;
    T maxValue = 0;
    T blockedValue = 0;
    T unsetValue = 0;
    double valueScale = 10.0;

    /// A view with the markers every grid of this cell type uses: the largest
    /// value less 40 (maximum distance), less 30 (blocked), less 20 (unset).
    static GridCellView Standard(int width, int height, const T* cells)
    {
        constexpr T top = std::numeric_limits<T>::max();
        GridCellView view;
        view.width = width;
        view.height = height;
        view.cells = cells;
        view.minValue = 0;
        view.maxValue = static_cast<T>(top - 40);
        view.blockedValue = static_cast<T>(top - 30);
        view.unsetValue = static_cast<T>(top - 20);
        return view;
    }

    bool Contains(int column, int row) const
    {
        return column >= 0 && column < width && row >= 0 && row < height;
    }

    /// The cell of a column and row inside the grid (not tested).
    T At(int column, int row) const
    {
        return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(column)];
    }

    /// A value that holds a distance: neither blocked, unset nor another marker.
    bool IsOpenValue(T value) const { return value >= minValue && value <= maxValue; }
};

}  // namespace geometry
