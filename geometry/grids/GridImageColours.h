#pragma once

// The colours of a grid image: distances as a grey ramp, markers in signal
// colours. Image flags (an entry missing from the list counts as false):
//   0 fixed range   the ramp spans the cell type's whole distance range,
//                   else the lowest to the highest distance in the grid
//   1 dark floor    cells at or below the ramp's bottom are black, else green
//   2 white blocked blocked cells and cells above the ramp are white, else red
//   3 white unset   unset cells are white, else blue

#include <cstdint>
#include <vector>

#include "geometry/grids/GridCellView.h"

namespace geometry::grid {

/// Width x height pixels of three bytes (red, green, blue), row-major, grid
/// row 0 on top and column 0 on the left.
template <typename T>
std::vector<std::uint8_t> ColourGridCells(const GridCellView<T>& grid, const std::vector<bool>& flags);

/// Sets pixel (column, row) of a width x height RGB buffer; nothing outside it.
void PaintPixel(std::vector<std::uint8_t>& pixels, int width, int height, int column, int row, std::uint8_t red,
                std::uint8_t green, std::uint8_t blue);

}  // namespace geometry::grid
