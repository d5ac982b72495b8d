#pragma once

#include <cstddef>
#include <cstring>
#include <memory>

namespace geometry {

/// A raster of width x height unsigned cells, row-major: the cell of column c
/// and row r is element c + r x width. A new grid is empty (0 x 0, no array).
/// T is unsigned short (16-bit cells) or unsigned int (32-bit cells).
template <class T>
class ImageGrid {
public:
    ImageGrid() = default;

    /// The same sizes; a byte copy of the cells only when the source has an
    /// array and both sizes are positive, otherwise no array.
    ImageGrid(const ImageGrid& other) : width_(other.width_), height_(other.height_) {
        if (other.cells_ && width_ > 0 && height_ > 0) {
            cells_.reset(new T[CellCount()]);
            std::memcpy(cells_.get(), other.cells_.get(), CellCount() * sizeof(T));
        }
    }
    ImageGrid& operator=(const ImageGrid&) = delete;
    virtual ~ImageGrid() = default;

    int GetWidth() const { return width_; }
    int GetHeight() const { return height_; }
    /// Null while the grid has no array.
    T* GetCells() { return cells_.get(); }
    const T* GetCells() const { return cells_.get(); }
    /// width x height, 0 when either size is not positive.
    std::size_t CellCount() const {
        return (width_ > 0 && height_ > 0) ? static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) : 0;
    }

    /// Keeps the cells untouched when the grid already has an array of exactly
    /// these sizes; otherwise allocates a new array and fills it.
    void Resize(int width, int height, T fill) {
        if (cells_ && width == width_ && height == height_) {
            return;
        }
        cells_.reset();
        width_ = width;
        height_ = height;
        const std::size_t count = CellCount();
        if (count > 0) {
            cells_.reset(new T[count]);
        }
        Fill(fill);
    }

    /// Sets every cell to the value.
    void Fill(T value) {
        T* cells = cells_.get();
        const std::size_t count = CellCount();
        if (!cells || count == 0) {
            return;
        }
        if (value == 0) {
            std::memset(cells, 0, count * sizeof(T));
        } else {
            for (std::size_t i = 0; i < count; ++i) {
                cells[i] = value;
            }
        }
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<T[]> cells_;
};

}  // namespace geometry
