#pragma once

// A horizontal grid over a mesh that answers "is this point inside the volume
// the mesh encloses, give or take a horizontal radius?" quickly and often.
//
// The world is Y-up: the grid lies in the x-z plane, and each square cell
// keeps the vertical interval [low, high] between the lowest and highest mesh
// surface above it. Grid coordinates come from a frame with axes (−1, 0, 0)
// and (0, 0, 1), so u = −x and v = z measured from the frame's origin.
//
//   v (= z)
//   ^   row r: v in [r·cellSize, (r+1)·cellSize)
//   |  +----+----+
//   |  |c0r1|c1r1|   interval index = r · columns + c
//   |  +----+----+
//   |  |c0r0|c1r0|
//   +--+----+----+--> u (= −x)

#include "core/Vec3d.h"
#include "geometry/BoundingBoxImpl.h"
#include "geometry/PlaneFrame.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace geometry {
class MeshGeometry;
}

/// The cells of a `SpanGrid`: `columns` × `rows` intervals, row-major.
struct SpanCells {
    /// A vertical interval; empty when both ends are NaN.
    struct Interval {
        double low;
        double high;

        bool IsEmpty() const;
    };

    std::vector<Interval> intervals;
    int32_t columns = 0;
    int32_t rows = 0;
};

/// True when the maximum corner is >= the minimum corner on all three axes
/// (false for the empty box and for any NaN).
bool IsBoxValid(const geometry::BoundingBoxImpl<Vec3d>& box);

/// Point-in-volume test grid built from a triangle mesh. Immutable once built;
/// a built grid may be read from several threads at once.
class SpanGrid {
public:
    /// Empty bounds, zero frame, cell size 0, no cells: every test is false.
    SpanGrid();
    SpanGrid(const SpanGrid& other);
    SpanGrid& operator=(const SpanGrid& other);
    SpanGrid(SpanGrid&& other) noexcept;
    SpanGrid& operator=(SpanGrid&& other) noexcept;
    ~SpanGrid();

    /// Built from the mesh at once; a null mesh gives an empty grid.
    explicit SpanGrid(const geometry::MeshGeometry* mesh);

    /// Rebuilds from the mesh. A null mesh empties the bounds (so every test
    /// answers false) but keeps the previous frame, cell size and cells.
    void Build(const geometry::MeshGeometry* mesh);

    /// True when some cell under the square of half-width `radius` around the
    /// centre holds the centre's height. The radius widens only the
    /// horizontal search, not the height test.
    bool TouchesSphere(const Vec3d& centre, double radius) const;

    /// Number of non-empty cells × cellSize²; 0 without cells.
    double GetCoveredArea() const;

    /// The mesh's box with its height range widened by `GetHeightPadding`.
    const geometry::BoundingBoxImpl<Vec3d>& GetBounds() const { return bounds_; }

    /// How far the bounds and every cell interval are widened vertically (m).
    static double GetHeightPadding() { return 0.1; }

    /// Inspection of the built grid: the frame, the cell edge (m) and the
    /// cells (null until built).
    const PlaneFrame& GetFrame() const { return frame_; }
    double GetCellSize() const { return cellSize_; }
    const SpanCells* GetCells() const { return cells_.get(); }

private:
    geometry::BoundingBoxImpl<Vec3d> bounds_;
    PlaneFrame frame_;
    double cellSize_ = 0.0;
    std::unique_ptr<SpanCells> cells_;
};
