// Grid images: colouring a grid (GridImageColours.cpp) with corners and
// outline drawn on top, written as a PNG file.

#include "geometry/grids/GridCellViewOf.h"
#include "geometry/grids/GridImageColours.h"
#include "geometry/grids/ImageGridAccessInstances.h"
#include "geometry/grids/WritePngImage.h"

#include <algorithm>

namespace geometry {

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::WriteImageWithOverlays(const std::string& path, const ImageFlags& flags,
                                                          const std::vector<GridCorner>& corners,
                                                          const GridOutline& outline) const
{
    const int width = Columns();
    const int height = Rows();
    std::vector<std::uint8_t> pixels = grid::ColourGridCells(MakeCellView(*this), flags);

    for (const GridCorner& corner : corners) {
        const Vec2f centre = WorldToCellCenter(corner.position);
        int c = 0;
        int r = 0;
        if (CellIndex(centre.x, centre.y, c, r)) {
            grid::PaintPixel(pixels, width, height, c, r, 255, 255, 255);
        }
    }

    // Pixels are placed by the outline's own width; an outline of another
    // grid can therefore land anywhere, but never outside the image.
    const std::size_t pixelCount = pixels.size() / 3u;
    const std::size_t rowCount = outline.height > 0 ? static_cast<std::size_t>(outline.height) : 0u;
    for (std::size_t r = 0; r < rowCount && r < outline.rows.size(); ++r) {
        for (const CellRun& run : outline.rows[r]) {
            for (int32_t c = std::max<int32_t>(run.begin, 0); c < run.end && c < outline.width; ++c) {
                const std::size_t at = static_cast<std::size_t>(c) + r * static_cast<std::size_t>(outline.width);
                if (at < pixelCount) {
                    pixels[at * 3u] = 255;
                    pixels[at * 3u + 1] = 0;
                    pixels[at * 3u + 2] = 255;
                }
            }
        }
    }

    WritePngImage(path, width, height, 3, pixels.data());
}

template <class Base, class T>
void ImageGridAccessImpl<Base, T>::WriteImage(const std::string& path, bool fitToValues) const
{
    WriteImageWithOverlays(path, ImageFlags{!fitToValues, false, false, false}, {}, GridOutline());
}

#define QX_INSTANTIATE_IMAGE(Base, T)                                                                          \
    template void ImageGridAccessImpl<Base, T>::WriteImageWithOverlays(                                       \
        const std::string&, const ImageFlags&, const std::vector<GridCorner>&, const GridOutline&) const;     \
    template void ImageGridAccessImpl<Base, T>::WriteImage(const std::string&, bool) const;
QX_FOR_EACH_GRID_ACCESS(QX_INSTANTIATE_IMAGE)

}  // namespace geometry
