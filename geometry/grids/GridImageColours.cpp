#include "geometry/grids/GridImageColours.h"

#include <cstddef>

namespace geometry::grid {

namespace {

bool Flag(const std::vector<bool>& flags, std::size_t k)
{
    return k < flags.size() && flags[k];
}

}  // namespace

template <typename T>
std::vector<std::uint8_t> ColourGridCells(const GridCellView<T>& grid, const std::vector<bool>& flags)
{
    const bool fixedRange = Flag(flags, 0);
    const bool darkFloor = Flag(flags, 1);
    const bool whiteBlocked = Flag(flags, 2);
    const bool whiteUnset = Flag(flags, 3);

    const std::size_t count = grid.width > 0 && grid.height > 0
                                  ? static_cast<std::size_t>(grid.width) * static_cast<std::size_t>(grid.height)
                                  : 0u;
    T lo = grid.minValue;
    T hi = grid.maxValue;
    if (!fixedRange) {
        bool found = false;
        T low = 0;
        T high = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const T v = grid.cells[i];
            if (!grid.IsOpenValue(v)) {
                continue;
            }
            if (!found || v < low) low = v;
            if (!found || v > high) high = v;
            found = true;
        }
        if (found) {
            lo = low;
            hi = high;
        }
    }
    const T span = static_cast<T>(hi - lo);

    std::vector<std::uint8_t> pixels(count * 3u, 0);
    for (std::size_t i = 0; i < count; ++i) {
        const T v = grid.cells[i];
        std::uint8_t rgb[3];
        if (v <= lo) {
            rgb[0] = 0; rgb[1] = darkFloor ? 0 : 255; rgb[2] = 0;
        } else if (v == grid.unsetValue) {
            rgb[0] = whiteUnset ? 255 : 0; rgb[1] = whiteUnset ? 255 : 0; rgb[2] = 255;
        } else if (v == grid.blockedValue || v > hi) {
            rgb[0] = 255; rgb[1] = whiteBlocked ? 255 : 0; rgb[2] = whiteBlocked ? 255 : 0;
        } else {
            // lo < v <= hi, so span > 0 here.
            const double g = static_cast<double>(static_cast<T>(v - lo)) * 255.0 / static_cast<double>(span);
            const auto grey = static_cast<std::uint8_t>(static_cast<long long>(g) & 0xff);
            rgb[0] = grey; rgb[1] = grey; rgb[2] = grey;
        }
        pixels[i * 3u] = rgb[0];
        pixels[i * 3u + 1] = rgb[1];
        pixels[i * 3u + 2] = rgb[2];
    }
    return pixels;
}

void PaintPixel(std::vector<std::uint8_t>& pixels, int width, int height, int column, int row, std::uint8_t red,
                std::uint8_t green, std::uint8_t blue)
{
    if (column < 0 || column >= width || row < 0 || row >= height) {
        return;
    }
    const std::size_t at =
        (static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)) * 3u;
    if (at + 2 >= pixels.size()) {
        return;
    }
    pixels[at] = red;
    pixels[at + 1] = green;
    pixels[at + 2] = blue;
}

template std::vector<std::uint8_t> ColourGridCells<unsigned short>(const GridCellView<unsigned short>&,
                                                                   const std::vector<bool>&);
template std::vector<std::uint8_t> ColourGridCells<unsigned int>(const GridCellView<unsigned int>&,
                                                                 const std::vector<bool>&);

}  // namespace geometry::grid
